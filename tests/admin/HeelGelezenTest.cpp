#include "AdminOmgeving.h"
#include "lanes/DatabaseInhoud.h"

#include "admin/frmLeagues.h"
#include "admin/frmSpelerZoeken.h"
#include "admin/frmSpelers.h"
#include "admin/frmTeams.h"
#include "platform/Grid.h"
#include "schedule/frmBaanSchemas.h"
#include "shell/frmLeagueKeuze.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

// A roster slot or a stored member number that is no member number of 1 to 99999 (written by
// another program) is named by every admin screen that reads it, and nothing of that team or
// member is saved or handed on from what was read of it; no number is cut to fit a box.
class HeelGelezenTest : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    }

    // Team 7 holds the value in its second slot, and so does the member "Anna de Vries" as her
    // number; team 8 and the other members are sound.
    void Vullen(const QVariant& waarde)
    {
        Sql("DELETE FROM Teams");
        Sql("DELETE FROM Spelers");
        SpelerToevoegen(2993, "Piet", "Jansen");
        SpelerToevoegen(3159, "Klaas", "Bakker");
        SpelerToevoegen(3242, "Joop", "Smit");
        Sql("INSERT INTO Spelers (SpelerNummer, VoorNaam, Naam, MV) VALUES (?, 'Anna', 'de Vries', 'V')", {waarde});
        TeamToevoegen(7, "Pinnenjagers", {2993, 0, 3159, 3242});
        Sql("UPDATE Teams SET SpelerNummer2 = ? WHERE TeamNummer = 7", {waarde});
        TeamToevoegen(8, "Strike Force", {3159});
    }

    // The search for "Vries" and Enter on what it found; the search stays open, Esc closes it.
    void VriesKiezen() { ZoekenEnKiezen("Vries", true); }

    // Leagues 1, 2 and 4 (the working league, with its round 1: team 1 on lane 1), teams 1 and 2,
    // members 1 and 2.
    void NummersVullen()
    {
        for (const char* tabel : {"Leagues", "Teams", "Spelers", "BaanSchemas"})
            Sql(QString("DELETE FROM ") + tabel);
        Mod1::WerkLeagueNummer = 4;
        Mod1::WerkLeagueNaam = "Woensdag";
        LeagueToevoegen(1, "Maandag");
        LeagueToevoegen(2, "Dinsdag");
        LeagueToevoegen(4, "Woensdag");
        TeamToevoegen(1, "Eerste");
        TeamToevoegen(2, "Tweede");
        SpelerToevoegen(1, "", "Eerste");
        SpelerToevoegen(2, "", "Tweede");
        Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, Datum, B1) "
            "VALUES (2012, 4, 1, '2012-09-15 19:30:00', '1')");
    }

    // Another program, through a connection of its own, stores beside them a league, a team and a
    // member "Vreemd" whose number is the value.
    void VreemdOpslaan(const QVariant& waarde)
    {
        const QString naam = "ander programma";
        {
            const QSqlDatabase ander = Verbinding::Openen(naam, Mod1::DataPad("Vendrix.mdb"));
            Verbinding::Uitvoeren(ander,
                                  "INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames) "
                                  "VALUES (2012, ?, 'Vreemd', 4, 3)",
                                  {waarde});
            Verbinding::Uitvoeren(ander,
                                  "INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam) "
                                  "VALUES (4, 2012, ?, 'Vreemd')",
                                  {waarde});
            Verbinding::Uitvoeren(ander, "INSERT INTO Spelers (SpelerNummer, VoorNaam, Naam) VALUES (?, '', 'Vreemd')",
                                  {waarde});
        }
        Verbinding::Sluiten(naam);
    }

    // The search for "Vreemd" and Enter on what it found; Esc closes a search that stayed open.
    void VreemdKiezen(bool blijftOpen) { ZoekenEnKiezen("Vreemd", blijftOpen); }

    // The search for the text and Enter on the first of the two rows it finds: a refused choice
    // leaves the search open, a choice taken closes it.
    void ZoekenEnKiezen(const QString& tekst, bool blijftOpen)
    {
        dialogen.BijDialoog([tekst, blijftOpen](QDialog& d) {
            auto& zoeken = static_cast<ZoekDialoog&>(d);
            zoeken.show();
            QApplication::setActiveWindow(&zoeken);
            QTest::keyClicks(zoeken.txtZoekString, tekst);
            QTest::keyClick(zoeken.txtZoekString, Qt::Key_Return);
            EXPECT_EQ(zoeken.Grid1->Rows(), 2);
            zoeken.Grid1->setFocus();
            QTest::keyClick(zoeken.Grid1, Qt::Key_Return);
            EXPECT_EQ(zoeken.isVisible(), blijftOpen);
            if (zoeken.isVisible())
                QTest::keyClick(zoeken.Grid1, Qt::Key_Escape);
            return zoeken.result();
        });
    }

    QStringList Selectie(const frmTeams* scherm) const
    {
        QStringList nummers;
        for (int rij = 1; rij < scherm->Grid1->Rows(); ++rij)
            nummers.append(scherm->Grid1->TextMatrix(rij, 1));
        return nummers;
    }

    static void Klik(QPushButton* knop) { QTest::mouseClick(knop, Qt::LeftButton); }

    // The record a screen shows: its number and name.
    static std::string Getoond(const QLineEdit* nummer, const QLineEdit* naam)
    {
        return (nummer->text() + ' ' + naam->text()).toStdString();
    }

    // Typed at the end of the team name, as after a click into it.
    static void NaamAanvullen(frmTeams* scherm, const char* tekst)
    {
        QTest::mouseClick(scherm->txtTeamNaam, Qt::LeftButton);
        QTest::keyClick(scherm->txtTeamNaam, Qt::Key_End);
        QTest::keyClicks(scherm->txtTeamNaam, tekst);
    }
};

