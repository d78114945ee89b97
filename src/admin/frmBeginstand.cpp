/*
 * Lets the user enter or change the starting standing of a player or team, meaning its round-0
 * totals row for the working league and season. The caller sets IsTeam, Nummer, Naam, VoorNaam and
 * LaatsGespeeldeRonde, then calls Tonen. Tonen runs Form_Load, which clears the boxes, shapes the
 * window for a team or a player, reads the league's team size and loads any existing round-0 row.
 * While the user types, eventFilter passes each character through Vak_KeyPress and recomputes the
 * average from games and pinfall. Saving checks the boxes, writes the round-0 row and, when the
 * caller's last played round is empty or "0", keeps the written values in NieuweTotalen for
 * TotalenTonen to copy into the caller's labels.
 */
#include "admin/frmBeginstand.h"

#include "core/Foutmelding.h"
#include "core/Handicap.h"
#include "core/Mod1.h"
#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "platform/Dialogen.h"
#include "platform/Getallen.h"
#include "platform/Plaatsen.h"
#include "platform/Toetsen.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <limits>

namespace {

// Window size in twips, for a player with the average row.
constexpr int Breedte = 3480;
constexpr int Hoogte = 2880;
// A team has no average row: the window is 2750 high outside, of which the caption and the
// borders of a fixed dialog take about 390.
constexpr int HoogteTeam = 2750 - 390;
// The top of the button frame, in twips. For a team the frame moves up into the place of the
// hidden average row.
constexpr int FrameBoven = 2040;
constexpr int FrameBovenTeam = 1500;

bool IsGetal(const QLineEdit* vak)
{
    return Getallen::IsGetal(vak->text());
}

double Getal(const QLineEdit* vak)
{
    return Getallen::TekstNaarGetal(vak->text());
}

// A whole number from a number box of the calling screen; 0 when it holds none that fits.
int Geheel(const QString& tekst)
{
    // For example, "12.6" gives 13. A value outside the int range gives 0 rather than an
    // overflowing cast.
    const double waarde = std::nearbyint(Getallen::TekstNaarGetal(tekst));
    if (waarde < std::numeric_limits<int>::min() || waarde > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(waarde);
}

QString Tekst(const Recordset& rs, const QString& tabel, const QString& veld)
{
    return Veldwaarde::GeheelTekst(rs, tabel, veld);
}

QString PuntenTekst(const Recordset& rs, const QString& tabel, const QString& veld)
{
    const std::optional<double> waarde = Veldwaarde::Getal(rs.Veld(veld), tabel, veld);
    // Points are shown at single precision, as they are stored; a null field gives an empty box.
    return waarde ? Getallen::SingleTekst(float(*waarde)) : QString();
}

QString GemiddeldeTekst(const Recordset& rs, const QString& tabel, const QString& veld)
{
    const std::optional<double> waarde = Veldwaarde::Getal(rs.Veld(veld), tabel, veld);
    return waarde ? Getallen::TweeDecimalen(*waarde) : QString();
}

// The round-0 row of the member or team; none when it has no starting standing yet.
std::shared_ptr<Recordset> RondeNul(const QString& tabel, const QString& sleutel, int nummer)
{
    // Table and key names go into the SQL text. Every value is bound as a parameter, and the names
    // passed are always fixed strings in this file.
    const QString sql = QString("SELECT * FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND %2 = ? AND Speelronde = 0")
                            .arg(tabel, sleutel);
    return DE1::PrivaatOpenen(sql, {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, nummer});
}

}  // namespace

frmBeginstand::frmBeginstand(QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmBeginstand");
    setFixedSize(Twips::NaarPixels(Breedte), Twips::NaarPixels(Hoogte));

    Label1 = Plaats(new QLabel("Aantal games:", this), "Label1", 240, 120, 1695, 375);
    txtAantalGames = Plaats(new QLineEdit(this), "txtAantalGames", 2640, 120, 735, 375);
    Label2_0 = Plaats(new QLabel("Pinfall:", this), "Label2_0", 240, 600, 1695, 375);
    txtPinfall = Plaats(new QLineEdit(this), "txtPinfall", 2640, 600, 735, 375);
    Label2_1 = Plaats(new QLabel("Punten:", this), "Label2_1", 240, 1080, 1695, 375);
    txtPunten = Plaats(new QLineEdit(this), "txtPunten", 2640, 1080, 735, 375);
    Label2_2 = Plaats(new QLabel("Gemiddelde:", this), "Label2_2", 240, 1560, 1695, 375);
    txtGemiddelde = Plaats(new QLineEdit(this), "txtGemiddelde", 2640, 1560, 735, 375);
    Frame1 = Plaats(new QGroupBox(this), "Frame1", 120, FrameBoven, 3255, 735);
    // The buttons belong to Frame1, so moving the frame for a team moves them too.
    cmdOpslaan = Plaats(new QPushButton("Opslaan", Frame1), "cmdOpslaan", 120, 240, 1215, 375);
    cmdSluiten = Plaats(new QPushButton("Sluiten", Frame1), "cmdSluiten", 1920, 240, 1215, 375);

    for (QLineEdit* vak : {txtAantalGames, txtPinfall, txtPunten, txtGemiddelde}) {
        vak->setAlignment(Qt::AlignRight);
        // The same limits as Vak_KeyPress's maximum: 4 characters for games, 6 for the others.
        vak->setMaxLength(vak == txtAantalGames ? 4 : 6);
        // Pasting would pass the typing rules by.
        vak->setContextMenuPolicy(Qt::NoContextMenu);
        // Routes typing, key release and focus of all four boxes through eventFilter.
        vak->installEventFilter(this);
    }
    setTabOrder(txtAantalGames, txtPinfall);
    setTabOrder(txtPinfall, txtPunten);
    setTabOrder(txtPunten, txtGemiddelde);
    setTabOrder(txtGemiddelde, cmdOpslaan);
    setTabOrder(cmdOpslaan, cmdSluiten);

    connect(cmdOpslaan, &QPushButton::clicked, this, &frmBeginstand::cmdOpslaan_Click);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmBeginstand::cmdSluiten_Click);
}

