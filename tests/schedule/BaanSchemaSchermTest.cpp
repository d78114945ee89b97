/*
 * Drives the lane-schedule form of league 4, season 2012, through its own widgets and slots, and
 * checks both the grid it shows and the BaanSchemas rows it saves. SetUp seeds three teams and
 * stored rounds 1, 2 and 4, beside rows of league 5 and of season 2011 that every save must leave
 * as they are. The helpers read the grid back as rows joined with bars, and the table as quoted
 * fields in a fixed order, so a test can compare a whole screen or a whole table at once. Dialogs
 * go through the fixture's dialogen object: queued answers and callbacks act for the user, and the
 * recorded messages are what the tests check. Later tests replace the league's rows with unusual
 * data: missing, duplicate or unusable round numbers, lane values that are no team, and lanes past
 * the centre's count.
 */
#include "admin/AdminOmgeving.h"

#include "admin/frmTeamZoeken.h"
#include "platform/Grid.h"
#include "results/frmUitslagen.h"
#include "schedule/Baanschema.h"
#include "schedule/frmBaanSchemas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <QTimer>

using Baanschema::KleurTotalen;
using Baanschema::KleurUitslagen;
using Baanschema::RegelKleurEven;
using Baanschema::RegelKleurOneven;

// League 4 of season 2012 on a centre of 4 lanes, with its teams and stored rounds 1, 2 and 4,
// beside the rounds of another league and of another season.
class BaanSchemaSchermTest : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        // Four lanes give the grid 7 columns: round, date, time and Baan 1 to 4. Lane 5 of round 1
        // is stored but gets no column, and the save test checks that it keeps '5'.
        Mod1::AantalBanen = 4;
        LeagueToevoegen(4, "Woensdag");
        // The league's time, 19:30, is what the calendar test expects to find in the empty time
        // cell of a new round after a date is chosen.
        Sql("UPDATE Leagues SET Tijd = '1899-12-30 19:30:00' WHERE LeagueNummer = 4");
        TeamToevoegen(7, "De Pinnen");
        TeamToevoegen(12, "De Ballen");
        TeamToevoegen(21, "Strike Out");
        // Round 1 fills five lanes: lane 2 holds empty text and lane 5 lies beyond the four lanes
        // shown.
        Ronde(4, 2012, 1, "2012-09-15 19:30:00", {"12", "", "7", "21", "5"});
        // Round 2's time is one second past midnight. It shows as 00:00, while round 4's exact
        // midnight shows no time at all. A save writes round 2 back with its second.
        Ronde(4, 2012, 2, "2012-09-22 00:00:01", {"7", "12"});
        // A lane value that is no team number gives a message at the load: see the tests at the end.
        Ronde(4, 2012, 4, "2012-09-29 00:00:00", {"99", ""});
        // The rows of league 5 and of season 2011 must come through every save of league 4's 2012
        // schedule unchanged. The 2011 row has no date.
        Ronde(5, 2012, 4, "2012-10-01 19:00:00", {"7"});
        Ronde(4, 2011, 9, QVariant(), {"7"});
        // With the main window shown and active, setFocus and hasFocus work in the focus and timer
        // tests.
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
    }

    void Ronde(int league, int seizoen, int ronde, const QVariant& datum, const QStringList& banen)
    {
        // Inserts one BaanSchemas row. B1 to B5 come from banen, and lanes past its end are bound
        // as NULL rather than as empty text, so {"7"} stores '7' and then four NULLs, while "" in
        // banen stores ''. Lanes B6 and up are left out of the insert.
        QVariantList waarden{league, seizoen, ronde, datum};
        for (int baan = 0; baan < 5; ++baan)
            waarden << (baan < banen.size() ? QVariant(banen[baan]) : QVariant());
        Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, Datum, B1, B2, B3, B4, B5) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            waarden);
    }

    // A single game row of league 4, 2012 is enough for a round and team to count as having stored
    // scores.
    void Uitslag(int ronde, int team) { Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game) VALUES (4, 2012, ?, ?, 1)", {ronde, team}); }
    // Totals without any game row. The marks test shows that this alone gives no mark, while the
    // team test shows that it still locks the lane.
    void Totaal(int ronde, int team) { Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer) VALUES (4, 2012, ?, ?)", {ronde, team}); }

    frmBaanSchemas* Schema() { return Openen<frmBaanSchemas>("frmBaanSchemas"); }

    // Returns the texts of every column of one grid row, with row 0 as the header.
    QStringList Rij(frmBaanSchemas* s, int rij) const
    {
        QStringList cellen;
        for (int kolom = 0; kolom < s->Grid1->Cols(); ++kolom)
            cellen << s->Grid1->TextMatrix(rij, kolom);
        return cellen;
    }

    // Each row's cells joined by '|', so an empty cell shows as two bars side by side, as in
    // "2|22-09-2012|00:00|0007 De Pinnen|0012 De Ballen||".
    Teksten AlleRijen(frmBaanSchemas* s) const
    {
        Teksten rijen;
        for (int rij = 0; rij < s->Grid1->Rows(); ++rij)
            rijen.push_back(Rij(s, rij).join('|').toStdString());
        return rijen;
    }

    // Every stored row, as a text per row, in a fixed order.
    Teksten Opgeslagen()
    {
        // quote() makes SQLite return each lane as a literal: text as '7', empty text as '' and
        // NULL as NULL, so the three kinds the schedule must keep apart stay visible. B28 is read
        // as the last lane. Datum is read plain and formatted below.
        auto rs = DE1::PrivaatOpenen(
            "SELECT LeagueNummer, Seizoen, Speelronde, Datum, quote(B1), quote(B2), quote(B3), quote(B4), quote(B5), "
            "quote(B28) FROM BaanSchemas ORDER BY LeagueNummer, Seizoen, Speelronde");
        Teksten rijen;
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            QStringList velden;
            for (int i = 0; i < rs->Kolommen().size(); ++i) {
                const QVariant v = rs->Veld(i);
                // Datetimes are written with their seconds, so a stored 00:00:01 stays distinct
                // from a shown 00:00. NULL fields are written as the word NULL.
                velden << (v.isNull() ? "NULL" : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString("yyyy-MM-dd HH:mm:ss") : v.toString());
            }
            rijen.push_back(velden.join(' ').toStdString());
        }
        return rijen;
    }

    // Moves the current cell only. QTest key clicks are sent straight to the grid widget, so tests
    // that type do not need the focus unless the form itself looks at it.
    void NaarCel(frmBaanSchemas* s, int rij, int kolom)
    {
        s->Grid1->SetRow(rij);
        s->Grid1->SetCol(kolom);
    }
};

