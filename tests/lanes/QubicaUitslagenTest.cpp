/*
 * Feeds QubicaUitslagen::Lezen hand-built line-up, score and conversion files for league 4
 * "Woensdag" and checks either the rows it imports or the single message with which it refuses.
 * Ronde builds one round of the lane schedule, Lezen puts the three contents under the file names
 * of league 04, and Rijen flattens each imported team game into one string so a whole result is
 * compared in one expectation. The records themselves come from Bestand, LeagueRegel, TeamRegel
 * and ScoreRegel. The tests show two-digit team numbers being matched back to full numbers through
 * the lane schedule, and in the refusal tests no import is returned.
 */
#include "QubicaBestandenOpmaak.h"

#include "lanes/QubicaUitslagen.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace QubicaOpmaak;
using QubicaUitslagen::SchemaRonde;

namespace {

// Each pair is lane then team; a later pair for the same lane replaces the earlier one.
SchemaRonde Ronde(int ronde, const std::vector<std::pair<int, int>>& banen)
{
    SchemaRonde r;
    r.ronde = ronde;
    for (const auto& [baan, team] : banen)
        r.banen[baan] = team;
    return r;
}

QubicaUitslagen::Uitkomst Lezen(const QByteArray& lineup, const QByteArray& scores, const QByteArray& conversie,
                                const QList<SchemaRonde>& schema, int league = 4, const QString& naam = "Woensdag")
{
    return QubicaUitslagen::Lezen({{"04BMLNUP.FIL", lineup}, {"04BMSCRS.FIL", scores}, {"04TORL.KDV", conversie}}, league,
                                  naam, schema);
}

// Every row as "game team: player/handicap/score/opponent ...", "-" for a score not written.
std::vector<std::string> Rijen(const QubicaUitslagen::Import& import)
{
    std::vector<std::string> rijen;
    for (const QubicaUitslagen::TeamGame& rij : import.rijen) {
        QString tekst = QString("%1 %2:").arg(rij.game).arg(rij.team);
        // An unset score shows as "-"; the score is kept as text, so a score read with flag A
        // appears as B followed by the digits (122A150 gives B150).
        for (const QubicaUitslagen::Slot& slot : rij.spelers)
            tekst += QString(" %1/%2/%3/%4")
                         .arg(slot.spelerNummer)
                         .arg(slot.handicap)
                         .arg(slot.game.value_or("-"))
                         .arg(slot.tegenstander);
        rijen.push_back(tekst.toStdString());
    }
    return rijen;
}

}  // namespace

