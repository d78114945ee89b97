#include "results/UitslagenOmgeving.h"
#include "results/TabelMetRijnummers.h"

#include "lanes/DatabaseInhoud.h"

#include "TabRonde.h"
#include "AnderProgramma.h"

#include "platform/Grid.h"
#include "results/Tegenstanders.h"
#include "results/Wedstrijdkeuze.h"
#include "results/frmUitslagen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <map>

namespace {

QStringList Items(const QComboBox* lijst)
{
    QStringList items;
    for (int i = 0; i < lijst->count(); ++i)
        items << lijst->itemText(i);
    return items;
}

const QString Gewijzigd =
    "Uitslagen zijn gewijzigd. U moet deze opslaan of annuleren voordat u het formulier sluit. | Uitslagen gewijzigd.";

const std::string NietBerekend = "De uitslagen van deze wedstrijd zijn nog niet berekend. Kies eerst \"Berekenen\"; "
                                 "daarna kunnen deze worden opgeslagen. | Niet berekend";

class UitslagenSchermTest : public UitslagenOmgeving {
protected:
    frmUitslagen* Openen() { return AdminOmgeving::Openen<frmUitslagen>("frmUitslagen"); }
    static std::string Tabellen()
    {
        return TabelMetRijnummers("Uitslagen") + "\n" + TabelMetRijnummers("SpelerTotalen") + "\n" +
               TabelMetRijnummers("TeamTotalen");
    }
};

}  // namespace

TEST_F(UitslagenSchermTest, OpenenEnEenWedstrijdKiezen)
{
    frmUitslagen* scherm = Openen();
    ASSERT_NE(scherm, nullptr);
    EXPECT_TRUE(Mod1::UitslagenGeopend);
    EXPECT_EQ(Items(scherm->cmbSpeelronde), QStringList({"007 07-10-2012 19:30"}));
    EXPECT_EQ(scherm->cmbSpeelronde->currentText(), "");
    EXPECT_EQ(scherm->cmbTeams->count(), 0);
    for (Grid* grid : {scherm->Grid1, scherm->Grid2}) {
        EXPECT_EQ(grid->Rows(), 8);
        EXPECT_EQ(grid->TextMatrix(7, 17), "0");
        EXPECT_EQ(grid->ColWidth(0), 2200);
        EXPECT_EQ(grid->ColWidth(1), 1);
    }
    EXPECT_EQ(scherm->lblTeamLinks->text(), "Team Links");
    EXPECT_EQ(scherm->LeagueHcpMax, 50);
    EXPECT_FALSE(scherm->chkVasteTegenstander->isChecked());

    scherm->cmbSpeelronde->setCurrentIndex(0);
    ASSERT_EQ(Items(scherm->cmbTeams), QStringList({Wedstrijdkeuze::WedstrijdRegel(12, "De Keglers", 5, "Strike")}));
    EXPECT_EQ(scherm->cmbTeams->currentText(), "");
    EXPECT_EQ(scherm->Grid1->TextMatrix(2, 0), "");

    scherm->cmbTeams->setCurrentIndex(0);
    EXPECT_EQ(scherm->lblTeamLinks->text(), "0012 De Keglers");
    EXPECT_EQ(scherm->lblTeamRechts->text(), "0005 Strike");
    EXPECT_EQ(scherm->Grid1->TextMatrix(3, 3), "B150");
    EXPECT_EQ(scherm->Grid1->CellBackColor(3, 3), TegenstanderKleur(2));
    EXPECT_EQ(scherm->Grid2->CellBackColor(3, 3), TegenstanderKleur(2));  // 202, named by 102
    EXPECT_FALSE(scherm->DataGewijzigd());
}

