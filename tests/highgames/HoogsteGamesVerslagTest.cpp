/*
 * Tests HoogsteGamesVerslag: how PlaatsenToekennen ranks rows, how Blok reads a sex's block from
 * HGames, and how OpScherm and Afdrukken lay out the list. The drawing routines draw onto an
 * OpnameTekenvlak that records each step. The helpers below turn those steps into strings, so
 * whole layouts can be compared: screen positions in points, paper positions in twips, font size
 * and weight, text. Both lists have a title, a subtitle, a men's and a women's block, each with a
 * header row. The season-wide list always draws both headers. On paper a row that would pass Y
 * 16000 moves to a new page.
 */
#include "HoogsteGamesOmgeving.h"

#include "highgames/HoogsteGamesVerslag.h"
#include "platform/OpnameTekenvlak.h"

#include <QRegularExpression>

using namespace HoogsteGamesVerslag;

namespace {

constexpr auto Scratch = Sorteervolgorde::Scratch;
constexpr auto Handicap = Sorteervolgorde::InclusiefHandicap;

// Every step as "x,y size[b] text", "NieuwePagina" or "EindeDocument"; texts of 10 points
// regular without their size.
Teksten Stappen(const OpnameTekenvlak& vlak)
{
    Teksten stappen;
    for (const Tekenhandeling& h : vlak.Handelingen()) {
        switch (h.soort) {
        case Tekenhandeling::Soort::Tekst: {
            QString letter;
            // The prefix is left out for 10-point regular. A 12-point bold header gives "12b " and
            // the 14-point title gives "14 ".
            if (h.letter.grootte != 10 || h.letter.vet)
                letter = QString::number(h.letter.grootte) + (h.letter.vet ? "b" : "") + " ";
            // QString::arg prints the coordinates in their shortest form, so 17.5 stays "17.5" and
            // 42.0 prints as "42".
            stappen.push_back(QString("%1,%2 %3%4").arg(h.x1).arg(h.y1).arg(letter, h.tekst).toStdString());
            break;
        }
        case Tekenhandeling::Soort::NieuwePagina: stappen.push_back("NieuwePagina"); break;
        case Tekenhandeling::Soort::EindeDocument: stappen.push_back("EindeDocument"); break;
        case Tekenhandeling::Soort::Wissen: stappen.push_back("Wissen"); break;
        // Any other kind shows as "?", so an unexpected step cannot match an expected layout.
        default: stappen.push_back("?"); break;
        }
    }
    return stappen;
}

// Only the texts, without positions.
Teksten Woorden(const OpnameTekenvlak& vlak)
{
    Teksten woorden;
    // Only text steps are read; positions, fonts and page steps are dropped.
    for (const Tekenhandeling& h : vlak.Teksten())
        woorden.push_back(h.tekst.toStdString());
    return woorden;
}

// The places and member numbers of the rows of a list, in order.
Teksten PlaatsenEnLeden(const OpnameTekenvlak& vlak)
{
    Teksten rijen;
    const auto teksten = vlak.Teksten();
    // Written as i + 1 < size so an empty recording gives no rows instead of an unsigned
    // underflow.
    for (std::size_t i = 0; i + 1 < teksten.size(); ++i) {
        // A row is found by its exactly five-digit member number, which follows the place text.
        // The place is trimmed, so " 1 " and "00008" give "1 00008".
        if (QRegularExpression("^\\d{5}$").match(teksten[i + 1].tekst).hasMatch())
            rijen.push_back((teksten[i].tekst.trimmed() + " " + teksten[i + 1].tekst).toStdString());
    }
    return rijen;
}

// Ronde3 is a scratch list up to round 3 with its date; Seizoen is a scratch list for the whole
// season with no round and no date.
const HoogsteGamesKop Ronde3{Scratch, 3, "14-10-2012"};
const HoogsteGamesKop Seizoen{Scratch, std::nullopt, ""};

}  // namespace

class HoogsteGamesVerslagTest : public HoogsteGamesOmgeving {
protected:
    OpnameTekenvlak scherm{1};  // points
    OpnameTekenvlak papier;     // twips
};