TEST_F(HeelGelezenTest, OngeldigLidNummerWordtGemeldEnNietsOpgeslagen)
{
    const struct {
        QVariant waarde;
        QString tekst;
    } waarden[] = {{123456, "123456"}, {100000, "100000"}, {-5, "-5"}, {"abc", "abc"},
                   {qint64(2147483648), "2147483648"}};
    const auto melding = [](const QString& tekst, const QString& veld, const QString& tabel) {
        return Teksten{
            QString("De waarde %1 in het veld %2 van tabel %3 is ongeldig. | Fout").arg(tekst, veld, tabel).toStdString()};
    };

    for (const auto& w : waarden) {
        const Teksten slotMelding = melding(w.tekst, "SpelerNummer2", "Teams");
        const Teksten lidMelding = melding(w.tekst, "SpelerNummer", "Spelers");
        const bool vooraan = w.waarde.toLongLong() < 0;  // the member list is ordered by number
        const struct {
            const char* naam;
            std::function<void()> doen;
        } paden[] = {
            {"teamscherm: Opslaan en sluiten na een bewerking",
             [&] {
                 auto* scherm = Openen<frmTeams>("frmTeams");
                 EXPECT_EQ(Meldingen(), slotMelding);  // team 7 opens first
                 EXPECT_EQ(Selectie(scherm), QStringList{"2993"});  // what was read is shown
                 NaamAanvullen(scherm, " B");
                 dialogen.berichten.clear();
                 Klik(scherm->cmdOpslaan);
                 dialogen.Antwoorden({Dialogen::Antwoord::Ja});  // "Wilt u de wijzigingen ... opslaan?"
                 ASSERT_FALSE(Sluiten(scherm));
                 EXPECT_EQ(Meldingen(), (Teksten{slotMelding[0], slotMelding[0]}));
                 EXPECT_EQ(scherm->txtTeamNaam->text(), "Pinnenjagers B");
                 EXPECT_TRUE(scherm->DataGewijzigd());
                 dialogen.Antwoorden({Dialogen::Antwoord::Nee});
                 EXPECT_TRUE(Sluiten(scherm));
             }},
            {"ledenzoeken naar het spelerscherm",
             [&] {
                 auto* scherm = Openen<frmSpelers>("frmSpelers");
                 const QString getoond = scherm->txtSpelerNummer->text();
                 dialogen.berichten.clear();
                 VriesKiezen();
                 QTest::keyClick(scherm->txtSpelerNummer, Qt::Key_F3);
                 EXPECT_EQ(Meldingen(), lidMelding);
                 EXPECT_EQ(scherm->txtSpelerNummer->text(), getoond);
                 EXPECT_TRUE(Sluiten(scherm));
             }},
            {"spelerscherm: eerste en laatste",
             [&] {
                 auto* scherm = Openen<frmSpelers>("frmSpelers");
                 dialogen.berichten.clear();
                 Klik(scherm->cmdLaatste);
                 const QStringList laatste{scherm->txtSpelerNummer->text(), scherm->txtNaam->text()};
                 Klik(scherm->cmdEerste);
                 const QStringList eerste{scherm->txtSpelerNummer->text(), scherm->txtNaam->text()};
                 EXPECT_EQ(Meldingen(), lidMelding);
                 const QStringList leeg{"", ""};
                 EXPECT_EQ(laatste, vooraan ? (QStringList{"3242", "Smit"}) : leeg);
                 EXPECT_EQ(eerste, vooraan ? leeg : (QStringList{"2993", "Jansen"}));
                 EXPECT_TRUE(Sluiten(scherm));
             }},
            {"teamscherm: Toevoegen uit het ledenbestand",
             [&] {
                 auto* scherm = Openen<frmTeams>("frmTeams");
                 scherm->txtTeamNummer->clear();
                 QTest::keyClicks(scherm->txtTeamNummer, "8");
                 dialogen.berichten.clear();
                 VriesKiezen();
                 Klik(scherm->cmdToevoegen);
                 EXPECT_EQ(Meldingen(), lidMelding);
                 EXPECT_EQ(Selectie(scherm), QStringList{"3159"});
                 EXPECT_FALSE(scherm->DataGewijzigd());
                 EXPECT_TRUE(Sluiten(scherm));
             }},
            {"zoeken in een teamrooster",
             [&] {
                 frmSpelerZoeken rooster("frmUitslagenGrid1", 7, nullptr);
                 EXPECT_EQ(Meldingen(), slotMelding);
                 EXPECT_EQ(rooster.Grid1->Rows(), 0);  // none of its members is offered
                 dialogen.berichten.clear();
                 frmSpelerZoeken ander("frmUitslagenGrid1", 8, nullptr);
                 EXPECT_TRUE(dialogen.berichten.isEmpty());
                 EXPECT_EQ(ander.Grid1->TextMatrix(1, 0), "03159");
             }},
        };
        for (const auto& pad : paden) {
            SCOPED_TRACE(testing::Message() << w.tekst.toStdString() << ", " << pad.naam);
            Vullen(w.waarde);
            dialogen.berichten.clear();
            const auto voor = DatabaseInhoud();
            pad.doen();
            const auto na = DatabaseInhoud();
            EXPECT_EQ(na, voor) << "voor:\n" << Regels(voor) << "na:\n" << Regels(na);
        }
    }
}

