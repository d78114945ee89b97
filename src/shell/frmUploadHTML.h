#pragma once

#include "shell/FtpOverdracht.h"

#include <QDialog>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// Sends one file from the Data folder to the organisation's web server by FTP and shows the
// progress and the server's answers. A caller writes the file, sets BestandsNaam to its bare
// name and calls Tonen(), which returns when the user has closed the dialog.
class frmUploadHTML : public QDialog {
    Q_OBJECT

public:
    explicit frmUploadHTML(QWidget* ouder = nullptr);
    ~frmUploadHTML() override;

    QString BestandsNaam;

    // The load step, then the dialog modally.
    void Tonen();

    void Form_Load();
    void Form_Unload();
    void Timer1_Timer();
    void tmrWachten_Timer();
    void Inet1_StateChanged(int state);
    void cmdSluiten_Click();
    void cmdAnnuleren_Click();
    void cmdBestandBekijken_Click();

    QPlainTextEdit* Text1;
    QGroupBox* Frame1;
    QPushButton* cmdSluiten;
    QPushButton* cmdAnnuleren;
    QPushButton* cmdBestandBekijken;
    QTimer* tmrWachten;
    QTimer* Timer1;
    FtpOverdracht Inet1;

public slots:
    // Every way of closing ends the connection first.
    void done(int resultaat) override;

private:
    void SetupLezen();
    void BestandUploaden();
    void OverdrachtBeeindigd();
    void OverdrachtMislukt(const QString& beschrijving);
    void Toevoegen(const QString& tekst);
    void NormaleAanwijzer();

    QString naam_;
    bool gestart_ = false;
    bool wachten_ = false;
};
