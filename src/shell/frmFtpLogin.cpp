/*
 * Builds the FTP login dialog: four labelled boxes above a frame holding OK and Annuleren. The
 * dialog passes what was typed to the shared Mod1 fields. OK copies all four texts and clears
 * Mod1::FtpGeannuleerd before accept. Annuleren, the close box and Esc all end in the overridden
 * reject, which sets that flag. The caller can therefore read the flag after the dialog closes to
 * tell whether the Mod1 fields were just filled.
 */
#include "shell/frmFtpLogin.h"

#include "core/Mod1.h"
#include "platform/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same pointer, so creating, naming and storing a widget fit
// in one expression. The object name is what QObject::findChild and style sheet selectors match
// on.
template <typename T>
T* Benoemd(T* widget, const char* naam)
{
    widget->setObjectName(QString::fromLatin1(naam));
    return widget;
}

}  // namespace

frmFtpLogin::frmFtpLogin(QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmFtpLogin");
    setWindowTitle("Ftp inloggegevens.");
    setFixedSize(Twips::NaarPixels(5625), Twips::NaarPixels(2865));

    lblFTPurl = Benoemd(new QLabel("Ftp url", this), "lblFTPurl");
    txtFTPurl = Benoemd(new QLineEdit(this), "txtFTPurl");
    lblFTPmap = Benoemd(new QLabel("Ftp map", this), "lblFTPmap");
    txtFTPmap = Benoemd(new QLineEdit(this), "txtFTPmap");
    lblFtpGebruikersNaam = Benoemd(new QLabel("Ftp gebruikersnaam:", this), "lblFtpGebruikersNaam");
    txtFtpGebruikersNaam = Benoemd(new QLineEdit(this), "txtFtpGebruikersNaam");
    lblFtpWachtwoord = Benoemd(new QLabel("Ftp wachtwoord:", this), "lblFtpWachtwoord");
    txtFtpWachtwoord = Benoemd(new QLineEdit(this), "txtFtpWachtwoord");
    txtFtpWachtwoord->setEchoMode(QLineEdit::Password);
    txtFtpWachtwoord->setStyleSheet("lineedit-password-character: 42");  // "*"

    Frame1 = Benoemd(new QGroupBox(this), "Frame1");
    cmdOK = Benoemd(new QPushButton("OK", Frame1), "cmdOK");
    cmdAnnuleren = Benoemd(new QPushButton("Annuleren", Frame1), "cmdAnnuleren");
    // As the default button, OK is pressed by Enter in any of the four boxes.
    cmdOK->setDefault(true);

    auto* velden = new QGridLayout;
    const QList<QPair<QLabel*, QLineEdit*>> rijen = {{lblFTPurl, txtFTPurl},
                                                     {lblFTPmap, txtFTPmap},
                                                     {lblFtpGebruikersNaam, txtFtpGebruikersNaam},
                                                     {lblFtpWachtwoord, txtFtpWachtwoord}};
    for (int rij = 0; rij < rijen.size(); ++rij) {
        // setBuddy ties each label to its box, so a mnemonic in the label moves the focus to that
        // box.
        rijen[rij].first->setBuddy(rijen[rij].second);
        velden->addWidget(rijen[rij].first, rij, 0);
        velden->addWidget(rijen[rij].second, rij, 1);
    }
    // The buttons are already children of Frame1; this layout, installed on Frame1, lines them up
    // inside the frame.
    auto* knoppen = new QHBoxLayout(Frame1);
    knoppen->addWidget(cmdOK);
    knoppen->addWidget(cmdAnnuleren);
    auto* geheel = new QVBoxLayout(this);
    // velden was made without a parent; addLayout gives it one, so it is placed and later deleted
    // with the dialog.
    geheel->addLayout(velden);
    geheel->addWidget(Frame1);

    connect(cmdOK, &QPushButton::clicked, this, &frmFtpLogin::cmdOK_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &frmFtpLogin::cmdAnnuleren_Click);
}

void frmFtpLogin::cmdOK_Click()
{
    // The flag is cleared first, so an earlier cancel does not linger. The texts are copied as
    // typed, empty ones included; nothing is checked here.
    Mod1::FtpGeannuleerd = false;
    Mod1::FtpUrl = txtFTPurl->text();
    Mod1::FtpMap = txtFTPmap->text();
    Mod1::FtpGebruikersnaam = txtFtpGebruikersNaam->text();
    Mod1::FtpWachtwoord = txtFtpWachtwoord->text();
    accept();
}

void frmFtpLogin::cmdAnnuleren_Click()
{
    // Calls the overridden reject, not QDialog::reject, so this button also sets FtpGeannuleerd.
    reject();
}

void frmFtpLogin::reject()
{
    // Set before QDialog::reject, because that call emits rejected and finished. Handlers of those
    // signals then already see the flag.
    Mod1::FtpGeannuleerd = true;
    QDialog::reject();
}