TEST_F(UitslagenSchermTest, WedstrijdTonenVergelijktAlleenDeTeamnummers)
{
    TeamToevoegen(30, "Club 2012");
    TeamToevoegen(2012, "Wit");
    Sql("UPDATE BaanSchemas SET B1 = '30', B5 = '5', B6 = '2012' WHERE Speelronde = 7");
    frmUitslagen* scherm = Openen();

    EXPECT_TRUE(scherm->WedstrijdTonen(7, 2012));
    EXPECT_EQ(scherm->cmbSpeelronde->currentText(), "007 07-10-2012 19:30");
    EXPECT_EQ(scherm->cmbTeams->currentText().mid(31, 4), "2012");
    EXPECT_EQ(scherm->lblTeamRechts->text(), "2012 Wit");

    // Round 9 was stored after the form opened: the list is read again.
    RondeToevoegen(9, QVariant(), {{1, "12"}, {2, "5"}});
    EXPECT_TRUE(scherm->WedstrijdTonen(9, 12));
    EXPECT_EQ(scherm->cmbSpeelronde->currentText(), "009 ");
    EXPECT_EQ(scherm->lblTeamLinks->text(), "0012 De Keglers");

    // A round that is not in the schedule at all: the form keeps its match.
    EXPECT_FALSE(scherm->WedstrijdTonen(10, 12));
    EXPECT_EQ(Meldingen(), Teksten({"Speelronde 10 staat niet in het baanschema van deze league. | Uitslagen"}));
    EXPECT_EQ(scherm->cmbSpeelronde->currentText(), "009 ");
    EXPECT_EQ(scherm->lblTeamLinks->text(), "0012 De Keglers");
}

TEST_F(UitslagenSchermTest, GewijzigdeUitslagenHoudenHetFormulierOpen)
{
    hoofd->show();
    frmUitslagen* scherm = Openen();
    scherm->WedstrijdTonen(7, 12);
    scherm->Grid1->SetTextMatrix(2, 3, "190");
    scherm->OpnieuwBerekenen = true;
    scherm->SetDataGewijzigd(true);
    EXPECT_FALSE(scherm->cmbSpeelronde->isEnabled());
    EXPECT_FALSE(scherm->cmbTeams->isEnabled());

    EXPECT_FALSE(Sluiten(scherm));
    EXPECT_FALSE(hoofd->close());
    EXPECT_EQ(Meldingen(), Teksten({Gewijzigd.toStdString(), Gewijzigd.toStdString()}));
    EXPECT_TRUE(Mod1::UitslagenGeopend);

    scherm->cmdAnnuleren_Click();
    EXPECT_EQ(scherm->Grid1->TextMatrix(2, 3), "187");
    EXPECT_FALSE(scherm->OpnieuwBerekenen);
    EXPECT_TRUE(scherm->cmbTeams->isEnabled());
    EXPECT_TRUE(Sluiten(scherm));
    EXPECT_FALSE(Mod1::UitslagenGeopend);
}

// The closed match list shows both teams in full, the right one with a long name too.
TEST_F(UitslagenSchermTest, GeslotenWedstrijdlijstToontBeideTeamsHeel)
{
    Sql("UPDATE Teams SET TeamNaam = 'De Rollende Bowlingbal' WHERE TeamNummer = 5");
    frmUitslagen* scherm = Openen();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    const QString wedstrijd = scherm->cmbTeams->currentText();
    ASSERT_TRUE(wedstrijd.contains("- 0005 De Rollende Bowlingbal")) << wedstrijd.toStdString();
    // The text area of the closed box, as the style draws it.
    QStyleOptionComboBox optie;
    optie.initFrom(scherm->cmbTeams);
    optie.rect = scherm->cmbTeams->rect();
    const QRect tekstVak = scherm->cmbTeams->style()->subControlRect(QStyle::CC_ComboBox, &optie,
                                                                    QStyle::SC_ComboBoxEditField, scherm->cmbTeams);
    EXPECT_GE(tekstVak.width(), scherm->cmbTeams->fontMetrics().horizontalAdvance(wedstrijd));
    // Still inside its frame.
    EXPECT_LE(scherm->cmbTeams->geometry().right(), scherm->Frame2->contentsRect().right());
}