TEST_F(HoogsteGamesVerslagTest, PlaatsenBijGelijkeGamesEnHandicaps)
{
    struct Geval {
        Sorteervolgorde volgorde;
        std::vector<std::pair<int, int>> rijen;  // game, handicap in list order
        std::vector<int> plaatsen;
    };
    // Each list is already in ranking order. A row shares the place of the row above only when
    // both game and handicap match; otherwise it gets its position in the list. With
    // {210,10},{210,10},{210,20},{205,0} that gives 1, 1, 3, 4. Under handicap, equal sums with
    // different games do not tie.
    const Geval gevallen[] = {
        {Scratch, {{210, 5}, {210, 10}, {210, 10}, {205, 0}}, {1, 2, 2, 4}},
        {Scratch, {{210, 10}, {210, 10}, {210, 20}, {205, 0}}, {1, 1, 3, 4}},
        {Handicap, {{220, 10}, {210, 20}, {210, 20}, {195, 30}}, {1, 2, 2, 4}},
        {Handicap, {{240, 10}, {240, 10}, {230, 20}, {230, 10}}, {1, 1, 3, 4}},
        {Handicap, {{210, 10}, {200, 20}}, {1, 2}},
        {Scratch, {{180, 0}, {180, 0}, {180, 0}}, {1, 1, 1}},
    };
    for (const Geval& geval : gevallen) {
        std::vector<HoogsteGamesRegel> regels;
        for (const auto& [game, hcp] : geval.rijen)
            regels.push_back({0, 1, 4, 1, game, hcp});
        PlaatsenToekennen(regels, geval.volgorde);
        std::vector<int> plaatsen;
        for (const HoogsteGamesRegel& regel : regels)
            plaatsen.push_back(regel.plaats);
        EXPECT_EQ(plaatsen, geval.plaatsen);
    }
}

TEST_F(HoogsteGamesVerslagTest, BlokkenInDeVolgordeVanDeSorteervolgordeEnGelijkenOpLidnummer)
{
    HGame(5, "M", 1, 210, 10);
    HGame(3, "M", 2, 200, 20);
    HGame(4, "M", 3, 210, 5);
    HGame(2, "M", 3, 210, 5);
    HGame(9, "V", 1, 250, 0);
    const auto leden = [](const std::vector<HoogsteGamesRegel>& regels) {
        std::vector<std::pair<int, int>> uit;
        for (const auto& r : regels)
            uit.emplace_back(r.plaats, r.spelerNummer);
        return uit;
    };
    // 2 and 4 both have 210 with handicap 5, share place 1 and are ordered by member number. 5 has
    // 210 with handicap 10 (place 3) and 3 has 200 (place 4).
    EXPECT_EQ(leden(Blok("M", Scratch)), (std::vector<std::pair<int, int>>{{1, 2}, {1, 4}, {3, 5}, {4, 3}}));
    // Both sums 220: the higher game first.
    EXPECT_EQ(leden(Blok("M", Handicap)), (std::vector<std::pair<int, int>>{{1, 5}, {2, 3}, {3, 2}, {3, 4}}));
    EXPECT_EQ(leden(Blok("V", Scratch)), (std::vector<std::pair<int, int>>{{1, 9}}));
}

TEST_F(HoogsteGamesVerslagTest, SchermlijstTotEenSpeelrondeMetAlleenHeren)
{
    SpelerToevoegen(7, "Jan", "Jansen");
    // The +Hcp column shows the sum, 95+10=105.
    HGame(7, "M", 3, 95, 10);
    OpScherm(scherm, Ronde3);
    // Lines of 17.5 (14 pt), 15 (12 pt) and 12.5 points (10 pt); a row's cells stand at its top
    // rounded to a whole point (42.5 gives 42), a number by the width of its digits.
    EXPECT_EQ(Stappen(scherm), (Teksten{
                                   "Wissen",
                                   "0,0 14 Torl. Seizoen 2012/2013. League 4 Woensdag",
                                   "0,17.5 Hoogste games individueel scratch t/m speelronde 3 gespeeld op 14-10-2012.",
                                   "0,42.5 12b Heren",
                                   "200,42 12b Lg",
                                   "230,42 12b Rnd",
                                   "265,42 12b Game",
                                   "310,42 12b Hcp",
                                   "345,42 12b +Hcp",
                                   "10,57  1 ",
                                   "30,57 00007",
                                   "65,57 Jan Jansen",
                                   "205,57  4 ",
                                   "240,57  3 ",
                                   "275,57  95 ",
                                   "315,57  10 ",
                                   "350,57  105 ",
                               }));
    // The surface reaches the two empty lines under the men's block; no women's header.
    EXPECT_DOUBLE_EQ(scherm.Hoogte(), 57 + 3 * 12.5);
}

