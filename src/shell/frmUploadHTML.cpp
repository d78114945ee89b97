/*
 * Uploads one file by FTP and shows progress dots and server answers in a read-only text box.
 * Form_Load reads the FTP settings from the setup table or asks for them through frmFtpLogin, then
 * starts both timers. Timer1 fires once and starts the single Put. tmrWachten adds a dot each tick
 * and passes OverdrachtPerTikMs to Inet1.Verwerken until the transfer is no longer executing.
 * wachten_ marks a running transfer and gestart_ marks one already started. Every close goes
 * through done, which calls Form_Unload; Form_Unload stops both timers and closes the connection.
 */
#include "shell/frmUploadHTML.h"

#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"
#include "platform/Plaatsen.h"
#include "shell/frmFtpLogin.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// How long one tick of tmrWachten may drive the transfer; short enough that the window
// stays responsive, long enough that a fast server needs few ticks.
constexpr int OverdrachtPerTikMs = 50;

}  // namespace

frmUploadHTML::frmUploadHTML(QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmUploadHTML");
    setWindowTitle("Upload HTML");
    setFixedSize(Twips::NaarPixels(4680), Twips::NaarPixels(2880));

    Text1 = Plaats(new QPlainTextEdit(this), "Text1", 60, 60, 4455, 1935);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Frame1 = Plaats(new QGroupBox(this), "Frame1", 60, 2055, 4455, 765);
    cmdSluiten = new QPushButton("Sluiten", Frame1);
    cmdSluiten->setObjectName("cmdSluiten");
    cmdAnnuleren = new QPushButton("Annuleren", Frame1);
    cmdAnnuleren->setObjectName("cmdAnnuleren");
    cmdBestandBekijken = new QPushButton("Bestand bekijken", Frame1);
    cmdBestandBekijken->setObjectName("cmdBestandBekijken");
    auto* knoppen = new QHBoxLayout(Frame1);
    const int rand = Twips::NaarPixels(60);
    knoppen->setContentsMargins(rand, rand, rand, rand);
    knoppen->setSpacing(rand);
    for (QPushButton* knop : {cmdSluiten, cmdAnnuleren, cmdBestandBekijken})
        knoppen->addWidget(knop);
    // Stays disabled until Inet1 reports a completed response with code 0.
    cmdBestandBekijken->setEnabled(false);

    tmrWachten = new QTimer(this);
    tmrWachten->setObjectName("tmrWachten");
    // Timer1 (200 ms) starts the transfer before tmrWachten's first tick (300 ms) arrives.
    tmrWachten->setInterval(300);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(200);

    connect(cmdSluiten, &QPushButton::clicked, this, &frmUploadHTML::cmdSluiten_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &frmUploadHTML::cmdAnnuleren_Click);
    connect(cmdBestandBekijken, &QPushButton::clicked, this, &frmUploadHTML::cmdBestandBekijken_Click);
    connect(tmrWachten, &QTimer::timeout, this, &frmUploadHTML::tmrWachten_Timer);
    connect(Timer1, &QTimer::timeout, this, &frmUploadHTML::Timer1_Timer);
    // Inet1 reports each state change through this callback, which routes it to
    // Inet1_StateChanged.
    Inet1.StateChanged = [this](int state) { Inet1_StateChanged(state); };
}

frmUploadHTML::~frmUploadHTML()
{
    // Form_Unload also runs here, so a dialog destroyed without done still stops its timers and
    // closes the connection. After done it runs a second time.
    Form_Unload();
}

void frmUploadHTML::Tonen()
{
    // Form_Load runs before the dialog is shown, so any login prompt it opens appears first.
    Form_Load();
    Dialogen::Huidig().ToonModaal(*this);
}