// Stored numbers beyond their field stop the load with one message: the grids stay empty (never
// "-9223372036854775808" or a wrapped number), and a save afterwards writes nothing.
TEST_F(UitslagenSchermTest, OngeldigeOpgeslagenWaardeStoptHetLadenEnVeranderdNiets)
{
    const struct {
        const char* tabel;
        const char* veld;
        const char* waar;
        QVariant waarde;
        QString tekst;
    } gevallen[] = {
        {"Uitslagen", "SpelerHcp1", "Game = 1", qint64(1) << 31, "2147483648"},
        {"Uitslagen", "SpelerHcp1", "Game = 1", 40000, "40000"},
        {"Uitslagen", "SpelerNummer1", "Game = 2", 1e300, "1e+300"},
        {"Uitslagen", "Tegenstander1", "Game = 1", std::numeric_limits<qint64>::max(), "9223372036854775807"},
        {"Uitslagen", "SpelerPunten2", "Game = 1", -1e300, "-1e+300"},
        {"Uitslagen", "SpelerGame1", "Game = 1", "99999999999", "99999999999"},
        {"Uitslagen", "TeamGamePunten", "Game = 2", 1e39, "1e+39"},
        {"Uitslagen", "SpelerHcp2", "Game = 2", qint64(1) << 40, "1099511627776"},
        {"SpelerTotalen", "BerekendeHandicap", "SpelerNummer = 201", 2.5, "2.5"},
        {"Leagues", "AantalGames", "1", qint64(4294967299), "4294967299"},
        // A member number of six digits in a slot without a score: the player cell holds five.
        {"Uitslagen", "SpelerNummer3", "Game = 1", 123456, "123456"},
    };
    const auto opgeslagen = [this] {
        QStringList rijen;
        for (const char* tabel : {"Uitslagen", "SpelerTotalen", "TeamTotalen"}) {
            auto rs = DE1::PrivaatOpenen(QString("SELECT * FROM %1 ORDER BY rowid").arg(tabel));
            for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende())
                for (int i = 0; i < rs->Kolommen().size(); ++i)
                    rijen << rs->Veld(i).toString();
        }
        return rijen;
    };
    frmUitslagen* scherm = Openen();
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(std::string(geval.veld) + " " + geval.tekst.toStdString());
        const QString zetten = QString("UPDATE %1 SET %2 = ? WHERE %3").arg(geval.tabel, geval.veld, geval.waar);
        const QVariant oud = Waarde(QString("SELECT %2 FROM %1 WHERE %3").arg(geval.tabel, geval.veld, geval.waar));
        Sql(zetten, {geval.waarde});
        const QStringList voor = opgeslagen();
        dialogen.berichten.clear();

        ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst,
                  QString("De waarde %1 in het veld %2 van tabel %3 is ongeldig.").arg(geval.tekst, geval.veld, geval.tabel));
        EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
        for (Grid* grid : {scherm->Grid1, scherm->Grid2})
            for (int rij = 0; rij < grid->Rows(); ++rij)
                for (int kolom = 0; kolom < grid->Cols(); ++kolom)
                    EXPECT_EQ(grid->TextMatrix(rij, kolom), "") << rij << "," << kolom;

        scherm->SetDataGewijzigd(true);
        scherm->cmdOpslaan_Click();
        EXPECT_EQ(opgeslagen(), voor);
        Sql(zetten, {oud});
        scherm->cmdAnnuleren_Click();
    }
}