// Lanes pair odd with the next even lane, and each slot faces the same slot on the paired lane: in
// game 1 team 12's first slot (member 120, player 1201 and handicap 10 from S12001201010) faces
// team 7's first slot, player 701. Lane 2 is empty, so team 33's players have opponent 0.
TEST(QubicaUitslagenTest, SpelersTreffenDeSpelerOpDezelfdePlaatsOpDeGepaardeBaan)
{
    // Teams 12 and 7 on lanes 3 and 4, 105 and 9 on lanes 27 and 28, team 33 on lane 1 with lane 2 empty.
    const QByteArray lineup = Bestand({LeagueRegel("04", "2", "05"), TeamRegel("12", "03"), TeamRegel("07", "04"),
                                       TeamRegel("05", "27"), TeamRegel("09", "28"), TeamRegel("33", "01")});
    // Member 000 in game 2 leaves that slot out, so in game 2 members 122 and 123 move up to slots
    // 2 and 3 and face 711 and 721; 123 has no conversion line, so its player number is 0 and
    // 721's opponent is 0 as well.
    const QByteArray scores = Bestand({
        ScoreRegel("12", {"120R187", "120R190"}),
        ScoreRegel("12", {"121R095", "000R000"}),  // not in game 2: the lines after it move up
        ScoreRegel("12", {"122A150", "122R170"}),
        ScoreRegel("12", {"123    ", "123R100"}),  // no flag: no score, but a player and opponent
        ScoreRegel("07", {"070R200", "070R201"}),
        ScoreRegel("07", {"071R160", "071R161"}),
        ScoreRegel("07", {"072R150", "072R151"}),
        ScoreRegel("05", {"050R100", "050R101"}),
        ScoreRegel("09", {"090R110", "090R111"}),
        ScoreRegel("33", {"330R120", "330R121"}),
        "Totaal",
    });
    // A conversion line is S, member 3, player 5 and an optional handicap of 3, so S12201221 gives
    // player 1221 with handicap 0; the trailing "Einde" here and "Totaal" in the scores do not
    // make the read fail.
    const QByteArray conversie = Bestand({"S12001201010", "S12101211005", "S12201221", "S07000701012", "S07100711",
                                          "S07200721", "S05010501", "S09000901", "S33003301", "Einde"});
    // The line-up names round 05, so round 4 cannot be chosen; round 5 turns the two-digit 05 on
    // lane 27 into team 105.
    const QubicaUitslagen::Uitkomst uitkomst =
        Lezen(lineup, scores, conversie,
              {Ronde(4, {{3, 7}}), Ronde(5, {{1, 33}, {3, 12}, {4, 7}, {27, 105}, {28, 9}})});

    ASSERT_TRUE(uitkomst.import) << uitkomst.fout.toStdString();
    EXPECT_EQ(uitkomst.import->speelronde, 5);
    // The teams keep line-up order (12, 7, 105, 9, 33), not lane order, which would put 33 first.
    EXPECT_EQ(uitkomst.import->teams, QList<int>({12, 7, 105, 9, 33}));
    EXPECT_EQ(Rijen(*uitkomst.import),
              std::vector<std::string>({
                  "1 12: 1201/10/187/701 1211/5/95/711 1221/0/B150/721 0/0/-/0",
                  "1 7: 701/12/200/1201 711/0/160/1211 721/0/150/1221",
                  "1 105: 10501/0/100/901",
                  "1 9: 901/0/110/10501",
                  "1 33: 3301/0/120/0",
                  "2 12: 1201/10/190/701 1221/0/170/711 0/0/100/721",
                  "2 7: 701/12/201/1201 711/0/161/1221 721/0/151/0",
                  "2 105: 10501/0/101/901",
                  "2 9: 901/0/111/10501",
                  "2 33: 3301/0/121/0",
              }));
}