TEST_F(HoogsteGamesVerslagTest, SchermlijstZonderHerenBegintMetDeDames)
{
    HGame(8, "V", 2, 180, 0);
    OpScherm(scherm, HoogsteGamesKop{Handicap, 12, ""});
    const Teksten woorden = Woorden(scherm);
    ASSERT_GE(woorden.size(), 3u);
    EXPECT_EQ(woorden[1], "Hoogste games individueel inclusief handicap t/m speelronde 12 gespeeld op .");
    EXPECT_EQ(woorden[2], "Dames");
    // Without men the women's header takes the men's place at 42.5 and reads Dames, not a
    // continuation.
    EXPECT_EQ(Stappen(scherm)[3], "0,42.5 12b Dames");
    // A member whom Spelers does not know has an empty name and no text for it.
    EXPECT_EQ(PlaatsenEnLeden(scherm), Teksten{"1 00008"});
    // Member 8 has no name text at all, not an empty one.
    EXPECT_EQ(std::count(woorden.begin(), woorden.end(), ""), 0);
}

TEST_F(HoogsteGamesVerslagTest, LegeSchermlijstPerRondeEnSeizoensbreed)
{
    OpScherm(scherm, Ronde3);
    // An empty per-round list draws only the title and subtitle and ends two empty lines under the
    // subtitle.
    EXPECT_EQ(Woorden(scherm).size(), 2u);
    EXPECT_DOUBLE_EQ(scherm.Hoogte(), 17.5 + 12.5 + 12.5);

    OpnameTekenvlak seizoen(1);
    OpScherm(seizoen, HoogsteGamesKop{Handicap, std::nullopt, ""});
    EXPECT_EQ(Stappen(seizoen), (Teksten{
                                    "Wissen",
                                    "0,0 14 Torl. Seizoen 2012/2013. League 4 Woensdag",
                                    "0,17.5 Hoogste games individueel inclusief handicap.",
                                    "0,42.5 12b Heren",
                                    "200,42 12b Lg",
                                    "230,42 12b Rnd",
                                    "265,42 12b Game",
                                    "310,42 12b Hcp",
                                    "345,42 12b +Hcp",
                                    "0,82 12b Dames",
                                    "200,82 12b Lg",
                                    "230,82 12b Rnd",
                                    "265,82 12b Game",
                                    "310,82 12b Hcp",
                                    "345,82 12b +Hcp",
                                }));
    // The surface ends one 12-point line (15 points) under the women's header row at 82.
    EXPECT_DOUBLE_EQ(seizoen.Hoogte(), 97);
}

TEST_F(HoogsteGamesVerslagTest, SeizoensbredeSchermlijstSluitZonderLegeRegelsNaDeDames)
{
    HGame(1, "M", 2, 200, 30);
    HGame(2, "V", 6, 190, 20);
    OpScherm(scherm, Ronde3);
    OpnameTekenvlak seizoen(1);
    OpScherm(seizoen, Seizoen);

    Teksten perRonde = Woorden(scherm);
    Teksten hele = Woorden(seizoen);
    // The subtitles differ by design, so both are blanked before the rest is compared.
    perRonde[1] = hele[1] = "";
    EXPECT_EQ(perRonde, hele);
    // The 25 points are two empty 10-point lines that only the per-round list draws after the
    // women.
    EXPECT_DOUBLE_EQ(scherm.Hoogte() - seizoen.Hoogte(), 2 * 12.5);
}