// A load stopped by another program's lock is tried again by "Berekenen" and by "Opslaan": once the
// lock is gone the match is on the form, and the click that loaded it stored nothing.
TEST_F(UitslagenSchermTest, EenLadenDatEenSlotStopteWordtOpnieuwGeprobeerd)
{
    frmUitslagen* scherm = Openen();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    const QString bezet = "De database is op dit moment in gebruik door een ander programma. Probeer het straks "
                          "opnieuw. | Fout";
    for (QPushButton* knop : {scherm->cmdBerekenen, scherm->cmdOpslaan}) {
        SCOPED_TRACE(knop->text().toStdString());
        const Teksten voor = DatabaseInhoud();
        dialogen.berichten.clear();
        {
            const AnderProgrammaSlot slot({"BEGIN EXCLUSIVE"});
            const KortWachten kort(DE1::Hoofd(), 100);
            scherm->cmdAnnuleren->click();
            EXPECT_EQ(Meldingen(), Teksten{bezet.toStdString()});
            EXPECT_EQ(scherm->Grid1->TextMatrix(2, 0), "");
            // While the lock holds, the click says so again.
            knop->click();
            EXPECT_EQ(Meldingen(), Teksten({bezet.toStdString(), bezet.toStdString()}));
        }
        dialogen.berichten.clear();

        knop->click();

        EXPECT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(scherm->Grid1->TextMatrix(2, 0), "00101 Jan Jansen");
        EXPECT_EQ(scherm->Grid1->TextMatrix(2, UitslagenGrid::ScratchKolom(1)), "187");
        EXPECT_FALSE(scherm->DataGewijzigd());
        EXPECT_EQ(DatabaseInhoud(), voor) << Regels(DatabaseInhoud());
    }
}

// Another program's lock held while a round is chosen by the keys: one message, empty grids. While
// it holds, "Berekenen" and "Opslaan" say so again; once it is gone, they read the round's matches
// and say to choose the match, which then opens. Nothing is stored on the way.
TEST_F(UitslagenSchermTest, EenRondeDieEenSlotStopteWordtOpnieuwGelezen)
{
    RondeToevoegen(8, BaanDatum::Coderen(QDate(2012, 10, 14), QTime(19, 30)), {{1, "12"}, {2, "5"}});
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    frmUitslagen* scherm = Openen();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    const Teksten voor = DatabaseInhoud();
    const std::string bezet =
        "De database is op dit moment in gebruik door een ander programma. Probeer het straks opnieuw. | Fout";
    const auto drukken = [](QPushButton* knop) {
        knop->setFocus();
        QTest::keyClick(knop, Qt::Key_Space);
    };
    for (QPushButton* knop : {scherm->cmdBerekenen, scherm->cmdOpslaan}) {
        SCOPED_TRACE(knop->text().toStdString());
        dialogen.berichten.clear();
        {
            const AnderProgrammaSlot slot({"BEGIN EXCLUSIVE"});
            const KortWachten kort(DE1::Hoofd(), 100);
            scherm->cmbSpeelronde->setFocus();
            QTest::keyClick(scherm->cmbSpeelronde, knop == scherm->cmdBerekenen ? Qt::Key_Down : Qt::Key_Up);
            EXPECT_EQ(Meldingen(), Teksten{bezet});
            EXPECT_EQ(scherm->cmbTeams->count(), 0);
            EXPECT_EQ(scherm->Grid1->TextMatrix(2, 0), "");
            drukken(knop);
            EXPECT_EQ(Meldingen(), Teksten({bezet, bezet}));
        }
        dialogen.berichten.clear();

        drukken(knop);

        EXPECT_EQ(Meldingen(), Teksten{"De wedstrijden van deze speelronde zijn nu gelezen. Kies bij \"Teams\" de "
                                       "wedstrijd. | Uitslagen"});
        ASSERT_EQ(scherm->cmbTeams->count(), 1);
        dialogen.berichten.clear();
        scherm->cmbTeams->setFocus();
        QTest::keyClick(scherm->cmbTeams, Qt::Key_Down);
        EXPECT_EQ(Meldingen(), Teksten{});
        EXPECT_EQ(scherm->Grid1->TextMatrix(2, 0), "00101 Jan Jansen");
        EXPECT_FALSE(scherm->DataGewijzigd());
        EXPECT_EQ(DatabaseInhoud(), voor) << Regels(DatabaseInhoud());
    }
}

