#pragma once

#include "lanes/PelkoInlezer.h"
#include "lanes/QubicaUitslagen.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

// "Bestanden inlezen": the import of a round's scores from the Qubica lanes, shown from the menu;
// loaded hidden, the poller of the Pelko lanes' result files, which runs while the form is loaded.
class frmBestandenInlezen : public QDialog {
    Q_OBJECT

public:
    // Loads the form; with metPoller its timer takes in the Pelko result files.
    explicit frmBestandenInlezen(QWidget* ouder = nullptr, bool metPoller = true);
    ~frmBestandenInlezen() override;

    void cmdInlezen_Click();
    void cmdAnnuleren_Click();
    void tmrPelkoBestandenInlezen_Timer();

    QLabel* lblBericht;
    QPushButton* cmdInlezen;
    QPushButton* cmdAnnuleren;
    QTimer* tmrPelkoBestandenInlezen;

    // The round the files hold, as the dialog found it when it was loaded.
    int InTeLezenSpeelronde = 0;

    PelkoInlezer& Poller() { return poller_; }

private:
    void Form_Load();
    // The whole import; it ends by closing the dialog, whatever the outcome.
    void QubicaUitslagenInlezen();
    void Importeren();
    void GeenBestanden(const QString& tekst);

    PelkoInlezer poller_;
    // The three files as the dialog read them when it opened; the import stores them only unchanged.
    std::optional<QubicaUitslagen::Bestanden> gelezen_;
};