TEST_F(HoogsteGamesVerslagTest, AfdrukTotEenSpeelronde)
{
    SpelerToevoegen(42, "Jan", "Jansen");
    SpelerToevoegen(43, "Els", "Elzen", 0, "V");
    HGame(42, "M", 3, 95, 10);
    HGame(43, "V", 2, 201, 0);
    // On paper everything starts at the 400-twip margin, no Wissen step is drawn and the document
    // ends with EindeDocument.
    Afdrukken(papier, Ronde3);
    // Lines of 350 (14 pt), 300 (12 pt) and 250 twips (10 pt); a 10-point digit is 100 wide.
    EXPECT_EQ(Stappen(papier), (Teksten{
                                   "400,400 14 Torl. Seizoen 2012/2013. League 4 Woensdag",
                                   "400,750 Hoogste games individueel scratch t/m speelronde 3 gespeeld op 14-10-2012.",
                                   "400,1250 12b Heren",
                                   "4200,1250 12b Lg",
                                   "5000,1250 12b Rnd",
                                   "6000,1250 12b Game",
                                   "7000,1250 12b Hcp",
                                   "7900,1250 12b +Hcp",
                                   "570,1550  1 ",
                                   "900,1550 00042",
                                   "1600,1550 Jan Jansen",
                                   "4300,1550  4 ",
                                   "5250,1550  3 ",
                                   "6250,1550  95 ",
                                   "7150,1550  10 ",
                                   "8050,1550  105 ",
                                   "400,2300 12b Dames",
                                   "4200,2300 12b Lg",
                                   "5000,2300 12b Rnd",
                                   "6000,2300 12b Game",
                                   "7000,2300 12b Hcp",
                                   "7900,2300 12b +Hcp",
                                   "570,2600  1 ",
                                   "900,2600 00043",
                                   "1600,2600 Els Elzen",
                                   "4300,2600  4 ",
                                   "5250,2600  2 ",
                                   "6150,2600  201 ",
                                   "7250,2600  0 ",
                                   "8050,2600  201 ",
                                   "EindeDocument",
                               }));
    EXPECT_EQ(papier.AantalPaginas(), 1);
}

TEST_F(HoogsteGamesVerslagTest, AfdrukZonderRijenOfZonderHeren)
{
    // With no rows the printout is one page with only the title and subtitle.
    Afdrukken(papier, Ronde3);
    EXPECT_EQ(Woorden(papier).size(), 2u);
    EXPECT_EQ(papier.AantalPaginas(), 1);

    HGame(8, "V", 2, 180, 0);
    OpnameTekenvlak dames;
    Afdrukken(dames, Ronde3);
    // Two empty lines of the gap under the subtitle, then the women's header.
    EXPECT_EQ(Stappen(dames)[2], "400,1500 12b Dames");
}

TEST_F(HoogsteGamesVerslagTest, AfdrukNieuwePaginaBinnenEenBlokBovenY16000)
{
    // Rows from Y 1550, 250 apart: the 58th stands at 15800, the 59th would stand at 16050. The
    // members have no name: seven texts a row.
    for (int lid = 1; lid <= 60; ++lid)
        HGame(lid, "M", 1, 290 - lid, 0);
    Afdrukken(papier, Ronde3);
    const Teksten stappen = Stappen(papier);
    const auto pagina = std::find(stappen.begin(), stappen.end(), "NieuwePagina");
    ASSERT_NE(pagina, stappen.end());
    // A row is seven texts, so seven steps back is the place of the last row on the first page, at
    // 15800. Its two digits start 100 twips left of a one-digit place.
    EXPECT_EQ(*(pagina - 7), "470,15800  58 ");
    EXPECT_EQ(*(pagina + 1), "400,400 12b Heren vervolg");
    EXPECT_EQ(*(pagina + 2), "4200,400 12b Lg");
    // The first row on the new page stands one 12-point header line (300) under the margin, at
    // 700.
    EXPECT_EQ(*(pagina + 7), "470,700  59 ");
    EXPECT_EQ(papier.AantalPaginas(), 2);
    // The title and subtitle are not repeated.
    EXPECT_EQ(std::count_if(stappen.begin(), stappen.end(),
                            [](const std::string& s) { return s.find("Seizoen") != std::string::npos; }),
              1);
}