TEST(QubicaUitslagenTest, TweeCijfersWordenViaHetBaanschemaTerugGevonden)
{
    // Rounds 5 and 105 both end in 05, so only the lanes decide: team 12 on lane 1 and 07 on lane
    // 2 fit round 105 (teams 112 and 207), while round 5 has 7 on lane 1.
    const QList<SchemaRonde> schema{Ronde(5, {{1, 7}, {2, 12}}), Ronde(105, {{1, 112}, {2, 207}})};
    struct Geval {
        const char* naam;
        QList<QByteArray> teams;
        QList<SchemaRonde> schema;
        int ronde;
        QList<int> nummers;
        QString fout;
    };
    const QString niets = "\nEr is niets ingelezen.";
    const Geval gevallen[] = {
        {"een ronde", {TeamRegel("07", "01")}, {Ronde(5, {{1, 7}})}, 5, {7}, {}},
        {"de banen kiezen de ronde", {TeamRegel("12", "01"), TeamRegel("07", "02")}, schema, 105, {112, 207}, {}},
        {"team op een lege baan", {TeamRegel("12", "05")}, {Ronde(5, {{2, 12}})}, 0, {},
         "04BMLNUP.FIL, regel 2: team 12 staat op baan 05, maar die baan is leeg in het baanschema van speelronde 5."
             + niets},
        {"team op de baan van een ander team", {TeamRegel("12", "02")}, {Ronde(5, {{1, 12}, {2, 7}})}, 0, {},
         "04BMLNUP.FIL, regel 2: team 12 staat op baan 02, maar daar staat in het baanschema van speelronde 5 team 7."
             + niets},
        {"baan boven 28", {TeamRegel("07", "30")}, {Ronde(5, {{1, 7}})}, 0, {},
         "04BMLNUP.FIL, regel 2: team 07 staat op baan 30, die niet in het baanschema staat." + niets},
        {"geen baan", {TeamRegel("07", "  ")}, {Ronde(5, {{1, 7}})}, 0, {},
         "04BMLNUP.FIL, regel 2: team 07 heeft geen baan op positie 26-27 (\"  \")." + niets},
        {"banen passen bij geen ronde", {TeamRegel("07", "03")}, schema, 0, {},
         "04BMLNUP.FIL, regel 1: speelronde 05 past bij meer dan één speelronde van het baanschema." + niets},
        {"ronde niet in het schema", {TeamRegel("07", "01")}, {Ronde(6, {{1, 7}})}, 0, {},
         "04BMLNUP.FIL, regel 1: speelronde 05 staat niet in het baanschema van league 4." + niets},
        {"team niet in de ronde", {TeamRegel("07", "01"), TeamRegel("44", "02")}, {Ronde(5, {{1, 7}})}, 0, {},
         "04BMLNUP.FIL, regel 3: team 44 staat op baan 02, maar die baan is leeg in het baanschema van speelronde 5."
             + niets},
        {"twee teams met dezelfde cijfers", {TeamRegel("07", "03")}, {Ronde(5, {{1, 7}, {2, 107}})}, 0, {},
         "04BMLNUP.FIL, regel 2: team 07 staat op baan 03, maar die baan is leeg in het baanschema van speelronde 5."
             + niets},
        {"een team op twee banen", {TeamRegel("07", "01"), TeamRegel("07", "02")}, {Ronde(5, {{1, 7}, {2, 107}})}, 0,
         {}, "04BMLNUP.FIL, regel 3: team 07 staat ook op regel 2 op een andere baan." + niets},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const QubicaUitslagen::Uitkomst uitkomst =
            Lezen(Bestand(QList<QByteArray>{LeagueRegel("04", "1", "05")} + geval.teams),
                  Bestand({ScoreRegel("07", {"070R100"}), ScoreRegel("12", {"120R100"})}), "", geval.schema);
        EXPECT_EQ(uitkomst.fout, geval.fout);
        if (geval.fout.isEmpty()) {
            ASSERT_TRUE(uitkomst.import);
            EXPECT_EQ(uitkomst.import->speelronde, geval.ronde);
            EXPECT_EQ(uitkomst.import->teams, geval.nummers);
        }
    }
}