TEST_F(BaanSchemaSchermTest, LadenToontDeRondesOpHunPlaatsMetDatumTijdEnTeams)
{
    frmBaanSchemas* s = Schema();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Mod1::BaanSchemasGeopend);
    // Round, date, time and the 4 lanes of the centre.
    EXPECT_EQ(s->Grid1->Cols(), 7);
    EXPECT_EQ(s->Grid1->FixedRows(), 1);
    // Round 3 has no stored row, yet it shows as an empty row between rounds 2 and 4. Round 4's
    // lane value 99 has no team row and shows as "0099 " with an empty name, and its midnight date
    // shows no time.
    EXPECT_EQ(AlleRijen(s), (Teksten{
                                "Speelronde|Datum|Tijd|Baan 1|Baan 2|Baan 3|Baan 4",
                                "1|15-09-2012|19:30|0012 De Ballen||0007 De Pinnen|0021 Strike Out",
                                "2|22-09-2012|00:00|0007 De Pinnen|0012 De Ballen||",
                                "3||||||",
                                "4|29-09-2012||0099 |||",
                            }));
    // Rows alternate colour over every column: odd rows take RegelKleurOneven and even rows take
    // RegelKleurEven.
    for (int kolom = 0; kolom < 7; ++kolom) {
        EXPECT_EQ(s->Grid1->CellBackColor(1, kolom), RegelKleurOneven);
        EXPECT_EQ(s->Grid1->CellBackColor(2, kolom), RegelKleurEven);
    }
    // The form opens on round 1's date cell.
    EXPECT_EQ(s->Grid1->Row(), 1);
    EXPECT_EQ(s->Grid1->Col(), 1);
    EXPECT_EQ(s->Grid1->ColWidth(2), 600);
    EXPECT_EQ(s->Grid1->ColWidth(5), 1800);
    EXPECT_EQ(s->cmdUpload->text(), "Naar banen");
    EXPECT_FALSE(s->frameStatus->isVisible());
    // The clean state.
    EXPECT_FALSE(s->cmdOpslaan->isEnabled());
    EXPECT_FALSE(s->cmdAnnuleren->isEnabled());
    EXPECT_TRUE(s->cmdNieuweSpeelronde->isEnabled());
    EXPECT_TRUE(s->cmdUploadHTML->isEnabled());
    EXPECT_TRUE(s->cmdAfdrukken->isEnabled());
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

// Every round keeps its number: the missing round 3 stays missing. Lane 5, which the centre of 4
// lanes does not show, keeps what it held.
TEST_F(BaanSchemaSchermTest, OpslaanHoudtElkeRondeOpZijnPlaatsEnLaatAndereLeaguesStaan)
{
    frmBaanSchemas* s = Schema();

    // Round 4's time cell. Its stored 00:00:00 shows as empty, so the typed 20:15 is the only text
    // it holds.
    NaarCel(s, 4, 2);
    QTest::keyClick(s->Grid1, Qt::Key_2);
    QTest::keyClick(s->Grid1, Qt::Key_0);
    QTest::keyClick(s->Grid1, Qt::Key_Colon);
    QTest::keyClick(s->Grid1, Qt::Key_1);
    QTest::keyClick(s->Grid1, Qt::Key_5);
    EXPECT_TRUE(s->DataGewijzigd());
    EXPECT_TRUE(s->cmdOpslaan->isEnabled());
    s->cmdOpslaan->click();

    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_FALSE(s->DataGewijzigd());
    // Only round 4 changes, to 20:15 on its own date. Round 2's 00:00:01 is written back to the
    // second. Round 2's NULL lanes 3 and 4 come back as '', because lanes on screen are stored as
    // text. Round 3 still gets no row, lane 5 keeps '5', and B28 stays NULL everywhere.
    EXPECT_EQ(Opgeslagen(), (Teksten{
                                "4 2011 9 NULL '7' NULL NULL NULL NULL NULL",
                                "4 2012 1 2012-09-15 19:30:00 '12' '' '7' '21' '5' NULL",
                                "4 2012 2 2012-09-22 00:00:01 '7' '12' '' '' NULL NULL",
                                "4 2012 4 2012-09-29 20:15:00 '99' '' '' '' NULL NULL",
                                "5 2012 4 2012-10-01 19:00:00 '7' NULL NULL NULL NULL NULL",
                            }));
}

TEST_F(BaanSchemaSchermTest, AlleRondesVerwijderdEnOpgeslagenVerwijdertDeOpgeslagenRondes)
{
    frmBaanSchemas* s = Schema();
    // Deleting row 1 four times removes all four rounds, the empty round 3 included, because each
    // deletion moves the next round up into row 1.
    for (int i = 0; i < 4; ++i) {
        NaarCel(s, 1, 1);
        s->mnuSpeelrondeVerwijderen_Click();
    }
    EXPECT_EQ(AlleRijen(s), Teksten{"Speelronde|Datum|Tijd|Baan 1|Baan 2|Baan 3|Baan 4"});
    s->cmdOpslaan_Click();
    // The league's 2012 rows are gone, while the rows of league 5 and of season 2011 remain.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM BaanSchemas WHERE LeagueNummer = 4 AND Seizoen = 2012").toInt(), 0);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM BaanSchemas").toInt(), 2);
}

TEST_F(BaanSchemaSchermTest, RondesMetScoresWordenNietVerschovenOfVerwijderd)
{
    // Stored scores in round 2 block inserting above or deleting rounds 1 and 2, and block
    // inserting below round 1, since each of these would renumber or remove round 2.
    Uitslag(2, 7);
    frmBaanSchemas* s = Schema();
    struct Geval {
        // The form's slot that each case calls, through a pointer to member.
        void (frmBaanSchemas::*handeling)();
        int rij;
        QString melding;  // empty: allowed
    };
    const QString invoegen = "Kan geen speelronde invoegen. Er zijn scores opgeslagen bij deze of latere speelrondes. | "
                             "Fout bij speelronde invoegen.";
    const Geval gevallen[] = {
        {&frmBaanSchemas::mnuBovenSpeelronde_Click, 2, invoegen},
        {&frmBaanSchemas::mnuBovenSpeelronde_Click, 1, invoegen},
        {&frmBaanSchemas::mnuOnderSpeelronde_Click, 1,
         "Kan geen speelronde invoegen. Er zijn scores opgeslagen na deze speelronde. | Fout bij speelronde invoegen."},
        {&frmBaanSchemas::mnuSpeelrondeVerwijderen_Click, 2,
         "Kan speelronde niet verwijderen. Er zijn scores opgeslagen bij deze of latere speelrondes. | "
         "Fout bij speelronde verwijderen."},
        {&frmBaanSchemas::mnuSpeelrondeVerwijderen_Click, 1,
         "Kan speelronde niet verwijderen. Er zijn scores opgeslagen bij deze of latere speelrondes. | "
         "Fout bij speelronde verwijderen."},
    };
    // A refused action must leave the grid and the changed flag exactly as they were.
    const Teksten voor = AlleRijen(s);
    for (const Geval& g : gevallen) {
        dialogen.berichten.clear();
        NaarCel(s, g.rij, 4);
        (s->*g.handeling)();
        EXPECT_EQ(Meldingen(), Teksten{g.melding.toStdString()});
        // Refusals come with a warning icon.
        EXPECT_EQ(dialogen.Meldingen().value(0).icoon, Dialogen::Icoon::Waarschuwing);
        EXPECT_EQ(AlleRijen(s), voor);
        EXPECT_FALSE(s->DataGewijzigd());
    }

    // Below round 2 and the round after it are free.
    dialogen.berichten.clear();
    // Inserting below round 2 touches only the rounds after it. A new empty round 3 appears and
    // the old rounds 3 and 4 become 4 and 5, so there are six rows with the header, and the cursor
    // stays on round 2's date cell.
    NaarCel(s, 2, 4);
    s->mnuOnderSpeelronde_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_EQ(s->Grid1->Rows(), 6);
    EXPECT_EQ(Rij(s, 3), (QStringList{"3", "", "", "", "", "", ""}));
    EXPECT_EQ(Rij(s, 4)[0], "4");
    EXPECT_EQ(s->Grid1->Row(), 2);
    EXPECT_EQ(s->Grid1->Col(), 1);
    // Deleting the last round, 5, leaves five rows and moves the cursor up to the new last row, 4.
    NaarCel(s, 5, 1);
    s->mnuSpeelrondeVerwijderen_Click();
    EXPECT_EQ(s->Grid1->Rows(), 5);
    EXPECT_EQ(s->Grid1->Row(), 4);
    EXPECT_TRUE(s->DataGewijzigd());
}