// The team screen saves a team again once a load reads its roster whole; another team saves as
// before.
TEST_F(HeelGelezenTest, TeamNaHeelLadenWeerOpgeslagen)
{
    Vullen("abc");
    auto* scherm = Openen<frmTeams>("frmTeams");
    NaamAanvullen(scherm, "!");
    Klik(scherm->cmdOpslaan);
    EXPECT_EQ(Meldingen().size(), 2u);  // on opening and on Opslaan

    Sql("UPDATE Teams SET SpelerNummer2 = 0 WHERE TeamNummer = 7");
    dialogen.berichten.clear();
    Klik(scherm->cmdAnnuleren);
    EXPECT_EQ(Selectie(scherm), (QStringList{"2993", "3159", "3242"}));
    NaamAanvullen(scherm, "!");
    Klik(scherm->cmdOpslaan);
    EXPECT_EQ(Waarde("SELECT TeamNaam || '|' || SpelerNummer1 || '|' || SpelerNummer2 || '|' || SpelerNummer3 "
                     "FROM Teams WHERE TeamNummer = 7"),
              "Pinnenjagers!|2993|3159|3242");

    scherm->txtTeamNummer->clear();
    QTest::keyClicks(scherm->txtTeamNummer, "8");
    NaamAanvullen(scherm, "!");
    Klik(scherm->cmdOpslaan);
    EXPECT_EQ(Waarde("SELECT TeamNaam FROM Teams WHERE TeamNummer = 8"), "Strike Force!");
    EXPECT_TRUE(dialogen.berichten.isEmpty()) << dialogen.berichten.value(0).tekst.toStdString();
}