void frmUploadHTML::Form_Load()
{
    setCursor(Qt::WaitCursor);
    // The text box's viewport has its own cursor, so both widgets get the wait cursor, and
    // NormaleAanwijzer resets both.
    Text1->viewport()->setCursor(Qt::WaitCursor);
    Text1->clear();
    // The progress dots follow the sentence's own period without a blank: "uploaden....".
    Toevoegen("Bestand " + BestandsNaam + " uploaden.");

    // SetupLezen may fill the Mod1 FTP fields; the login is skipped only when all four of those
    // fields are non-empty.
    SetupLezen();
    if (!Mod1::FtpMap.isEmpty() && !Mod1::FtpUrl.isEmpty() && !Mod1::FtpGebruikersnaam.isEmpty() &&
        !Mod1::FtpWachtwoord.isEmpty()) {
        tmrWachten->start();
        Timer1->start();
    } else {
        frmFtpLogin login(this);
        Dialogen::Huidig().ToonModaal(login);
        // After a cancelled login no timer runs, so Annuleren afterwards closes the dialog at
        // once.
        if (Mod1::FtpGeannuleerd) {
            Toevoegen("\nUpload geannuleerd door gebruiker.");
        } else {
            tmrWachten->start();
            Timer1->start();
        }
    }
    // The normal cursor returns as soon as loading ends, while the transfer itself has not started
    // yet.
    NormaleAanwijzer();
}

void frmUploadHTML::SetupLezen()
{
    // Each setup key is paired with the Mod1 field it fills.
    const QList<QPair<QString, QString*>> sleutels = {{"WWWmap", &Mod1::WwwMap},
                                                      {"FTPurl", &Mod1::FtpUrl},
                                                      {"FTPmap", &Mod1::FtpMap},
                                                      {"FTPgebruikersnaam", &Mod1::FtpGebruikersnaam},
                                                      {"FTPwachtwoord", &Mod1::FtpWachtwoord}};
    try {
        auto rs = DE1::OpdrachtUitvoeren("comSetup");
        // An empty setup table leaves every field as it was.
        if (rs->AantalRijen() == 0)
            return;
        // A missing row keeps what was typed earlier in the run; a password row without a
        // value does so too.
        for (const auto& [sleutel, waarde] : sleutels) {
            // Each search starts again from the first row, so the order of the rows in the table
            // does not matter.
            rs->NaarEerste();
            if (!rs->Zoeken("Sleutel", sleutel))
                continue;
            const QVariant gelezen = rs->Veld("Waarde");
            if (!gelezen.isNull())
                *waarde = gelezen.toString();
            else if (waarde != &Mod1::FtpWachtwoord)
                waarde->clear();
        }
    } catch (const DatabaseFout& fout) {
        // After the error message, Form_Load continues with whatever the fields hold.
        Dialogen::Huidig().Melding("De volgende fout is opgetreden: " + fout.Tekst(), Dialogen::Icoon::Kritiek,
                                   "Fout");
    }
}

void frmUploadHTML::Form_Unload()
{
    // gestart_ is not reset, so the dialog never starts a second transfer.
    wachten_ = false;
    tmrWachten->stop();
    Timer1->stop();
    Inet1.Close();
}

// Accept, reject and the window's close button all end here.
void frmUploadHTML::done(int resultaat)
{
    Form_Unload();
    QDialog::done(resultaat);
}

void frmUploadHTML::Timer1_Timer()
{
    // Stopping the timer on its first tick makes it fire once.
    Timer1->stop();
    // One opening of the dialog starts exactly one transfer.
    if (gestart_)
        return;
    gestart_ = true;
    BestandUploaden();
}

void frmUploadHTML::BestandUploaden()
{
    // Folders are stripped for both separators: "a/b\\c.htm" becomes "b\\c.htm" and then "c.htm".
    naam_ = BestandsNaam.section('/', -1).section('\\', -1);
    try {
        Inet1.URL = Mod1::FtpUrl;
        Inet1.UserName = Mod1::FtpGebruikersnaam;
        Inet1.Password = Mod1::FtpWachtwoord;
        // The local file of that bare name in the Data folder is put into FtpMap under the same
        // name.
        Inet1.Put(Mod1::DataPad(naam_), Mod1::FtpMap, naam_);
        // wachten_ is set only when Put returns without throwing; after a throw, tmrWachten is
        // stopped.
        wachten_ = true;
    } catch (const FtpFout& fout) {
        OverdrachtMislukt(fout.Tekst());
    }
}