// Results from the lanes (team 12's rows of round 7, without team totals) are calculated before
// they are stored: "Opslaan" asks for "Berekenen" first and stores nothing, also after a refused
// calculation; once one has run to its end, the save stores the team totals.
TEST_F(UitslagenSchermTest, NietBerekendeUitslagenWordenEerstBerekend)
{
    frmUitslagen* scherm = Openen();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    const std::string voor = Tabellen();

    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Meldingen(), Teksten{NietBerekend});
    EXPECT_EQ(dialogen.Meldingen().value(0).icoon, Dialogen::Icoon::Informatie);
    EXPECT_EQ(Tabellen(), voor);

    // A calculation refused on a score above 300 does not count.
    const QString oud = scherm->Grid1->TextMatrix(2, UitslagenGrid::ScratchKolom(1));
    scherm->Grid1->SetTextMatrix(2, UitslagenGrid::ScratchKolom(1), "301");
    dialogen.berichten.clear();
    scherm->cmdBerekenen_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    dialogen.berichten.clear();
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Meldingen(), Teksten{NietBerekend});
    EXPECT_EQ(Tabellen(), voor);

    scherm->Grid1->SetTextMatrix(2, UitslagenGrid::ScratchKolom(1), oud);
    dialogen.berichten.clear();
    scherm->cmdBerekenen_Click();
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty()) << testing::PrintToString(Meldingen());
    EXPECT_EQ(Waarde("SELECT Pinfall FROM TeamTotalen WHERE Speelronde = 7 AND TeamNummer = 12").toInt(), 187 + 150 + 160)
        << Tabellen();
}

// A stored, calculated match whose first game holds a fifth bowler in a team of four (from the
// lanes): "Berekenen" refuses it, and "Opslaan" of the match as it stands then stores nothing (it
// used to rewrite the team totals from the uncalculated grid, the fifth bowler counted), until a
// calculation has run to its end once he is taken out.
TEST_F(UitslagenSchermTest, GeweigerdeBerekeningHoudtHetOpslaanTegen)
{
    Sql("UPDATE Leagues SET AantalSpelers = 4");
    SpelerToevoegen(104, "Wim", "Willems");
    SpelerToevoegen(105, "Bart", "Bos");
    Sql("UPDATE Teams SET SpelerNummer4 = 104, SpelerNummer5 = 105 WHERE TeamNummer = 12");
    Sql("DELETE FROM Uitslagen");
    Sql("DELETE FROM SpelerTotalen WHERE Speelronde = 7");
    // The four bowlers of each game: 2085 pins over the three games; 105 bowls game 1 as well.
    const std::map<int, QStringList> scores{{101, {"180", "170", "175"}},
                                            {102, {"160", "165", "170"}},
                                            {103, {"190", "185", "180"}},
                                            {104, {"170", "175", "165"}}};
    for (int game = 1; game <= 3; ++game) {
        QList<Plaats> plaatsen;
        for (const auto& [speler, games] : scores)
            plaatsen << Plaats{speler, 0, games.at(game - 1), 0, 0};
        if (game == 1)
            plaatsen << Plaats{105, 0, "160", 0, 0};
        Uitslag(12, game, plaatsen, 0, 0);
        Uitslag(5, game, {{201, 0, "150", 0, 0}, {202, 0, "140", 0, 0}}, 0, 0);
    }
    for (const auto& [speler, games] : scores)
        Totalen(speler, 7, 0, 0);
    Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, Punten, "
        "AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (4, 2012, 7, 12, 3, 2085, 0, 3, 2085, 0), "
        "(4, 2012, 7, 5, 3, 870, 0, 3, 870, 0)");
    const std::string voor = Tabellen();
    frmUitslagen* scherm = Openen();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));

    // As loaded, the overfull game was never calculated: nothing is saved before a calculation.
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Meldingen(), Teksten{NietBerekend});
    EXPECT_EQ(Tabellen(), voor);
    dialogen.berichten.clear();

    scherm->cmdBerekenen_Click();
    EXPECT_EQ(Meldingen(), Teksten{"Game 1 bevat te veel spelers. | Fout in uitslagen van team 0012 De Keglers"});
    dialogen.berichten.clear();
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Meldingen(), Teksten{NietBerekend});
    EXPECT_EQ(Tabellen(), voor);

    // The fifth bowler marked for removal is an edit: that message comes first.
    int rij = UitslagenGrid::EersteSpelerRij;
    while (rij < scherm->Grid1->Rows() && !scherm->Grid1->TextMatrix(rij, 0).startsWith("00105"))
        ++rij;
    ASSERT_LT(rij, scherm->Grid1->Rows());
    scherm->Grid1->SetRow(rij);
    scherm->Grid1->SetCol(UitslagenGrid::SpelerKolom);
    scherm->mnuOpties->setTitle("1");
    scherm->mnuSpelerVerwijderen_Click();
    dialogen.berichten.clear();
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Meldingen(), Teksten{"De gegevens op het scherm zijn gewijzigd. Deze moeten eerst opnieuw worden berekend "
                                   "voordat deze kunnen worden opgeslagen. | Data gewijzigd"});
    EXPECT_EQ(Tabellen(), voor);

    dialogen.berichten.clear();
    scherm->cmdBerekenen_Click();
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty()) << testing::PrintToString(Meldingen());
    EXPECT_EQ(Waarde("SELECT Pinfall FROM TeamTotalen WHERE Speelronde = 7 AND TeamNummer = 12").toInt(), 2085)
        << Tabellen();
}