// A league, team or member number that another program stored and that its number box or lane
// cell cannot hold is named where "Nieuw" or a search reads it: no number is proposed beside it,
// and nothing is loaded, written into a lane or chosen as working league under another number.
// After such a "Nieuw" every record screen shows an empty record and saves nothing from it over
// the record it showed before; a search stays open for another choice. Team 12 and its like work
// as before.
TEST_F(HeelGelezenTest, NummerBuitenBereikBijNieuwEnZoeken)
{
    const struct {
        QVariant waarde;
        QString tekst;
    } waarden[] = {{123456, "123456"},
                   {qint64(2147483648), "2147483648"},
                   {qint64(4294967301), "4294967301"},
                   {-5, "-5"},
                   {101.6, "101.6"},
                   {"abc", "abc"},
                   {12, "12"}};
    using A = Dialogen::Antwoord;
    Mod1::HoogsteSeizoen = 2012;
    Mod1::AantalBanen = 4;

    for (const auto& w : waarden) {
        const bool geldig = w.waarde == QVariant(12);
        const auto melding = [&](const char* tabel, const char* veld) {
            return geldig ? Teksten{}
                          : Teksten{QString("De waarde %1 in het veld %2 van tabel %3 is ongeldig. | Fout")
                                        .arg(w.tekst, veld, tabel)
                                        .toStdString()};
        };
        // "Opslaan" of the empty record after a refused "Nieuw", the number box as it is or with the
        // number of the record shown before typed into it, and the message that refuses it.
        struct Poging {
            bool vorigNummer;
            std::string weigering;
        };
        // "Nieuw" on a screen that shows a record when another program stores the value: 3, the
        // first free number; or the message and an empty record, whose "Opslaan" with names typed
        // in is refused and leaves the record shown before as it was.
        const auto nieuw = [&]<typename Scherm>(const char* naam, QLineEdit* Scherm::*nummerBox,
                                                QLineEdit* Scherm::*naamBox, const std::string& getoond,
                                                const char* tabel, const char* veld,
                                                const std::vector<QLineEdit* Scherm::*>& getypt,
                                                const std::vector<Poging>& pogingen, const auto& anderProgramma) {
            auto* scherm = Openen<Scherm>(naam);
            const QString vorigNummer = (scherm->*nummerBox)->text();
            ASSERT_EQ(Getoond(scherm->*nummerBox, scherm->*naamBox), getoond);
            anderProgramma();
            dialogen.berichten.clear();
            Klik(scherm->cmdNieuw);
            EXPECT_EQ(Meldingen(), melding(tabel, veld));
            if (geldig) {
                EXPECT_EQ(Getoond(scherm->*nummerBox, scherm->*naamBox), "3 ");
                EXPECT_TRUE(Sluiten(scherm));
                return;
            }
            EXPECT_EQ(Getoond(scherm->*nummerBox, scherm->*naamBox), " ");
            EXPECT_FALSE(scherm->DataGewijzigd());
            for (QLineEdit* Scherm::*box : getypt)
                QTest::keyClicks(scherm->*box, "Zwart");
            for (const Poging& poging : pogingen) {
                if (poging.vorigNummer)
                    QTest::keyClicks(scherm->*nummerBox, vorigNummer);
                dialogen.berichten.clear();
                scherm->cmdOpslaan->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(QApplication::focusWidget(), scherm->cmdOpslaan);
                QTest::keyClick(scherm->cmdOpslaan, Qt::Key_Return);
                EXPECT_EQ(Meldingen(), Teksten{poging.weigering});
                EXPECT_TRUE(scherm->DataGewijzigd());
            }
            dialogen.Antwoorden({A::Nee});  // the edits are not saved
            EXPECT_TRUE(Sluiten(scherm));
        };
        const struct {
            const char* naam;
            // Runs anderProgramma where another program stores the value.
            std::function<void(const std::function<void()>& anderProgramma)> doen;
        } paden[] = {
            {"spelerscherm: Nieuw",
             [&](const auto& anderProgramma) {
                 const std::string titel = " | Spelersadministratie.";
                 nieuw("frmSpelers", &frmSpelers::txtSpelerNummer, &frmSpelers::txtNaam, "1 Eerste", "Spelers",
                       "SpelerNummer", {&frmSpelers::txtVoornaam, &frmSpelers::txtNaam},
                       {{false, "Ongeldig SpelerNummer. (Moet een getal van 1 t/m 99999 zijn.)" + titel},
                        {true, "SpelerNummer 1 bestaat al." + titel}},
                       anderProgramma);
             }},
            {"teamscherm: Nieuw",
             [&](const auto& anderProgramma) {
                 nieuw("frmTeams", &frmTeams::txtTeamNummer, &frmTeams::txtTeamNaam, "1 Eerste", "Teams",
                       "TeamNummer", {&frmTeams::txtTeamNaam}, {{false, "Ongeldig teamnummer. | Torl"}},
                       anderProgramma);
             }},
            {"leaguescherm: Nieuw",
             [&](const auto& anderProgramma) {
                 nieuw("frmLeagues", &frmLeagues::txtLeagueNummer, &frmLeagues::txtLeagueNaam, "4 Woensdag",
                       "Leagues", "LeagueNummer", {&frmLeagues::txtLeagueNaam},
                       {{false, "Ongeldig leaguenummer. | League administratie"}}, anderProgramma);
             }},
            {"teamzoeken naar het teamscherm",
             [&](const auto& anderProgramma) {
                 auto* scherm = Openen<frmTeams>("frmTeams");
                 EXPECT_EQ(Getoond(scherm->txtTeamNummer, scherm->txtTeamNaam), "1 Eerste");
                 anderProgramma();
                 dialogen.berichten.clear();
                 VreemdKiezen(!geldig);
                 QTest::keyClick(scherm->txtTeamNummer, Qt::Key_F3);
                 EXPECT_EQ(Meldingen(), melding("Teams", "TeamNummer"));
                 EXPECT_EQ(Getoond(scherm->txtTeamNummer, scherm->txtTeamNaam), geldig ? "12 Vreemd" : "1 Eerste");
                 EXPECT_TRUE(Sluiten(scherm));
             }},
            {"leaguezoeken naar het leaguescherm",
             [&](const auto& anderProgramma) {
                 auto* scherm = Openen<frmLeagues>("frmLeagues");
                 EXPECT_EQ(Getoond(scherm->txtLeagueNummer, scherm->txtLeagueNaam), "4 Woensdag");
                 anderProgramma();
                 dialogen.berichten.clear();
                 VreemdKiezen(!geldig);
                 QTest::keyClick(scherm->txtLeagueNummer, Qt::Key_F3);
                 EXPECT_EQ(Meldingen(), melding("Leagues", "LeagueNummer"));
                 EXPECT_EQ(Getoond(scherm->txtLeagueNummer, scherm->txtLeagueNaam),
                           geldig ? "12 Vreemd" : "4 Woensdag");
                 EXPECT_TRUE(Sluiten(scherm));
             }},
            {"teamzoeken naar een baan van het baanschema",
             [&](const auto& anderProgramma) {
                 auto* scherm = Openen<frmBaanSchemas>("frmBaanSchemas");
                 ASSERT_EQ(scherm->Grid1->TextMatrix(1, 3), "0001 Eerste");
                 anderProgramma();
                 scherm->Grid1->SetRow(1);
                 scherm->Grid1->SetCol(4);
                 dialogen.berichten.clear();
                 VreemdKiezen(!geldig);
                 scherm->Grid1_DblClick();
                 EXPECT_EQ(Meldingen(), melding("Teams", "TeamNummer"));
                 EXPECT_EQ(scherm->Grid1->TextMatrix(1, 4).toStdString(), geldig ? "0012 Vreemd" : "");
                 EXPECT_EQ(scherm->DataGewijzigd(), geldig);
                 if (geldig)
                     dialogen.Antwoorden({A::Nee});  // the changed schedule is not saved
                 EXPECT_TRUE(Sluiten(scherm));
             }},
            {"werkleague kiezen",
             [&](const auto& anderProgramma) {
                 anderProgramma();
                 frmLeagueKeuze keuze(hoofd.get());
                 for (int rij = 1; rij < keuze.Grid1->Rows(); ++rij) {
                     if (keuze.Grid1->TextMatrix(rij, 1) == "Vreemd")
                         keuze.Grid1->SetRow(rij);
                 }
                 ASSERT_EQ(keuze.Grid1->TextMatrix(keuze.Grid1->Row(), 1), "Vreemd");
                 dialogen.berichten.clear();
                 keuze.cmdOpslaan_Click();
                 EXPECT_EQ(Meldingen(), melding("Leagues", "LeagueNummer"));
                 EXPECT_EQ(keuze.result(), geldig ? QDialog::Accepted : QDialog::Rejected);
                 EXPECT_EQ(Mod1::WerkLeagueNummer, geldig ? 12 : 4);
                 EXPECT_EQ(Mod1::WerkLeagueNaam.toStdString(), geldig ? "Vreemd" : "Woensdag");
             }},
        };
        for (const auto& pad : paden) {
            SCOPED_TRACE(testing::Message() << w.tekst.toStdString() << ", " << pad.naam);
            NummersVullen();
            dialogen.berichten.clear();
            // A search of the path before may have left no window active.
            QApplication::setActiveWindow(hoofd.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
            // What the database holds once the other program stored its rows: what the path leaves.
            std::vector<std::string> voor;
            pad.doen([&] {
                VreemdOpslaan(w.waarde);
                voor = DatabaseInhoud();
            });
            ASSERT_FALSE(voor.empty()) << "the other program stored nothing";
            const auto na = DatabaseInhoud();
            EXPECT_EQ(na, voor) << "voor:\n" << Regels(voor) << "na:\n" << Regels(na);
        }
    }
}