TEST_F(BaanSchemaSchermTest, RondeBovenInvoegenSchuiftDeRondesOpEnHoudtDeSelectie)
{
    frmBaanSchemas* s = Schema();
    // Inserting above round 1 while on its lane 1: a new empty round 1 takes row 1 and the old
    // round 1 moves to row 2 with team 12 on lane 1. The old round 3 becomes round 4, the cursor
    // follows the moved round to row 2, column 3, and row 2 takes the even colour.
    NaarCel(s, 1, 3);
    s->mnuBovenSpeelronde_Click();
    EXPECT_EQ(Rij(s, 1), (QStringList{"1", "", "", "", "", "", ""}));
    EXPECT_EQ(Rij(s, 2)[3], "0012 De Ballen");
    EXPECT_EQ(Rij(s, 4)[0], "4");
    EXPECT_EQ(s->Grid1->Row(), 2);
    EXPECT_EQ(s->Grid1->Col(), 3);
    EXPECT_EQ(s->Grid1->CellBackColor(2, 0), RegelKleurEven);
}

TEST_F(BaanSchemaSchermTest, TijdcelVolgtDeToetscodes)
{
    frmBaanSchemas* s = Schema();
    // The time cell of round 1.
    NaarCel(s, 1, 2);
    s->Grid1->setFocus();
    QTest::keyClick(s->Grid1, Qt::Key_Backspace);
    EXPECT_EQ(s->Grid1->Text(), "");
    // The cell goes by key codes, Shift ones included. Of the keys 1 9 ; 3 Shift+: Shift+) A it
    // ends as 19:30, so a key that does not fit a time adds nothing.
    QTest::keyClick(s->Grid1, Qt::Key_1);
    QTest::keyClick(s->Grid1, Qt::Key_9);
    QTest::keyClick(s->Grid1, Qt::Key_Semicolon);
    QTest::keyClick(s->Grid1, Qt::Key_3);
    QTest::keyClick(s->Grid1, Qt::Key_Colon, Qt::ShiftModifier);
    QTest::keyClick(s->Grid1, Qt::Key_ParenRight, Qt::ShiftModifier);  // Shift with the 0 key
    QTest::keyClick(s->Grid1, Qt::Key_A);
    EXPECT_EQ(s->Grid1->Text(), "19:30");

    // Keys on other cells type nothing; Delete empties the time cell.
    NaarCel(s, 1, 1);
    // The date cell takes no typing: 5 leaves 15-09-2012 as it was. Dates come from the calendar.
    QTest::keyClick(s->Grid1, Qt::Key_5);
    EXPECT_EQ(s->Grid1->Text(), "15-09-2012");
    NaarCel(s, 1, 2);
    QTest::keyClick(s->Grid1, Qt::Key_Delete);
    EXPECT_EQ(s->Grid1->Text(), "");
    EXPECT_EQ(s->Grid1->TextMatrix(1, 1), "15-09-2012");
}

TEST_F(BaanSchemaSchermTest, OngeldigeTijdBrengtDeGebruikerTerugOfHoudtDeFocus)
{
    frmBaanSchemas* s = Schema();
    NaarCel(s, 2, 2);
    s->Grid1->setFocus();
    QTest::keyClick(s->Grid1, Qt::Key_Delete);
    // 7:5 typed into round 2's time cell is filled out to 07:05 when the cursor leaves it, with no
    // message.
    for (Qt::Key toets : {Qt::Key_7, Qt::Key_Colon, Qt::Key_5})
        QTest::keyClick(s->Grid1, toets);
    QTest::keyClick(s->Grid1, Qt::Key_Right);
    EXPECT_EQ(s->Grid1->TextMatrix(2, 2), "07:05");
    EXPECT_TRUE(dialogen.berichten.isEmpty());

    NaarCel(s, 1, 2);
    QTest::keyClick(s->Grid1, Qt::Key_Delete);
    // 25:00 is no valid time. Leaving the cell gives a message and the cursor does reach row 2,
    // but a 200 ms timer is started to send it back.
    for (Qt::Key toets : {Qt::Key_2, Qt::Key_5, Qt::Key_Colon, Qt::Key_0, Qt::Key_0})
        QTest::keyClick(s->Grid1, toets);
    QTest::keyClick(s->Grid1, Qt::Key_Down);
    EXPECT_EQ(Meldingen(), Teksten{"Geen geldige tijd ingevoerd. | Ongeldige data"});
    EXPECT_EQ(s->Grid1->Row(), 2);
    EXPECT_TRUE(s->tmrTerugNaarVorigeCell->isActive());
    EXPECT_EQ(s->tmrTerugNaarVorigeCell->interval(), 200);

    // The main window must be active before focus changes take effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    s->cmdNieuweSpeelronde->setFocus();
    ASSERT_FALSE(s->Grid1->hasFocus());
    // The timer slot is called directly instead of waiting. It stops the timer, gives the grid the
    // focus and puts the cursor back on the invalid cell, whose text is kept.
    s->tmrTerugNaarVorigeCell_Timer();
    EXPECT_FALSE(s->tmrTerugNaarVorigeCell->isActive());
    EXPECT_TRUE(s->Grid1->hasFocus());
    EXPECT_EQ(s->Grid1->Row(), 1);
    EXPECT_EQ(s->Grid1->Col(), 2);
    EXPECT_EQ(s->Grid1->Text(), "25:00");

    // A click on a button of the form: the message again, the focus stays and the button does nothing.
    dialogen.berichten.clear();
    // The row count shows that the new-round button had no effect.
    const int rijen = s->Grid1->Rows();
    QTest::mouseClick(s->cmdNieuweSpeelronde, Qt::LeftButton);
    EXPECT_EQ(Meldingen(), Teksten{"Geen geldige tijd ingevoerd. | Ongeldige data"});
    EXPECT_TRUE(s->Grid1->hasFocus());
    EXPECT_EQ(s->Grid1->Rows(), rijen);
}