// A stored, calculated match (both teams have their team totals) whose first game names member
// 77777, who is no member any more: "Berekenen" refuses it, and "Opslaan" then stores nothing, as
// after any refused calculation, though the match loaded as calculated.
TEST_F(UitslagenSchermTest, GeweigerdeBerekeningVanEenBerekendeWedstrijdHoudtHetOpslaanTegen)
{
    Sql("UPDATE Uitslagen SET SpelerNummer2 = 77777, SpelerGame2 = '150' WHERE TeamNummer = 12 AND Game = 1");
    for (const int game : {1, 2, 3})
        Uitslag(5, game, {{201, 0, "140", 0, 0}, {202, 0, "130", 0, 0}}, 0, 0);
    Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, Punten, "
        "AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (4, 2012, 7, 12, 2, 497, 5.5, 2, 497, 5.5), "
        "(4, 2012, 7, 5, 3, 810, 0, 3, 810, 0)");
    const std::string voor = Tabellen();
    frmUitslagen* scherm = Openen();
    ASSERT_TRUE(scherm->WedstrijdTonen(7, 12));
    ASSERT_EQ(Meldingen(), Teksten{});

    scherm->cmdBerekenen_Click();
    EXPECT_EQ(Meldingen(), Teksten{"SpelerNummer 77777 niet gevonden. | Fout in uitslagen van team 0012 De Keglers"});
    dialogen.berichten.clear();
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Meldingen(), Teksten{NietBerekend});
    EXPECT_EQ(Tabellen(), voor);
}

// Tab follows the form from top to bottom: the round and the option beside it, the match, the
// two grids, the buttons at the bottom.
TEST_F(UitslagenSchermTest, TabVolgtHetFormulierVanBovenNaarBeneden)
{
    hoofd->show();
    QApplication::setActiveWindow(hoofd.get());
    frmUitslagen* scherm = Openen();
    scherm->window()->activateWindow();
    scherm->cmbSpeelronde->setCurrentIndex(0);
    scherm->cmbTeams->setCurrentIndex(0);
    EXPECT_EQ(TabRonde(scherm->cmbSpeelronde).join(' ').toStdString(),
              "cmbSpeelronde chkVasteTegenstander cmbTeams Grid1 Grid2 cmdOpslaan cmdAnnuleren cmdBerekenen");
}