void frmUploadHTML::tmrWachten_Timer()
{
    // The dot is added before the wachten_ check, so a tick that comes before the transfer has
    // started still shows progress.
    Toevoegen(".");
    if (!wachten_)
        return;
    try {
        Inet1.Verwerken(OverdrachtPerTikMs);
    } catch (const FtpFout& fout) {
        OverdrachtMislukt(fout.Tekst());
        return;
    }
    // The transfer is finished once Inet1 is no longer executing.
    if (wachten_ && !Inet1.StillExecuting())
        OverdrachtBeeindigd();
}

void frmUploadHTML::OverdrachtBeeindigd()
{
    wachten_ = false;
    tmrWachten->stop();
    Inet1.Close();
    Toevoegen("\nVerbinding beëindigd.");
    NormaleAanwijzer();
    Timer1->stop();
}

void frmUploadHTML::OverdrachtMislukt(const QString& beschrijving)
{
    // The connection itself is closed by Form_Unload when the dialog closes.
    wachten_ = false;
    tmrWachten->stop();
    Timer1->stop();
    Toevoegen("\n" + beschrijving);
    Toevoegen("\nFout in FTP verbinding");
    Toevoegen("\nVerbinding beëindigd.");
    NormaleAanwijzer();
}

void frmUploadHTML::Inet1_StateChanged(int state)
{
    // The response code is read for every state, but it is used only for errors and completed
    // responses.
    const long code = Inet1.ResponseCode();
    if (state == FtpOverdracht::icError) {
        Toevoegen("\n" + QString::number(code) + ":" + Inet1.ResponseInfo());
    } else if (state == FtpOverdracht::icResponseCompleted) {
        // A completed response with code 0 counts as success and makes the uploaded file viewable.
        if (code == 0) {
            Toevoegen("\nOK");
            cmdBestandBekijken->setEnabled(true);
        } else {
            Toevoegen("\n" + QString::number(code) + " " + Inet1.ResponseInfo());
        }
    }
}

void frmUploadHTML::cmdSluiten_Click()
{
    accept();
}

void frmUploadHTML::cmdAnnuleren_Click()
{
    // Stops a transfer that is waiting to start or running, and the dialog stays open to say
    // so; with no transfer running it closes the dialog.
    if (!wachten_ && !Timer1->isActive()) {
        reject();
        return;
    }
    // Read before Form_Unload clears wachten_; only a transfer that had started gets the
    // "connection ended" line.
    const bool verbonden = wachten_;
    // Setting gestart_ keeps any later Timer1 tick from starting the transfer. A second press of
    // Annuleren then finds nothing running and closes the dialog.
    gestart_ = true;
    Form_Unload();
    Toevoegen("\nUpload geannuleerd door gebruiker.");
    if (verbonden)
        Toevoegen("\nVerbinding beëindigd.");
    NormaleAanwijzer();
}

void frmUploadHTML::cmdBestandBekijken_Click()
{
    // Opens the copy in the local WWW folder under the bare name found in BestandUploaden; that
    // name is empty if no transfer was started.
    Mod1::BestandOpenen(Mod1::WwwMap + "/" + naam_);
}

void frmUploadHTML::Toevoegen(const QString& tekst)
{
    // Text always goes at the end, wherever the user put the cursor, and the view scrolls to it.
    Text1->moveCursor(QTextCursor::End);
    Text1->insertPlainText(tekst);
    Text1->moveCursor(QTextCursor::End);
    Text1->ensureCursorVisible();
}

void frmUploadHTML::NormaleAanwijzer()
{
    unsetCursor();
    Text1->viewport()->unsetCursor();
}