TEST_F(BaanSchemaSchermTest, TeamViaDeZoekdialoogEnEenTeamDatAlInDeRondeSpeelt)
{
    frmBaanSchemas* s = Schema();
    // kies queues one callback for the next dialog. It checks that the search was opened for this
    // schedule, then selects the grid row whose column 1 holds the team number and confirms it, as
    // a user would.
    const auto kies = [this](int team) {
        dialogen.BijDialoog([team](QDialog& d) {
            auto& zoeken = dynamic_cast<frmTeamZoeken&>(d);
            EXPECT_EQ(zoeken.TargetFormulier, "frmBaanSchemas");
            for (int rij = 1; rij < zoeken.Grid1->Rows(); ++rij) {
                if (zoeken.Grid1->TextMatrix(rij, 1).toInt() == team) {
                    zoeken.Grid1->SetRow(rij);
                    zoeken.cmdOpslaan_Click();
                }
            }
            return int(QDialog::Accepted);
        });
    };

    // Team 12 already plays on lane 1 of round 1.
    NaarCel(s, 1, 4);
    kies(12);
    // A double-click on a lane cell opens the team search. Team 12 already plays on lane 1 of
    // round 1, so it is refused with an information message and the lane stays empty, yet the form
    // still counts as changed.
    s->Grid1_DblClick();
    EXPECT_EQ(Meldingen(), Teksten{"Team 0012 De Ballen bestaat al in deze speelronde. | Fout"});
    EXPECT_EQ(dialogen.Meldingen().value(0).icoon, Dialogen::Icoon::Informatie);
    EXPECT_EQ(s->Grid1->TextMatrix(1, 4), "");
    EXPECT_TRUE(s->DataGewijzigd());

    // In round 3 it is free.
    dialogen.berichten.clear();
    NaarCel(s, 3, 4);
    kies(12);
    s->Grid1_DblClick();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    // The accepted team shows as its four-digit number and name, and the cursor stays on the cell.
    EXPECT_EQ(s->Grid1->TextMatrix(3, 4), "0012 De Ballen");
    EXPECT_EQ(s->Grid1->Row(), 3);
    EXPECT_EQ(s->Grid1->Col(), 4);

    // A team with stored scores in the round is neither replaced nor removed.
    Totaal(2, 7);
    // Round 2's lane 1 holds team 7, which has totals only. The search dialog still opens a second
    // time, as dialoogNamen shows, but both the double-click and the key leave team 7 on the lane,
    // each with its own error in that order.
    NaarCel(s, 2, 3);
    s->Grid1_DblClick();
    int enter = 46;
    s->Grid1_KeyUp(enter, 0);
    EXPECT_EQ(Meldingen(), (Teksten{"Kan team niet wijzigen. Er zijn al scores opgeslagen. | Fout bij wijzigen team.",
                                    "Kan team niet verwijderen. Er zijn al scores opgeslagen. | Fout bij verwijderen team."}));
    EXPECT_EQ(s->Grid1->TextMatrix(2, 3), "0007 De Pinnen");
    EXPECT_EQ(dialogen.dialoogNamen, (QStringList{"frmTeamZoeken", "frmTeamZoeken"}));
}

TEST_F(BaanSchemaSchermTest, MarkeringenVanUitslagenEnTotalen)
{
    Uitslag(1, 12);
    Totaal(1, 12);
    Uitslag(1, 7);
    Totaal(1, 21);  // totals without game rows: no mark
    frmBaanSchemas* s = Schema();
    // Team 12 on lane 1 has game and total rows and gets KleurTotalen. Lane 2 is empty. Team 7 on
    // lane 3 has game rows only and gets KleurUitslagen. Team 21 on lane 4 has totals only and
    // keeps the row colour.
    EXPECT_EQ(s->Grid1->CellBackColor(1, 3), KleurTotalen);
    EXPECT_FALSE(s->Grid1->CellBackColor(1, 4) == KleurUitslagen);
    EXPECT_EQ(s->Grid1->CellBackColor(1, 5), KleurUitslagen);
    EXPECT_EQ(s->Grid1->CellBackColor(1, 6), RegelKleurOneven);

    // An edit that recolours the rows keeps the marks.
    NaarCel(s, 1, 1);
    // A new round recolours the rows, yet the marks are kept.
    s->cmdNieuweSpeelronde_Click();
    EXPECT_EQ(s->Grid1->CellBackColor(1, 3), KleurTotalen);
    EXPECT_EQ(s->Grid1->CellBackColor(1, 5), KleurUitslagen);

    // One round, the current cell kept; rows lost give the row colour back.
    Sql("DELETE FROM Uitslagen WHERE TeamNummer = 7");
    Uitslag(2, 12);
    NaarCel(s, 3, 4);
    // UitslagenMarkeren(1) refreshes round 1 alone: team 7 lost its game rows, so lane 3 goes back
    // to the odd colour. Round 9 lies past the grid. Round 2's new game row is not shown yet,
    // because round 2 was not refreshed.
    s->UitslagenMarkeren(1);
    s->UitslagenMarkeren(9);
    EXPECT_EQ(s->Grid1->CellBackColor(1, 5), RegelKleurOneven);
    EXPECT_EQ(s->Grid1->CellBackColor(2, 4), RegelKleurEven);
    EXPECT_EQ(s->Grid1->Row(), 3);
    EXPECT_EQ(s->Grid1->Col(), 4);

    // mnuMarkeren refreshes every round, now marking team 12 in round 2, and keeps the cursor
    // where it was.
    s->mnuMarkeren_Click();
    EXPECT_EQ(s->Grid1->CellBackColor(2, 4), KleurUitslagen);
    EXPECT_EQ(s->Grid1->Row(), 3);
}

