#pragma once

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Recordset;

// "Upload baanschema": the whole lane schedule or a range of rounds as a web page, shown with
// the program that opens HTML files or handed to the FTP upload. Set up as "Baanschema
// afdrukken" it runs the same selection for printing.
class frmUploadBaanschema : public QDialog {
    Q_OBJECT

public:
    // Loads the dialog: the round lists are filled from the stored schedule.
    explicit frmUploadBaanschema(QWidget* ouder = nullptr);
    ~frmUploadBaanschema() override;

    // The print set-up: its caption, no preview, and "Afdrukken" in the place of "Voorbeeld".
    void AfdrukModusZetten();
    // Shows the dialog modally; returns when it is closed.
    void Tonen();

    // Writes the page from the selection of the last action; false (after a message) when
    // the selection holds no rounds or the file could not be written.
    bool HTMLbestandMaken();

    void Option1_Click(int index);
    void cmdVoorbeeld_Click();
    void cmdUpload_Click();
    void cmdSluiten_Click();

    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> Option1;
    QLabel* Label1;
    QComboBox* cmbEersteSpeelronde;
    QLabel* Label2;
    QComboBox* cmbLaatsteSpeelronde;
    QGroupBox* Frame2;
    QPushButton* cmdVoorbeeld;
    QPushButton* cmdUpload;
    QPushButton* cmdSluiten;

private:
    void Form_Load();
    enum class Actie { Voorbeeld, Upload };
    void Uitvoeren(Actie actie);
    // Runs the chosen selection; false when the range has no first round.
    bool Selecteren();
    void BaanschemaAfdrukken();

    std::shared_ptr<Recordset> selectie_;
};