void frmBeginstand::Tonen()
{
    // Runs before every show, so each show starts from the database and not from the previous
    // entry.
    Form_Load();
    Dialogen::Huidig().ToonModaal(*this);
}

void frmBeginstand::TotalenTonen(const Labels& labels) const
{
    // Unset when nothing was saved, or when the saved row was not meant to replace the caller's
    // totals.
    if (!NieuweTotalen)
        return;
    labels.AantalGames->setText(NieuweTotalen->AantalGames);
    labels.Pinfall->setText(NieuweTotalen->Pinfall);
    labels.Punten->setText(NieuweTotalen->Punten);
    labels.LaatsGespeeldeRonde->setText(NieuweTotalen->LaatsGespeeldeRonde);
    // The team screen has no average or handicap labels, so these two are optional.
    if (labels.Gemiddelde)
        labels.Gemiddelde->setText(NieuweTotalen->Gemiddelde);
    if (labels.Handicap)
        labels.Handicap->setText(NieuweTotalen->Handicap);
}

void frmBeginstand::Form_Load()
{
    // Cleared so that Sluiten, or a save that is refused, hands no old totals back.
    NieuweTotalen.reset();
    // 0 stands for an unknown team size, which TeamOpslaan takes as no average check.
    teamGrootte_ = 0;
    for (QLineEdit* vak : {txtAantalGames, txtPinfall, txtPunten, txtGemiddelde})
        vak->clear();

    Label2_2->setVisible(!IsTeam);
    txtGemiddelde->setVisible(!IsTeam);
    // The average row is hidden for a team, so the window shrinks and the buttons move up.
    setFixedHeight(Twips::NaarPixels(IsTeam ? HoogteTeam : Hoogte));
    Frame1->move(Frame1->x(), Twips::NaarPixels(IsTeam ? FrameBovenTeam : FrameBoven));
    setWindowTitle(IsTeam ? "Beginstand voor " + Naam : "Beginstand voor " + VoorNaam + ' ' + Naam);

    MetFoutmelding([this] {
        auto league = DE1::PrivaatOpenen("SELECT AantalSpelers FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?",
                                         {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
        if (league->AantalRijen() > 0)
            teamGrootte_ = Veldwaarde::Geheel(*league, "Leagues", "AantalSpelers");

        auto rs = IsTeam ? RondeNul("TeamTotalen", "TeamNummer", Geheel(Nummer))
                         : RondeNul("SpelerTotalen", "SpelerNummer", Geheel(Nummer));
        // No round-0 row yet leaves the boxes empty for a new entry.
        if (rs->AantalRijen() == 0)
            return;
        const QString tabel = IsTeam ? "TeamTotalen" : "SpelerTotalen";
        txtAantalGames->setText(Tekst(*rs, tabel, "AantalGamesTotaal"));
        txtPinfall->setText(Tekst(*rs, tabel, "PinfallTotaal"));
        txtPunten->setText(PuntenTekst(*rs, tabel, "PuntenTotaal"));
        if (!IsTeam)
            txtGemiddelde->setText(GemiddeldeTekst(*rs, tabel, "Gemiddeld"));
    });

    txtAantalGames->setFocus();
    txtAantalGames->selectAll();
}

void frmBeginstand::Vak_KeyPress(QLineEdit* vak, int& keyAscii)
{
    // Backspace is always allowed.
    if (keyAscii == 8)
        return;
    if (keyAscii == 13) {
        keyAscii = 0;
        // Enter moves from games to pinfall to points. From points or average it goes to Opslaan,
        // and the Enter itself is dropped.
        QLineEdit* volgende = vak == txtAantalGames ? txtPinfall : vak == txtPinfall ? txtPunten : nullptr;
        if (volgende) {
            volgende->setFocus();
            volgende->selectAll();
        } else {
            cmdOpslaan->setFocus();
        }
        return;
    }
    // A typed character replaces the selected text, so only the rest counts.
    const QString blijft = Toetsen::Overblijvend(vak);
    const int maximum = vak == txtAantalGames ? 4 : 6;
    // For example, with "1234" in games and nothing selected, nothing more fits; with all of it
    // selected, the typed key replaces it and is allowed.
    if (blijft.size() >= maximum) {
        keyAscii = 0;
        return;
    }
    if (keyAscii >= '0' && keyAscii <= '9')
        return;
    const bool metDecimalen = vak == txtPunten || vak == txtGemiddelde;
    // Only points and average take a decimal sign. Every other character is dropped.
    if (!metDecimalen || (keyAscii != '.' && keyAscii != ',')) {
        keyAscii = 0;
        return;
    }
    const QChar scheiding = Getallen::Decimaalteken();
    // With a local separator that is neither comma nor period, the typed sign passes unchanged.
    if (scheiding != ',' && scheiding != '.')
        return;
    // Either sign is replaced by the local one, and a second separator is dropped. For example,
    // with ',' as the separator, '.' typed after "12" inserts ','.
    keyAscii = blijft.contains(scheiding) ? 0 : scheiding.unicode();
}

bool frmBeginstand::eventFilter(QObject* object, QEvent* event)
{
    auto* vak = qobject_cast<QLineEdit*>(object);
    if (!vak)
        return QDialog::eventFilter(object, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* toets = static_cast<QKeyEvent*>(event);
        // Escape goes on to the dialog, which closes without saving.
        if (toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab || toets->key() == Qt::Key_Escape)
            break;  // moving the focus and closing are no typing
        int keyAscii = 0;
        if (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter)
            keyAscii = 13;
        else if (toets->key() == Qt::Key_Backspace)
            keyAscii = 8;
        else if (!toets->text().isEmpty())
            keyAscii = toets->text().at(0).unicode();
        else
            break;  // cursor keys, Delete and the like
        const int getypt = keyAscii;
        Vak_KeyPress(vak, keyAscii);
        // An unchanged key goes through the line edit's normal handling.
        if (keyAscii == getypt)
            break;
        // A replaced character is inserted by hand and the original key is consumed; a dropped key
        // (0) is only consumed.
        if (keyAscii != 0)
            vak->insert(QString(QChar(keyAscii)));
        return true;
    }
    case QEvent::KeyRelease:
        // Runs after the key has changed the text, so the average follows what is now in the
        // boxes.
        if (vak == txtAantalGames || vak == txtPinfall)
            GemiddeldeBerekenen();
        break;
    case QEvent::FocusIn:
        vak->selectAll();
        // A click would put the cursor where it landed after the focus arrived.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, vak, &QLineEdit::selectAll);
        break;
    default: break;
    }
    return QDialog::eventFilter(object, event);
}

void frmBeginstand::GemiddeldeBerekenen()
{
    // Pinfall divided by games; for example, 1800 pinfall over 10 games gives 180 with two
    // decimals. Zero games clears the box instead of dividing.
    if (IsGetal(txtAantalGames) && IsGetal(txtPinfall) && Getal(txtAantalGames) != 0)
        txtGemiddelde->setText(Getallen::TweeDecimalen(Getal(txtPinfall) / Getal(txtAantalGames)));
    else
        txtGemiddelde->clear();
}

void frmBeginstand::Fout(const QString& tekst)
{
    // Every validation message uses the information icon under the caption "Fout".
    Dialogen::Huidig().Melding(tekst, Dialogen::Icoon::Informatie, "Fout");
}

void frmBeginstand::cmdOpslaan_Click()
{
    MetFoutmelding([this] {
        if (IsTeam)
            TeamOpslaan();
        else
            SpelerOpslaan();
    });
}

void frmBeginstand::SpelerOpslaan()
{
    const bool gemiddeldeIsGetal = IsGetal(txtGemiddelde);
    // The average box must hold a number in every case (see the check below). Games and pinfall
    // may be left out when it does, which lets a player start from an average alone.
    if (!(IsGetal(txtAantalGames) && Getal(txtAantalGames) != 0) && !gemiddeldeIsGetal)
        return Fout("Ongeldig aantal games.");
    if (!IsGetal(txtPinfall) && !gemiddeldeIsGetal)
        return Fout("Ongeldige pinfall.");
    if (!txtPunten->text().isEmpty() && !IsGetal(txtPunten))
        return Fout("Ongeldig aantal punten.");
    if (!gemiddeldeIsGetal)
        return Fout("Ongeldig gemiddelde.");
    const double gemiddelde = Getal(txtGemiddelde);
    if (gemiddelde > 300)
        return Fout("Gemiddelde groter dan 300.");

    Handicap::Regels regels;
    auto league = DE1::PrivaatOpenen("SELECT HcpProcentVan, HcpMax, HcpPercentage FROM Leagues "
                                     "WHERE LeagueNummer = ? AND Seizoen = ?",
                                     {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen});
    // Without league rules the message is shown, but saving goes on with the default
    // Handicap::Regels.
    if (league->AantalRijen() == 0) {
        Fout("Geen leagueregels gevonden voor handicapberekening.");
    } else {
        regels.procentVan = Veldwaarde::Geheel(*league, "Leagues", "HcpProcentVan");
        regels.max = Veldwaarde::Geheel(*league, "Leagues", "HcpMax");
        regels.percentage = Veldwaarde::Geheel(*league, "Leagues", "HcpPercentage");
    }

    const int nummer = Geheel(Nummer);
    // The player is looked up by number alone. Without one the dialog closes as rejected and
    // nothing is written.
    if (DE1::PrivaatOpenen("SELECT SpelerNummer FROM Spelers WHERE SpelerNummer = ?", {nummer})->AantalRijen() == 0) {
        Fout("Deze speler bestaat nog niet. Sla deze eerst op en voer daarna de beginstand in.");
        reject();
        return;
    }

    auto rs = RondeNul("SpelerTotalen", "SpelerNummer", nummer);
    // No round-0 row yet means a new row is appended; otherwise the existing one is overwritten.
    if (rs->AantalRijen() == 0)
        rs->Toevoegen();
    // A box left empty because only an average was given is stored as 0.
    const int games = IsGetal(txtAantalGames) ? Getallen::AfrondenNaarInt(Getal(txtAantalGames)) : 0;
    const int pinfall = IsGetal(txtPinfall) ? Getallen::AfrondenNaarInt(Getal(txtPinfall)) : 0;
    const float punten = IsGetal(txtPunten) ? static_cast<float>(Getal(txtPunten)) : 0.0f;
    rs->ZetVeld("LeagueNummer", Mod1::WerkLeagueNummer);
    rs->ZetVeld("Seizoen", Mod1::WerkSeizoen);
    rs->ZetVeld("SpelerNummer", nummer);
    rs->ZetVeld("Speelronde", 0);
    rs->ZetVeld("AantalGames", games);
    rs->ZetVeld("AantalGamesTotaal", games);
    rs->ZetVeld("Pinfall", pinfall);
    rs->ZetVeld("PinfallTotaal", pinfall);
    rs->ZetVeld("Punten", punten);
    rs->ZetVeld("PuntenTotaal", punten);
    // The average is rounded to single precision before it is stored.
    rs->ZetVeld("Gemiddeld", static_cast<double>(static_cast<float>(gemiddelde)));
    // The handicap field is written only when VoorBeginstand gives a value.
    if (const auto handicap = Handicap::VoorBeginstand(gemiddelde, regels))
        rs->ZetVeld("BerekendeHandicap", *handicap);
    rs->Bijwerken();

    const QString ronde = LaatsGespeeldeRonde.trimmed();
    // Only while no round has been played do the round-0 totals stand as the current totals shown
    // by the caller.
    if (ronde.isEmpty() || ronde == "0")
        NieuweTotalen = Totalen{Tekst(*rs, "SpelerTotalen", "AantalGames"),
                                Tekst(*rs, "SpelerTotalen", "PinfallTotaal"),
                                PuntenTekst(*rs, "SpelerTotalen", "PuntenTotaal"),
                                Tekst(*rs, "SpelerTotalen", "Speelronde"),
                                GemiddeldeTekst(*rs, "SpelerTotalen", "Gemiddeld"),
                                Tekst(*rs, "SpelerTotalen", "BerekendeHandicap")};
    accept();
}

void frmBeginstand::TeamOpslaan()
{
    // Unlike a player, a team must always give games and pinfall, since it has no average box.
    if (!IsGetal(txtAantalGames) || Getal(txtAantalGames) == 0)
        return Fout("Ongeldig aantal games.");
    if (!IsGetal(txtPinfall))
        return Fout("Ongeldige pinfall.");
    if (!txtPunten->text().isEmpty() && !IsGetal(txtPunten))
        return Fout("Ongeldig aantal punten.");
    // Without a team size (no league row, or no players per team in it) there is no average
    // per player to check.
    if (teamGrootte_ != 0 && Getal(txtPinfall) / (Getal(txtAantalGames) * teamGrootte_) > 300)
        return Fout("Fout in pinfall of aantal games. Gemiddelde groter dan 300");

    const int nummer = Geheel(Nummer);
    // The team must exist in the working league and season, or the dialog closes as rejected.
    if (DE1::PrivaatOpenen("SELECT TeamNummer FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = ?",
                           {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen, nummer})
            ->AantalRijen()
        == 0) {
        Fout("Dit team bestaat nog niet. Sla dit eerst op en voer daarna de beginstand in.");
        reject();
        return;
    }

    auto rs = RondeNul("TeamTotalen", "TeamNummer", nummer);
    if (rs->AantalRijen() == 0)
        rs->Toevoegen();
    const int games = Getallen::AfrondenNaarInt(Getal(txtAantalGames));
    const int pinfall = Getallen::AfrondenNaarInt(Getal(txtPinfall));
    const float punten = IsGetal(txtPunten) ? static_cast<float>(Getal(txtPunten)) : 0.0f;
    rs->ZetVeld("LeagueNummer", Mod1::WerkLeagueNummer);
    rs->ZetVeld("Seizoen", Mod1::WerkSeizoen);
    rs->ZetVeld("TeamNummer", nummer);
    rs->ZetVeld("Speelronde", 0);
    rs->ZetVeld("AantalGames", games);
    rs->ZetVeld("AantalGamesTotaal", games);
    rs->ZetVeld("Pinfall", pinfall);
    rs->ZetVeld("PinfallTotaal", pinfall);
    rs->ZetVeld("Punten", punten);
    rs->ZetVeld("PuntenTotaal", punten);
    rs->Bijwerken();

    const QString ronde = LaatsGespeeldeRonde.trimmed();
    // A team has no average or handicap, so both are empty.
    if (ronde.isEmpty() || ronde == "0")
        NieuweTotalen = Totalen{Tekst(*rs, "TeamTotalen", "AantalGames"), Tekst(*rs, "TeamTotalen", "PinfallTotaal"),
                                PuntenTekst(*rs, "TeamTotalen", "PuntenTotaal"), Tekst(*rs, "TeamTotalen", "Speelronde"),
                                QString(), QString()};
    accept();
}

void frmBeginstand::cmdSluiten_Click()
{
    // Closes without saving; NieuweTotalen stays unset from Form_Load.
    reject();
}