TEST_F(BaanSchemaSchermTest, MisluktOpslaanLaatHetSchemaEnDeWijzigingenStaan)
{
    frmBaanSchemas* s = Schema();
    const Teksten voor = Opgeslagen();
    // The trigger makes SQLite refuse any insert of round 4, so the save fails partway through the
    // league's rows.
    Sql("CREATE TRIGGER weiger BEFORE INSERT ON BaanSchemas WHEN NEW.Speelronde = 4 "
        "BEGIN SELECT RAISE(ABORT, 'ronde 4 geweigerd'); END");
    // Round 1's lane 4. The key-up below empties it, as the closing test shows when its save goes
    // through.
    NaarCel(s, 1, 6);
    int delete_ = 46;
    s->Grid1_KeyUp(delete_, 0);
    const Teksten scherm = AlleRijen(s);

    s->cmdOpslaan_Click();
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_TRUE(dialogen.Meldingen()[0].tekst.startsWith("De volgende fout is opgetreden: ronde 4 geweigerd"));
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
    // Nothing reaches the table: round 1's emptied lane 4 is not stored either. The screen keeps
    // the edit and the form stays changed.
    EXPECT_EQ(Opgeslagen(), voor);
    EXPECT_EQ(AlleRijen(s), scherm);
    EXPECT_TRUE(s->DataGewijzigd());
    EXPECT_FALSE(s->frameStatus->isVisible());

    // Closing with "Ja" and a save that fails keeps the form and its edits.
    dialogen.berichten.clear();
    // Answering Ja to the save question at closing runs the failing save again. The question and
    // the error make two messages, and the form stays open with its open flag set.
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    EXPECT_FALSE(Sluiten(s));
    EXPECT_EQ(dialogen.berichten.size(), 2);
    EXPECT_EQ(AlleRijen(s), scherm);
    EXPECT_TRUE(Mod1::BaanSchemasGeopend);
}

TEST_F(BaanSchemaSchermTest, SluitenVraagtOmOpTeSlaan)
{
    frmBaanSchemas* s = Schema();
    NaarCel(s, 1, 6);
    int delete_ = 46;
    s->Grid1_KeyUp(delete_, 0);
    // Nee closes without saving: lane 4 of round 1 keeps '21' in the table and the open flag is
    // cleared.
    dialogen.Antwoorden({Dialogen::Antwoord::Nee});
    EXPECT_TRUE(Sluiten(s));
    EXPECT_EQ(dialogen.berichten.value(0).tekst, "Wilt u de wijzigingen in het baanschema opslaan?");
    EXPECT_EQ(dialogen.berichten.value(0).titel, "Baanschema gewijzigd.");
    EXPECT_EQ(Waarde("SELECT B4 FROM BaanSchemas WHERE LeagueNummer = 4 AND Seizoen = 2012 AND Speelronde = 1"), "21");
    EXPECT_FALSE(Mod1::BaanSchemasGeopend);

    // Opened again, the same edit with Ja is saved before closing, leaving empty text in B4.
    s = Schema();
    NaarCel(s, 1, 6);
    s->Grid1_KeyUp(delete_, 0);
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    EXPECT_TRUE(Sluiten(s));
    EXPECT_EQ(Waarde("SELECT B4 FROM BaanSchemas WHERE LeagueNummer = 4 AND Seizoen = 2012 AND Speelronde = 1"), "");
}

TEST_F(BaanSchemaSchermTest, KalenderOverDeDatumcelVultDatumEnDeTijdVanDeLeague)
{
    frmBaanSchemas* s = Schema();
    // A new round lands in row 5 after round 4, with the cursor on its date cell. A double-click
    // there shows the calendar within the grid's height.
    s->cmdNieuweSpeelronde_Click();
    EXPECT_EQ(s->Grid1->Row(), 5);
    EXPECT_EQ(s->Grid1->Col(), 1);
    s->Grid1_DblClick();
    EXPECT_TRUE(s->MonthView1->isVisible());
    EXPECT_LE(s->MonthView1->geometry().bottom(), s->Grid1->height());
    s->MonthView1->setSelectedDate(QDate(2012, 10, 6));
    // The chosen date fills the cell as dd-MM-yyyy, and the empty time cell takes the league's
    // 19:30. The cursor then moves on to the time cell.
    s->MonthView1_DblClick();
    EXPECT_FALSE(s->MonthView1->isVisible());
    EXPECT_EQ(Rij(s, 5).mid(0, 3), (QStringList{"5", "06-10-2012", "19:30"}));
    EXPECT_EQ(s->Grid1->Col(), 2);

    // A time already in the cell stays.
    NaarCel(s, 1, 1);
    s->Grid1_DblClick();
    // The calendar opens on the date already in the cell.
    EXPECT_EQ(s->MonthView1->selectedDate(), QDate(2012, 9, 15));
    s->MonthView1->setSelectedDate(QDate(2012, 9, 16));
    s->MonthView1_DblClick();
    EXPECT_EQ(Rij(s, 1).mid(1, 2), (QStringList{"16-09-2012", "19:30"}));
}

TEST_F(BaanSchemaSchermTest, LegeLeagueBouwtDeKopBijDeEersteRonde)
{
    Sql("DELETE FROM BaanSchemas");
    frmBaanSchemas* s = Schema();
    // With no rows at all the grid has not even a header. Inserting above therefore does nothing
    // and leaves the form unchanged, while adding at the bottom builds the header and round 1.
    EXPECT_EQ(s->Grid1->Rows(), 0);
    EXPECT_FALSE(s->cmdUitslagen->isEnabled());
    s->mnuBovenSpeelronde_Click();
    EXPECT_EQ(s->Grid1->Rows(), 0);
    EXPECT_FALSE(s->DataGewijzigd());
    s->mnuSpeelrondeOnderaan_Click();
    EXPECT_EQ(AlleRijen(s), (Teksten{"Speelronde|Datum|Tijd|Baan 1|Baan 2|Baan 3|Baan 4", "1||||||"}));
    EXPECT_EQ(s->Grid1->Row(), 1);
    EXPECT_EQ(s->Grid1->Col(), 1);
    EXPECT_TRUE(s->DataGewijzigd());
}

TEST_F(BaanSchemaSchermTest, KnoppenVolgenDeHuidigeCel)
{
    frmBaanSchemas* s = Schema();
    // On the round column the selection spans the whole row to column 6, and the lists print for
    // the whole round. Results need a lane cell.
    NaarCel(s, 1, 0);
    EXPECT_TRUE(s->cmdInvulLijsten->isEnabled());
    EXPECT_EQ(s->cmdInvulLijsten->text(), "Invullijsten afdrukken");
    EXPECT_TRUE(s->cmdUpload->isEnabled());
    EXPECT_FALSE(s->cmdUitslagen->isEnabled());
    EXPECT_EQ(s->Grid1->ColSel(), 6);
    NaarCel(s, 1, 3);
    EXPECT_EQ(s->cmdInvulLijsten->text(), "Invullijst afdrukken");
    // A lane with a team allows results and the empty lane 2 does not. The time column allows
    // neither lists nor upload.
    EXPECT_TRUE(s->cmdUitslagen->isEnabled());
    NaarCel(s, 1, 4);
    EXPECT_FALSE(s->cmdUitslagen->isEnabled());
    NaarCel(s, 1, 2);
    EXPECT_FALSE(s->cmdInvulLijsten->isEnabled());
    EXPECT_FALSE(s->cmdUpload->isEnabled());

    // Called directly on the time cell, whose button is disabled: it reports that there is no team
    // on this lane.
    s->cmdUitslagen_Click();
    EXPECT_EQ(Meldingen(), Teksten{"Geen team op deze baan. | Geen uitslagen beschikbaar."});

    // The right button opens the options on the grid.
    QTest::mouseClick(s->Grid1->viewport(), Qt::RightButton, {}, QPoint(10, 30));
    // The menu is closed again so that no popup stays open.
    EXPECT_TRUE(s->mnuOpties->isVisible());
    s->mnuOpties->close();
}

