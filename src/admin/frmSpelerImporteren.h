#pragma once

#include <QColor>
#include <QDialog>
#include <functional>

class Grid;
struct NbfLid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Import spelers.": reads the federation's member file into a grid, marks the members that
// Spelers already holds and stores them all on "Opslaan". Opened modally by the player screen,
// which sets SpelersBijwerken to its own refresh first.
class frmSpelerImporteren : public QDialog {
    Q_OBJECT

public:
    explicit frmSpelerImporteren(QWidget* ouder = nullptr);

    // Called after every save that went through, also when there was nothing to store.
    std::function<void()> SpelersBijwerken;

    // Form_Load, then the dialog modally.
    void Tonen();
    void Form_Load();

    void cmdImport_Click();
    void LedenbestandInlezen();
    void cmdOpslaan_Click();
    void txtVerenigingNummer_KeyPress(int& keyAscii);

    // The background of a cell whose member is already in Spelers.
    static inline const QColor AanwezigKleur{255, 200, 100};

    QPushButton* cmdImport;
    Grid* Grid1;
    QLabel* Label1;
    QLineEdit* txtVerenigingNummer;
    QGroupBox* Frame1;
    QPushButton* cmdOpslaan;

public slots:
    // Not while a save is running.
    void reject() override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void GridVullen(const QList<NbfLid>& leden);

    QString map_;
    QString bestandsNaam_;
    bool bezig_ = false;
};
