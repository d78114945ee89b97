/*
 * Tests how HoogsteGamesTabel::Vullen fills HGames with each member's highest game and how the
 * round-list helpers read stored rounds. Each test stores members with SpelerToevoegen and results
 * with Uitslag or raw Sql. It then runs Vullen for league 4 and season 2012, with a last round
 * (std::nullopt for the whole season) and a sort order. HGames() rows read as "member sex
 * league/season round game handicap", so "11 M 4/2012 r3 210 5" is member 11 in the men's block
 * with 210 and handicap 5 in round 3. Failing builds must throw DatabaseFout with a fixed text and
 * leave HGames as it was.
 */
#include "HoogsteGamesOmgeving.h"

#include "data/Verbinding.h"

using HoogsteGamesTabel::Vullen;

namespace {

constexpr auto Scratch = Sorteervolgorde::Scratch;
constexpr auto Handicap = Sorteervolgorde::InclusiefHandicap;

}  // namespace

// Adds nothing to HoogsteGamesOmgeving; each TEST_F gets its own database state from it.
class HoogsteGamesTabelTest : public HoogsteGamesOmgeving {};

TEST_F(HoogsteGamesTabelTest, AlleenEenStriktHogereGameVervangtPerSorteervolgorde)
{
    SpelerToevoegen(11, "Jan", "Jansen");
    SpelerToevoegen(12, "Piet", "Pieters");
    // Member 11: 200 (20) in round 2 and 210 (5) in round 3. Member 12: 200 (10) in round 1 and
    // 200 (20) in round 2, equal in scratch.
    Uitslag(3, 1, 1, {{11, "210", 5}});
    // The results are stored from round 3 down to round 1, so the stored order cannot decide which
    // equal game is kept.
    Uitslag(2, 1, 1, {{11, "200", 20}, {12, "200", 20}});
    Uitslag(1, 1, 1, {{12, "200", 10}});

    // Scratch: member 11's 210 beats his 200. Member 12's two games of 200 are equal, so the
    // round-2 game does not replace the round-1 game and handicap 10 stays.
    Vullen(4, 2012, 3, Scratch);
    EXPECT_EQ(HGames(), (Teksten{"11 M 4/2012 r3 210 5", "12 M 4/2012 r1 200 10"}));

    // With handicap, member 11 has 200+20=220 against 210+5=215, so round 2 wins. Member 12 has
    // 200+10=210 against 200+20=220, so round 2 wins for him too.
    Vullen(4, 2012, 3, Handicap);
    EXPECT_EQ(HGames(), (Teksten{"11 M 4/2012 r2 200 20", "12 M 4/2012 r2 200 20"}));
}

TEST_F(HoogsteGamesTabelTest, VanGelijkeGamesBlijftDeEersteInRondeGameEnSlot)
{
    SpelerToevoegen(11, "Jan", "Jansen");
    // Four games of 200, stored out of order: whatever the database's order, the earliest
    // round, then the earlier game, then the lower slot counts as met first.
    Uitslag(5, 2, 1, {{11, "200", 30}});
    Uitslag(4, 2, 2, {{11, "200", 20}});
    Uitslag(4, 2, 1, {{11, "200", 10}, {11, "200", 15}});

    // Scratch over the whole season: all four are 200, so round 4, game 1, first slot (handicap
    // 10) counts as met first.
    Vullen(4, 2012, std::nullopt, Scratch);
    EXPECT_EQ(HGames(), Teksten{"11 M 4/2012 r4 200 10"});
    // With handicap the sums are 230, 220, 210 and 215, so round 5 wins outright.
    Vullen(4, 2012, std::nullopt, Handicap);
    EXPECT_EQ(HGames(), Teksten{"11 M 4/2012 r5 200 30"});
}