// The round column prints every lane of the round with a team, a lane cell that lane alone;
// afterwards lane 1's cell, or the printed lane's, is the current cell.
TEST_F(BaanSchemaSchermTest, InvullijstenVanDeRondeOfVanEenBaan)
{
    frmBaanSchemas* s = Schema();
    // Counts the pages of a written PDF by its "/Type /Page" objects; the lookahead leaves out the
    // "/Pages" tree node. Gives -1 when the file cannot be opened.
    const auto paginas = [this](const QString& pad) {
        QFile bestand(pad);
        return bestand.open(QIODevice::ReadOnly)
                   ? int(QString::fromLatin1(bestand.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)")))
                   : -1;
    };
    const QString ronde = map.filePath("ronde.pdf");
    const QString baan = map.filePath("baan.pdf");
    // The two paths are queued for the two prints, in that order.
    dialogen.PdfBestanden({ronde, baan});

    NaarCel(s, 1, 0);
    QTest::mouseClick(s->cmdInvulLijsten, Qt::LeftButton);
    EXPECT_EQ(paginas(ronde), 3);  // lanes 1, 3 and 4; lane 2 is empty
    EXPECT_EQ(s->Grid1->Row(), 1);
    EXPECT_EQ(s->Grid1->Col(), 3);
    EXPECT_EQ(s->cmdInvulLijsten->text(), "Invullijst afdrukken");

    NaarCel(s, 1, 5);
    QTest::mouseClick(s->cmdInvulLijsten, Qt::LeftButton);
    EXPECT_EQ(paginas(baan), 1);
    EXPECT_EQ(s->Grid1->Col(), 5);
    // Drawing is switched on again after printing.
    EXPECT_TRUE(s->Grid1->Redraw());
    EXPECT_EQ(dialogen.berichten.value(0).titel, "Invullijsten afdrukken");
    EXPECT_EQ(dialogen.berichten.value(1).titel, "Invullijst afdrukken");
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
}

TEST_F(BaanSchemaSchermTest, UploadHtmlEnAfdrukkenOpenenDeBaanschemaDialoog)
{
    frmBaanSchemas* s = Schema();
    QStringList gezien;
    // Records each dialog's title, the text of its upload button and whether its preview button
    // shows, then rejects the dialog so nothing is uploaded or printed.
    const auto bekijken = [&](QDialog& dialoog) {
        auto* upload = dialoog.findChild<QPushButton*>("cmdUpload");
        auto* voorbeeld = dialoog.findChild<QPushButton*>("cmdVoorbeeld");
        gezien << dialoog.windowTitle() + " | " + upload->text() + " | " + (voorbeeld->isHidden() ? "-" : "Voorbeeld");
        return int(QDialog::Rejected);
    };
    // One callback for each expected dialog.
    dialogen.BijDialoog(bekijken);
    dialogen.BijDialoog(bekijken);
    ASSERT_TRUE(s->cmdUploadHTML->isEnabled());
    QTest::mouseClick(s->cmdUploadHTML, Qt::LeftButton);
    ASSERT_TRUE(s->cmdAfdrukken->isEnabled());
    QTest::mouseClick(s->cmdAfdrukken, Qt::LeftButton);
    EXPECT_EQ(gezien, (QStringList{"Upload baanschema | Upload | Voorbeeld", "Baanschema afdrukken | Afdrukken | -"}));
}

// Rounds stored as 1, 2 and 4 show in their places, round 3 empty between them: every row opens
// the match of its own stored round.
TEST_F(BaanSchemaSchermTest, UitslagenOpentDeWedstrijdVanDeOpgeslagenRonde)
{
    frmBaanSchemas* s = Schema();
    // Round 2's lane 2 holds team 12, which opens as the right team of that round's match.
    NaarCel(s, 2, 4);
    s->cmdUitslagen_Click();
    auto* uitslagen = OpenScherm<frmUitslagen>("frmUitslagen");
    ASSERT_NE(uitslagen, nullptr);
    EXPECT_EQ(uitslagen->cmbSpeelronde->currentText(), "002 22-09-2012 00:00");
    EXPECT_EQ(uitslagen->lblTeamRechts->text(), "0012 De Ballen");

    // Team 12 is put on round 4's lane 1 behind the form's back. Annuleren reloads the schedule,
    // so row 4 then offers that team.
    Sql("UPDATE BaanSchemas SET B1 = '12' WHERE LeagueNummer = 4 AND Speelronde = 4");
    s->cmdAnnuleren_Click();
    NaarCel(s, 4, 3);
    s->cmdUitslagen_Click();
    EXPECT_EQ(uitslagen->cmbSpeelronde->currentText(), "004 29-09-2012 00:00");
    EXPECT_EQ(uitslagen->lblTeamLinks->text(), "0012 De Ballen");
    // The results form that was already open is reused and brought to the front.
    EXPECT_EQ(hoofd->MdiArea()->activeSubWindow()->widget(), uitslagen);
    EXPECT_EQ(Meldingen(), Teksten{});

    // The missing round's row has no team to open.
    NaarCel(s, 3, 3);
    s->cmdUitslagen_Click();
    EXPECT_EQ(Meldingen(), Teksten{"Geen team op deze baan. | Geen uitslagen beschikbaar."});
}

// Rows no screen writes, as an older database or another tool may hold them: the schedule shows
// every round in its place without them, says once what it left out, and after two saves holds
// the same rounds with the same dates and lanes; other leagues and seasons keep their rows.
TEST_F(BaanSchemaSchermTest, VreemdeRondesWordenGemeldEnNaOpslaanHoudtElkeRondeZijnNummer)
{
    const struct {
        QVariant ronde;
        QString regel;
        bool voorRonde4;  // the rows come in the order of their round, numbers before texts
    } gevallen[] = {
        {0, "Speelronde \"0\" is geen speelronde.", true},
        {-3, "Speelronde \"-3\" is geen speelronde.", true},
        {QVariant(), "Speelronde \"\" is geen speelronde.", true},
        {1000, "Speelronde \"1000\" is geen speelronde.", false},
        {2.5, "Speelronde \"2.5\" is geen speelronde.", true},
        {"twee", "Speelronde \"twee\" is geen speelronde.", false},
        {2, "Speelronde 2 staat er dubbel in.", true},
    };
    // The screen shows the league's rounds 1, 2 and 4 in their places. The extra row is left out,
    // and the lane value "x" shows as an empty lane 2 of round 4.
    const Teksten scherm{
        "Speelronde|Datum|Tijd|Baan 1|Baan 2|Baan 3|Baan 4",
        "1|15-09-2012|19:30|0012 De Ballen||0007 De Pinnen|0021 Strike Out",
        "2|22-09-2012|00:00|0007 De Pinnen|0012 De Ballen||",
        "3||||||",
        "4|29-09-2012||0099 |||",
    };
    // After the saves the extra row is gone and round 4's lane 2 holds ''. The rows of the other
    // league and season are kept.
    const Teksten opgeslagen{
        "4 2011 9 NULL '7' NULL NULL NULL NULL NULL",
        "4 2012 1 2012-09-15 19:30:00 '12' '' '7' '21' '5' NULL",
        "4 2012 2 2012-09-22 00:00:01 '7' '12' '' '' NULL NULL",
        "4 2012 4 2012-09-29 00:00:00 '99' '' '' '' NULL NULL",
        "5 2012 4 2012-10-01 19:00:00 '7' NULL NULL NULL NULL NULL",
    };
    const QString lane = "Speelronde 4, baan 2: \"x\" is geen teamnummer.";
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.regel.toStdString());
        Sql("DELETE FROM BaanSchemas WHERE LeagueNummer = 4 AND Seizoen = 2012");
        Ronde(4, 2012, 1, "2012-09-15 19:30:00", {"12", "", "7", "21", "5"});
        Ronde(4, 2012, 2, "2012-09-22 00:00:01", {"7", "12"});
        Ronde(4, 2012, 4, "2012-09-29 00:00:00", {"99", "x"});
        // One more row of the league, with the case's round value, team 21 on lane 1 and its own
        // date. For the duplicate case it is a second round 2.
        Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, Datum, B1) VALUES (4, 2012, ?, "
            "'2012-12-24 10:00:00', '21')",
            {geval.ronde});
        dialogen.berichten.clear();

        frmBaanSchemas* s = Schema();
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        // Both problems come in one message. Its lines follow the order of the rows, so a round
        // value that sorts before 4 puts its line first.
        const QStringList regels = geval.voorRonde4 ? QStringList{geval.regel, lane} : QStringList{lane, geval.regel};
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, "Het baanschema bevat gegevens die niet kunnen worden getoond:\n" +
                                                     regels.join('\n') +
                                                     "\nBij het opslaan van het baanschema worden deze gegevens "
                                                     "verwijderd.");
        EXPECT_EQ(dialogen.Meldingen()[0].titel, "Baanschema");
        EXPECT_EQ(AlleRijen(s), scherm);

        // Saving and reloading twice must give the same screen and no further message, so nothing
        // the save writes is reported by the next load.
        for (int keer = 0; keer < 2; ++keer) {
            s->cmdOpslaan_Click();
            s->SchermBijwerken();
            EXPECT_EQ(AlleRijen(s), scherm);
        }
        EXPECT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(Opgeslagen(), opgeslagen);
        ASSERT_TRUE(Sluiten(s));
    }
}

