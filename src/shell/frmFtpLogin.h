#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the FTP server data when the setup store lacks some of it. Nothing typed here
// is stored; it holds for the rest of the run.
class frmFtpLogin : public QDialog {
    Q_OBJECT

public:
    explicit frmFtpLogin(QWidget* ouder = nullptr);

    void cmdOK_Click();
    void cmdAnnuleren_Click();

    QLabel* lblFTPurl;
    QLineEdit* txtFTPurl;
    QLabel* lblFTPmap;
    QLineEdit* txtFTPmap;
    QLabel* lblFtpGebruikersNaam;
    QLineEdit* txtFtpGebruikersNaam;
    QLabel* lblFtpWachtwoord;
    QLineEdit* txtFtpWachtwoord;
    QGroupBox* Frame1;
    QPushButton* cmdOK;
    QPushButton* cmdAnnuleren;

public slots:
    // The close box and Esc count as "Annuleren".
    void reject() override;
};