TEST_F(HoogsteGamesTabelTest, WelkeSlotsTellen)
{
    SpelerToevoegen(1, "Adam", "A");
    SpelerToevoegen(98765, "Eva", "E", 0, "V");
    struct Geval {
        const char* wat;
        Slot slot;
        bool telt;
        // An empty text means Vullen must finish without throwing.
        const char* fout = "";  // the build stops with this message
    };
    // Only scores from 1 to 300 that are plain numbers count, with a whole handicap and a member
    // number from 1. Blind, empty or out-of-range scores and missing, empty or zero member numbers
    // are skipped quietly. A handicap that is no whole number, or a negative member number, stops
    // the build with the column named.
    const Geval gevallen[] = {
        {"een gewone game", {1, "180", 12}, true},
        {"een vijfcijferig lidnummer", {98765, "150", 0}, true},
        {"300 is de hoogste score", {1, "300", 0}, true},
        {"een blinde score, ook met handicap", {1, "B190", 20}, false},
        {"een score van 0", {1, "0", 20}, false},
        {"een score boven 300", {1, "301", 0}, false},
        {"een negatieve score", {1, "-5", 0}, false},
        {"een score die geen getal is", {1, "abc", 0}, false},
        {"een lege score", {1, "", 0}, false},
        {"een score zonder handicap", {1, "180", {}}, false},
        {"een handicap die geen getal is", {1, "180", "x"}, false,
         "De waarde x in het veld SpelerHcp1 van tabel Uitslagen is ongeldig."},
        {"een handicap met een breuk", {1, "180", 12.5}, false,
         "De waarde 12.5 in het veld SpelerHcp1 van tabel Uitslagen is ongeldig."},
        {"lidnummer 0 (geen naamloze regel)", {0, "180", 10}, false},
        {"een leeg lidnummer", {"", "180", 10}, false},
        {"een negatief lidnummer", {-3, "180", 10}, false,
         "De waarde -3 in het veld SpelerNummer1 van tabel Uitslagen is ongeldig."},
        {"geen lidnummer", {{}, "180", 10}, false},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // Both tables are emptied per case so one case's slot or row cannot show up in the next
        // case's count.
        Sql("DELETE FROM Uitslagen");
        Sql("DELETE FROM HGames");
        Uitslag(1, 1, 1, {geval.slot});
        // Stays empty when Vullen throws nothing, matching the cases with an empty fout.
        QString fout;
        try {
            Vullen(4, 2012, 1, Scratch);
        } catch (const DatabaseFout& f) {
            fout = f.Tekst();
        }
        EXPECT_EQ(fout.toStdString(), geval.fout);
        EXPECT_EQ(HGames().size(), geval.telt ? 1u : 0u);
    }
}

TEST_F(HoogsteGamesTabelTest, GeslachtUitSpelersEnOnbekendeLedenBijDeDames)
{
    SpelerToevoegen(1, "Adam", "A", 0, "M");
    SpelerToevoegen(2, "Eva", "E", 0, "V");
    // Member 3 is not in Spelers but still gets a row, in the V block.
    Uitslag(1, 1, 1, {{1, "150", 0}, {2, "160", 0}, {3, "170", 0}});
    Vullen(4, 2012, 1, Scratch);
    EXPECT_EQ(HGames(), (Teksten{"1 M 4/2012 r1 150 0", "2 V 4/2012 r1 160 0", "3 V 4/2012 r1 170 0"}));
}

// The sex compares without case, as every stored text does.
TEST_F(HoogsteGamesTabelTest, GeslachtZonderOnderscheidVanHoofdletters)
{
    const struct {
        QVariant mv;
        const char* blok;
    } gevallen[] = {{"M", "M"}, {"m", "M"}, {"V", "V"}, {"v", "V"}, {"", "V"}, {QVariant(), "V"}, {"Man", "V"}};
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.mv.toString().toStdString());
        Sql("DELETE FROM Spelers");
        Sql("DELETE FROM Uitslagen");
        // Spelers is written directly so that MV can also be stored as SQL NULL.
        Sql("INSERT INTO Spelers (SpelerNummer, VoorNaam, Naam, MV) VALUES (1, 'Adam', 'A', ?)", {geval.mv});
        Uitslag(1, 1, 1, {{1, "150", 0}});
        Vullen(4, 2012, 1, Scratch);
        EXPECT_EQ(HGames(), Teksten{std::string("1 ") + geval.blok + " 4/2012 r1 150 0"});
    }
}