TEST(QubicaUitslagenTest, EenFoutInEenVanDeBestandenWeigertHetGeheel)
{
    const QByteArray lineup = Bestand({LeagueRegel("04", "3", "05"), TeamRegel("12", "03")});
    // Every line repeats member 120 in game 1, yet the ninth line is refused as a ninth player, so
    // each score line counts as a player of that game.
    QList<QByteArray> negen;
    for (int speler = 0; speler < 9; ++speler)
        negen << ScoreRegel("12", {"120R100", QByteArray::number(130 + speler) + "R100", "120R100"});
    const QString niets = "\nEr is niets ingelezen.";
    struct Geval {
        const char* naam;
        QByteArray lineup;
        QByteArray scores;
        QByteArray conversie;
        QString fout;
    };
    // Positions in the messages are 1-based and inclusive: the league field at 12-35 is 24
    // characters, 22 of name and 2 of number ("Woensdag" plus 14 blanks plus "05").
    const Geval gevallen[] = {
        {"negende speler", lineup, Bestand(negen), "",
         "04BMSCRS.FIL, regel 9: een negende speler van team 12 in game 1." + niets},
        {"lidnummer buiten het bereik", lineup, Bestand({ScoreRegel("12", {"120R100", "-12R100", "120R100"})}), "",
         "04BMSCRS.FIL, regel 1: het lidnummer van game 2 op positie 30-32 (\"-12\") is geen getal." + niets},
        {"afgebroken regel", lineup, Bestand({ScoreRegel("12", {"120R100", "120R100", "120R100"}), "12120R10"}), "",
         "04BMSCRS.FIL, regel 2: de regel is te kort voor game 1." + niets},
        {"regel afgebroken in de score van een game", lineup,
         Bestand({ScoreRegel("12", {"120R100", "120R100"}) + "120R10"}), "",
         "04BMSCRS.FIL, regel 1: de regel is te kort voor game 3." + niets},
        {"score geen getal", lineup, Bestand({ScoreRegel("12", {"120R100", "120R1 0", "120R100"})}), "",
         "04BMSCRS.FIL, regel 1: de score van game 2 op positie 34-36 (\"1 0\") is geen getal." + niets},
        {"spelernummer ontbreekt", lineup, "", Bestand({"S1200120", "S121"}),
         "04TORL.KDV, regel 1: geen spelernummer op positie 5-9 (\"0120\")." + niets},
        {"andere league", Bestand({LeagueRegel("05", "3", "05")}), "", "",
         "04BMLNUP.FIL, regel 1: de league op positie 12-35 (\"Woensdag              05\") is niet de werkleague 4 "
         "Woensdag." + niets},
        {"andere leaguenaam", Bestand({LeagueRegel("04", "3", "05", "Woensdagavond")}), "", "",
         "04BMLNUP.FIL, regel 1: de league op positie 12-35 (\"Woensdagavond         04\") is niet de werkleague 4 "
         "Woensdag." + niets},
        {"geen scores", lineup, "", "",
         "04BMSCRS.FIL: er staan geen scores in van de teams van 04BMLNUP.FIL." + niets},
        {"alleen scores van andere teams en lege plaatsen", lineup,
         Bestand({ScoreRegel("07", {"070R100", "070R100", "070R100"}), ScoreRegel("12", {"000R100", "000", "000"})}),
         "", "04BMSCRS.FIL: er staan geen scores in van de teams van 04BMLNUP.FIL." + niets},
        {"nul games", Bestand({LeagueRegel("04", "0", "05")}), "", "", "Aantal games voor inkomende scores niet gevonden."},
        {"games geen getal", Bestand({LeagueRegel("04", " ", "05")}), "", "", "Aantal games voor inkomende scores niet gevonden."},
        {"lege lineup", "", "", "", "Aantal games voor inkomende scores niet gevonden."},
        {"ronde geen getal", Bestand({LeagueRegel("04", "3", "5 ")}), "", "", "Speelronde voor inkomende scores niet gevonden."},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // Every case uses the same schedule, team 12 on lane 3 of round 5, so only the file
        // contents decide; a missing game count or round gives a bare message without file name or
        // closing sentence.
        const QubicaUitslagen::Uitkomst uitkomst =
            Lezen(geval.lineup, geval.scores, geval.conversie, {Ronde(5, {{3, 12}})});
        EXPECT_EQ(uitkomst.fout, geval.fout);
        EXPECT_FALSE(uitkomst.import);
    }
}

// CR LF, LF and CR each end a line, in each of the three files.
TEST(QubicaUitslagenTest, ElkRegeleindeTelt)
{
    // S12100102 has no handicap, so player 102 shows handicap 0; team 7 has one player, so 102
    // faces nobody and has opponent 0.
    const QList<QByteArray> lineup{LeagueRegel("04", "2", "05"), TeamRegel("12", "03"), TeamRegel("07", "04")};
    const QList<QByteArray> scores{ScoreRegel("12", {"120R187", "120R190"}), ScoreRegel("12", {"121A150", "121R095"}),
                                   ScoreRegel("07", {"070R200", "070R201"})};
    const QList<QByteArray> conversie{"S12000101010", "S12100102", "S07000201012"};
    for (const auto& [naam, einde] : {std::pair{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}}) {
        SCOPED_TRACE(naam);
        // The same ending joins the lines of all three files and the score file gets one more at
        // its end; each of the three runs must give the same rows.
        const QubicaUitslagen::Uitkomst uitkomst = Lezen(Bestand(lineup, einde), Bestand(scores, einde) + einde,
                                                         Bestand(conversie, einde), {Ronde(5, {{3, 12}, {4, 7}})});
        ASSERT_TRUE(uitkomst.import) << uitkomst.fout.toStdString();
        EXPECT_EQ(Rijen(*uitkomst.import), std::vector<std::string>({"1 12: 101/10/187/201 102/0/B150/0",
                                                                     "1 7: 201/12/200/101", "2 12: 101/10/190/201 102/0/95/0",
                                                                     "2 7: 201/12/201/101"}));
    }
}