// A lane value that is no team number shows as an empty lane and is named; it is never wrapped
// or rounded into another team.
TEST_F(BaanSchemaSchermTest, BaanwaardeDieGeenTeamnummerIsBlijftLeegEnWordtGenoemd)
{
    const std::pair<QVariant, QString> gevallen[] = {
        {qint64(3000000000), "3000000000"}, {99999, "99999"}, {-5, "-5"}, {"3,6", "3,6"}, {1e300, "1.0e+300"},
    };
    // Each value goes into lane 2: one too large for an int, one past four digits, a negative one,
    // text with a comma and a double in exponent form. Each is named with its text as read, and
    // shows as empty.
    for (const auto& [waarde, tekst] : gevallen) {
        SCOPED_TRACE(tekst.toStdString());
        Sql("DELETE FROM BaanSchemas WHERE LeagueNummer = 4 AND Seizoen = 2012");
        // Lane 3 is bound as the number 7 and still shows as team 7.
        Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, Datum, B1, B2, B3) "
            "VALUES (4, 2012, 1, '2012-09-15 19:30:00', '12', ?, 7)",
            {waarde});
        dialogen.berichten.clear();
        frmBaanSchemas* s = Schema();
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst,
                  "Het baanschema bevat gegevens die niet kunnen worden getoond:\nSpeelronde 1, baan 2: \"" + tekst +
                      "\" is geen teamnummer.\nBij het opslaan van het baanschema worden deze gegevens verwijderd.");
        EXPECT_EQ(Rij(s, 1).join('|'), "1|15-09-2012|19:30|0012 De Ballen||0007 De Pinnen|");
        s->cmdOpslaan_Click();
        // The save writes the unusable lane 2 as ''.
        EXPECT_EQ(Opgeslagen()[1], "4 2012 1 2012-09-15 19:30:00 '12' '' '7' '' NULL NULL");
        ASSERT_TRUE(Sluiten(s));
    }
}

namespace {

// The stored rows of league 4 in 2012, each as its round and the quoted fields, in their order.
Teksten Dump(const QStringList& velden)
{
    // Quotes the round as well as every field, so that NULL, '' and text stay apart. Rows are
    // ordered by round and then by rowid, so rows with the same round keep their insertion order.
    QStringList gequoot;
    for (const QString& veld : velden)
        gequoot << "quote(" + veld + ")";
    auto rs = DE1::PrivaatOpenen("SELECT quote(Speelronde), " + gequoot.join(", ") +
                                 " FROM BaanSchemas WHERE LeagueNummer = 4 AND Seizoen = 2012 "
                                 "ORDER BY Speelronde, rowid");
    Teksten rijen;
    for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
        QStringList waarden;
        for (int i = 0; i < rs->Kolommen().size(); ++i)
            waarden << rs->Veld(i).toString();
        rijen.push_back(waarden.join(' ').toStdString());
    }
    return rijen;
}

}  // namespace