TEST_F(HoogsteGamesTabelTest, EenOngeldigeSpeelrondeStoptDeSeizoensbredeOpbouw)
{
    // A row already in HGames; the check after the failure shows it survives untouched.
    HGame(77, "M", 9, 280, 0);
    Uitslag(1, 1, 1, {{1, "150", 0}});
    Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1, "
        "SpelerHcp1) VALUES (4, 2012, 4294967299, 1, 1, 1, '170', 0)");
    try {
        Vullen(4, 2012, std::nullopt, Scratch);
        FAIL() << "geen fout";
    } catch (const DatabaseFout& fout) {
        EXPECT_EQ(fout.Tekst(), "De waarde 4294967299 in het veld Speelronde van tabel Uitslagen is ongeldig.");
    }
    EXPECT_EQ(HGames(), Teksten{"77 M 4/2012 r9 280 0"});
}

TEST_F(HoogsteGamesTabelTest, AlleenDeRondesTotEnMetDeGekozenEnAlleenDeWerkleague)
{
    SpelerToevoegen(1, "Adam", "A");
    Uitslag(1, 1, 1, {{1, "150", 0}});
    Uitslag(2, 1, 1, {{1, "170", 0}});
    Uitslag(3, 1, 1, {{1, "190", 0}});
    Uitslag(3, 1, 1, {{1, "250", 0}}, 5);        // another league
    Uitslag(3, 1, 1, {{1, "260", 0}}, 4, 2011);  // another season

    // Each build replaces the previous content. With last round 2, round 3's 190 is not seen.
    Vullen(4, 2012, 2, Scratch);
    EXPECT_EQ(HGames(), Teksten{"1 M 4/2012 r2 170 0"});
    // Round 0 as the last round leaves nothing, since rounds count from 1.
    Vullen(4, 2012, 0, Scratch);
    EXPECT_TRUE(HGames().empty());
    // The whole season still ignores league 5's 250 and season 2011's 260.
    Vullen(4, 2012, std::nullopt, Scratch);
    EXPECT_EQ(HGames(), Teksten{"1 M 4/2012 r3 190 0"});
}

// Up to a round only the playing rounds from 1 count: games stored under round 0 or a negative
// round are none of them.
TEST_F(HoogsteGamesTabelTest, TotEnMetEenRondeTellenRondeNulEnNegatieveRondesNiet)
{
    SpelerToevoegen(1, "Adam", "A");
    SpelerToevoegen(2, "Bert", "B");
    Uitslag(0, 1, 1, {{1, "280", 0}, {2, "200", 0}});
    Uitslag(-3, 1, 1, {{1, "290", 0}});
    Uitslag(1, 1, 1, {{1, "150", 0}});

    for (const Sorteervolgorde volgorde : {Scratch, Handicap}) {
        Vullen(4, 2012, 2, volgorde);
        EXPECT_EQ(HGames(), Teksten{"1 M 4/2012 r1 150 0"});
    }
}

TEST_F(HoogsteGamesTabelTest, EenOpbouwVervangtWatEenAndereLeagueAchterliet)
{
    // The sixth argument stores the row under league 6. A build for league 4 still leaves only its
    // own row.
    HGame(77, "M", 9, 280, 0, 6);
    SpelerToevoegen(1, "Adam", "A");
    Uitslag(1, 1, 1, {{1, "150", 0}});
    Vullen(4, 2012, 1, Scratch);
    EXPECT_EQ(HGames(), Teksten{"1 M 4/2012 r1 150 0"});
}

TEST_F(HoogsteGamesTabelTest, EenOngeldigeHandicapStoptDeOpbouwZonderIetsTeVeranderen)
{
    HGame(77, "M", 9, 280, 0);
    // Slot 1 is valid, yet nothing of it is written once slot 2's handicap is rejected.
    Uitslag(1, 1, 1, {{1, "150", 0}, {2, "150", 40000}});
    try {
        Vullen(4, 2012, 1, Scratch);
        FAIL() << "geen fout";
    } catch (const DatabaseFout& fout) {
        EXPECT_EQ(fout.Tekst(), "De waarde 40000 in het veld SpelerHcp2 van tabel Uitslagen is ongeldig.");
    }
    EXPECT_EQ(HGames(), Teksten{"77 M 4/2012 r9 280 0"});
}