TEST_F(HoogsteGamesVerslagTest, AfdrukDamesOpEenNieuwePaginaAlsMinderDanDrieRegelsOver)
{
    // 55 men end at Y 15300: three more lines reach 16050.
    for (int lid = 1; lid <= 55; ++lid)
        HGame(lid, "M", 1, 290 - lid, 0);
    HGame(100, "V", 1, 150, 0);
    // 55 men: the last row stands at 1550+54*250=15050 and ends at 15300. Two empty lines plus the
    // header line reach 16050. The whole women's block moves to a new page, whose header is not
    // marked vervolg.
    Afdrukken(papier, Ronde3);
    const Teksten stappen = Stappen(papier);
    const auto pagina = std::find(stappen.begin(), stappen.end(), "NieuwePagina");
    ASSERT_NE(pagina, stappen.end());
    EXPECT_EQ(*(pagina + 1), "400,400 12b Dames");
    EXPECT_EQ(*(pagina + 7), "570,700  1 ");

    // With 54 men it fits: two empty lines.
    Sql("DELETE FROM HGames WHERE SpelerNummer = 55");
    OpnameTekenvlak minder;
    Afdrukken(minder, Ronde3);
    const Teksten korter = Stappen(minder);
    EXPECT_EQ(std::count(korter.begin(), korter.end(), "NieuwePagina"), 0);
    // 54 men end at 15050, and two empty lines put the women's header at 15550.
    EXPECT_NE(std::find(korter.begin(), korter.end(), "400,15550 12b Dames"), korter.end());
}

TEST_F(HoogsteGamesVerslagTest, SeizoensbredeAfdrukVerschiltAlleenInDeOndertitel)
{
    SpelerToevoegen(42, "Jan", "Jansen");
    HGame(42, "M", 3, 195, 10);
    HGame(43, "V", 2, 201, 0);
    HGame(44, "V", 5, 201, 0);
    Afdrukken(papier, Ronde3);
    OpnameTekenvlak seizoen;
    Afdrukken(seizoen, Seizoen);
    Teksten perRonde = Stappen(papier);
    Teksten hele = Stappen(seizoen);
    EXPECT_EQ(hele[1], "400,750 Hoogste games individueel scratch.");
    perRonde[1] = hele[1] = "";
    EXPECT_EQ(perRonde, hele);
    // The places restart at 1 in each block; 43 and 44 tie with 201 and handicap 0.
    EXPECT_EQ(PlaatsenEnLeden(seizoen), (Teksten{"1 00042", "1 00043", "1 00044"}));
}

TEST_F(HoogsteGamesVerslagTest, SeizoensbredeAfdrukDruktDeKoppenAltijd)
{
    OpnameTekenvlak leeg;
    Afdrukken(leeg, Seizoen);
    EXPECT_EQ(Woorden(leeg), (Teksten{"Torl. Seizoen 2012/2013. League 4 Woensdag",
                                      "Hoogste games individueel scratch.", "Heren", "Lg", "Rnd", "Game", "Hcp",
                                      "+Hcp", "Dames", "Lg", "Rnd", "Game", "Hcp", "+Hcp"}));
    // The men's header stands at 1250. The women's header follows at 1250+300+2*250=2050.
    EXPECT_EQ(Stappen(leeg)[2], "400,1250 12b Heren");
    EXPECT_EQ(Stappen(leeg)[8], "400,2050 12b Dames");

    // 55 men: the gap and the women's header stay on the page below Y 16000; the first woman
    // opens a new page under "Dames vervolg".
    for (int lid = 1; lid <= 55; ++lid)
        HGame(lid, "M", 1, 290 - lid, 0);
    HGame(100, "V", 1, 150, 0);
    Afdrukken(papier, Seizoen);
    const Teksten stappen = Stappen(papier);
    const auto pagina = std::find(stappen.begin(), stappen.end(), "NieuwePagina");
    ASSERT_NE(pagina, stappen.end());
    // Season-wide the women's header stays at 15300+500=15800, so the six header texts come just
    // before the break. The first woman at 16100 opens the new page.
    EXPECT_EQ(*(pagina - 6), "400,15800 12b Dames");
    EXPECT_EQ(*(pagina + 1), "400,400 12b Dames vervolg");
    EXPECT_EQ(*(pagina + 7), "570,700  1 ");
}