// A centre of 12 lanes whose rounds also hold teams on lanes 13 to 16: a new round and "Opslaan"
// write lanes 13 to 28 of every stored round back as they were; the new round has empty ones.
TEST_F(BaanSchemaSchermTest, BanenDieHetSchermNietToontBlijvenBijOpslaanZoalsZeWaren)
{
    // Twelve lanes give 3 + 12 = 15 columns. Lanes 13 to 28 have no column.
    Mod1::AantalBanen = 12;
    Sql("DELETE FROM BaanSchemas WHERE LeagueNummer = 4 AND Seizoen = 2012");
    Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, Datum, B1, B12, B13, B14, B15, B16) "
        "VALUES (4, 2012, 1, '2012-09-15 19:30:00', '12', '7', '21', 14, NULL, '3,6')");
    Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, Datum, B1, B12, B13, B16, B28) "
        "VALUES (4, 2012, 2, '2012-09-22 19:30:00', '7', '', '12', '', '99')");
    const QStringList velden{"B1", "B12", "B13", "B14", "B15", "B16", "B17", "B28"};
    const Teksten voor = Dump(velden);

    frmBaanSchemas* s = Schema();
    EXPECT_EQ(s->Grid1->Cols(), 15);
    QTest::mouseClick(s->cmdNieuweSpeelronde, Qt::LeftButton);
    QTest::mouseClick(s->cmdOpslaan, Qt::LeftButton);
    EXPECT_FALSE(s->DataGewijzigd());
    EXPECT_TRUE(dialogen.berichten.isEmpty());

    const Teksten na = Dump(velden);
    // The stored rounds come back field for field as before, NULL and '' alike. The new round 3
    // gets '' in every lane, the unseen B13 to B28 included.
    EXPECT_EQ(na, (Teksten{
                      "1 '12' '7' '21' '14' NULL '3,6' NULL NULL",
                      "2 '7' '' '12' NULL NULL '' NULL '99'",
                      "3 '' '' '' '' '' '' '' ''",
                  }));
    EXPECT_EQ(Teksten(na.begin(), na.begin() + 2), voor);
}

// Without a number of lanes from the setup the schedule says so and does not open; nothing is
// stored or removed.
TEST_F(BaanSchemaSchermTest, ZonderAantalBanenZegtHetSchemaDatEnOpentNiet)
{
    // Without a lane count the form warns and then has itself deleted from the event loop.
    Mod1::AantalBanen = 0;
    const Teksten voor = Opgeslagen();
    QPointer<frmBaanSchemas> s = Schema();
    EXPECT_EQ(Meldingen(), Teksten{"Het aantal banen van het centrum is niet bekend: de instelling AantalBanen "
                                   "ontbreekt in Setup.mdb. Zonder banen kan het baanschema niet worden getoond. | "
                                   "Baanschema"});
    EXPECT_EQ(dialogen.Meldingen().value(0).icoon, Dialogen::Icoon::Waarschuwing);
    // The form closes itself from the event loop.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Sending the posted deferred deletes on each poll runs a pending deleteLater at once,
            // so the QPointer turns null as soon as the form has asked to go.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return s.isNull();
        },
        10000));
    EXPECT_FALSE(Mod1::BaanSchemasGeopend);
    // No subwindow is left in the MDI area and the table is unchanged.
    EXPECT_EQ(hoofd->MdiArea()->subWindowList().size(), 0);
    EXPECT_EQ(Opgeslagen(), voor);
}

// A round that is missing (or stored without a usable number) between the stored ones: every
// other round keeps its place and number on screen and at the save, and its results stay its own.
TEST_F(BaanSchemaSchermTest, EenOntbrekendeRondeVerschuiftGeenAndereRonde)
{
    const struct {
        const char* naam;
        QString ronde5;  // what becomes of round 5's row
    } gevallen[] = {{"ontbreekt", "DELETE FROM BaanSchemas WHERE Speelronde = 5"},
                    {"Null", "UPDATE BaanSchemas SET Speelronde = NULL WHERE Speelronde = 5"},
                    {"1005", "UPDATE BaanSchemas SET Speelronde = 1005 WHERE Speelronde = 5"}};
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        Sql("DELETE FROM BaanSchemas WHERE LeagueNummer = 4 AND Seizoen = 2012");
        // Six rounds on 1 to 6 October. Round 6 has team 21 on lane 1, and the others have team 7.
        for (int ronde = 1; ronde <= 6; ++ronde)
            Ronde(4, 2012, ronde, QString("2012-10-%1 19:30:00").arg(ronde, 2, 10, QChar('0')),
                  {QString::number(ronde == 6 ? 21 : 7), "12"});
        // Round 5's row is removed, given a NULL round or moved to round 1005. Each case must show
        // round 5 empty and round 6 in its own place with its results mark.
        Sql(geval.ronde5 + " AND LeagueNummer = 4 AND Seizoen = 2012");
        Uitslag(6, 21);
        const QStringList velden{"Datum", "B1", "B2"};
        dialogen.berichten.clear();

        frmBaanSchemas* s = Schema();
        ASSERT_EQ(s->Grid1->Rows(), 7);
        EXPECT_EQ(Rij(s, 5).join('|'), "5||||||");
        EXPECT_EQ(Rij(s, 6).join('|'), "6|06-10-2012|19:30|0021 Strike Out|0012 De Ballen||");
        EXPECT_EQ(s->Grid1->CellBackColor(6, 3), KleurUitslagen);
        QTest::mouseClick(s->cmdNieuweSpeelronde, Qt::LeftButton);
        QTest::mouseClick(s->cmdOpslaan, Qt::LeftButton);

        const Teksten na = Dump(velden);
        // After the save round 5 has no row and the extra row is gone. Round 6 keeps its number,
        // the new round is 7, and team 21's results stay with round 6.
        EXPECT_EQ(na, (Teksten{
                          "1 '2012-10-01 19:30:00' '7' '12'",
                          "2 '2012-10-02 19:30:00' '7' '12'",
                          "3 '2012-10-03 19:30:00' '7' '12'",
                          "4 '2012-10-04 19:30:00' '7' '12'",
                          "6 '2012-10-06 19:30:00' '21' '12'",
                          "7 NULL '' ''",
                      }));
        EXPECT_EQ(Waarde("SELECT Speelronde FROM Uitslagen WHERE TeamNummer = 21").toInt(), 6);

        // Filled in, the missing round is stored as round 5.
        NaarCel(s, 5, 1);
        s->Grid1->setFocus();
        // Return on the date cell opens the calendar, and a second Return on the focused calendar
        // takes the chosen date.
        QTest::keyClick(s->Grid1, Qt::Key_Return);
        s->MonthView1->setSelectedDate(QDate(2012, 10, 5));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::mouseClick(s->cmdOpslaan, Qt::LeftButton);
        // Filled in, the round is stored as round 5 at index 4 with the league's time, giving
        // seven rows in all.
        EXPECT_EQ(Dump(velden).at(4), "5 '2012-10-05 19:30:00' '' ''");
        EXPECT_EQ(Dump(velden).size(), 7u);
        ASSERT_TRUE(Sluiten(s));
        // The results are removed so that the next case starts without them.
        Sql("DELETE FROM Uitslagen");
    }
}