TEST_F(HoogsteGamesTabelTest, SpeelrondeRegelsMetDatumUitHetBaanschema)
{
    Schema(1, BaanDatum::Coderen(QDate(2012, 9, 5), QTime(19, 30)));
    // A schedule date without a time is shown as 00:00.
    Schema(2, BaanDatum::Coderen(QDate(2012, 9, 12), std::nullopt));
    Schema(7, QVariant());
    // A schedule row alone adds no line; only rounds with results are listed.
    Schema(9, BaanDatum::Coderen(QDate(2012, 10, 31), QTime(20, 0)));  // no results yet
    for (int ronde : {7, 1, 2, 12, 1})
        Uitslag(ronde, 1, 1, {{1, "150", 0}});

    const HoogsteGamesTabel::Speelrondes rondes = HoogsteGamesTabel::SpeelrondeRegels();
    // Rounds come out sorted and once each (7, 1, 2, 12, 1 gives 1, 2, 7, 12), padded to three
    // digits. Four blanks and the date follow when the round has a schedule row. A null date
    // leaves the four blanks; no schedule row leaves the number alone.
    EXPECT_EQ(rondes.regels, (QStringList{"001    05-09-2012 19:30", "002    12-09-2012 00:00", "007    ", "012"}));
    EXPECT_TRUE(rondes.weggelaten.isEmpty());
}

// A stored round is read through the checked conversion: one that is no round from 1 to 999 is
// never shown as the last three digits of another, but left out and named.
TEST_F(HoogsteGamesTabelTest, SpeelrondeRegelsLatenOngeldigeRondesWegEnNoemenZe)
{
    Schema(3, BaanDatum::Coderen(QDate(2012, 9, 19), QTime(19, 30)));
    // A schedule row under the same oversized round does not make that round valid.
    Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, Datum) VALUES (2012, 4, 4294967299, ?)",
        {BaanDatum::Coderen(QDate(2013, 1, 1), QTime(10, 0))});
    for (const QVariant& ronde : QVariantList{3, 5, qlonglong(4294967299), 1005, QVariant(), "abc", 1000, 0, -3})
        Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1, "
            "SpelerHcp1) VALUES (4, 2012, ?, 1, 1, 1, '150', 0)",
            {ronde});

    const HoogsteGamesTabel::Speelrondes rondes = HoogsteGamesTabel::SpeelrondeRegels();
    // Only 3 and 5 are rounds from 1 to 999. 1000 and 1005 are dropped, not cut down to three
    // digits.
    EXPECT_EQ(rondes.regels, (QStringList{"003    19-09-2012 19:30", "005"}));
    EXPECT_EQ(rondes.weggelaten.join(' ').toStdString(),
              "(leeg) \"-3\" \"0\" \"1000\" \"1005\" \"4294967299\" \"abc\"");
}

TEST_F(HoogsteGamesTabelTest, RondeEnDatumVanEenRegel)
{
    using HoogsteGamesTabel::Datum;
    using HoogsteGamesTabel::Speelronde;
    // The round is the first three digits and the date is the ten characters after the four
    // blanks.
    EXPECT_EQ(Speelronde("007    14-10-2012 19:30"), 7);
    EXPECT_EQ(Datum("007    14-10-2012 19:30"), "14-10-2012");
    EXPECT_EQ(Speelronde("012"), 12);
    // A line with only a round has an empty date.
    EXPECT_EQ(Datum("012"), "");
    EXPECT_EQ(Speelronde("abc    14-10-2012 19:30"), std::nullopt);
    EXPECT_EQ(Speelronde(""), std::nullopt);
    // Fewer than three digits, or digits that are not numbers, give no round.
    EXPECT_EQ(Speelronde("07"), std::nullopt);
}
