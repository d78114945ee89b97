#include "platform/OpnameTekenvlak.h"
#include "standings/StandenPerRonde.h"
#include "standings/StandenlijstAfdruk.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using Standen::SpelerStand;
using Standen::TeamStand;
using S = Tekenhandeling::Soort;

// The recorder in twips: a character of a 10-point font is 100 wide and its line 250 high
// (12 point: 120 and 300; 14 point: 140 and 350).
class StandenlijstAfdrukTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    static SpelerStand Speler(int nummer)
    {
        return {nummer, 5, 3, 600, 2.5f, 15, 2810, 10.5f, 187.333, 20, "Speler " + QString::number(nummer)};
    }

    static Standen::Rapport Rapport()
    {
        Standen::Rapport r;
        r.titel = "Bowling. Seizoen 2014/2015. League 7 Dinsdag";
        r.ronde = 5;
        r.datum = "12-10-2014";
        r.koptekst = "Kop";
        r.minimumAantalGames = 12;
        r.rondeGegevens.heeftSchema = true;
        r.rondeGegevens.banen = {{1, "De Ballen", 5.0f}, {2, "Strike", 5.5f}, {}, {4, "Gelijk", std::nullopt}, {9, "Lange naam op 5", std::nullopt}};
        r.rondeGegevens.heren = {215, 345, "Jan Jansen"};
        r.lijsten.heren = {Speler(345)};
        r.lijsten.teams = {{7, 5, 12, 2150, 5.5f, 60, 10200, 30, "Strike"}};
        return r;
    }

    // The texts of a line, each with its x, in the order printed.
    std::vector<std::pair<double, QString>> Regel(double y, int pagina = 1) const
    {
        std::vector<std::pair<double, QString>> regel;
        int p = 1;
        for (const Tekenhandeling& h : vlak.Handelingen()) {
            if (h.soort == S::NieuwePagina)
                ++p;
            if (h.soort == S::Tekst && p == pagina && h.y1 == y && !h.tekst.isEmpty())
                regel.emplace_back(h.x1, h.tekst);
        }
        return regel;
    }

    const Tekenhandeling* Tekst(const QString& tekst) const
    {
        for (const Tekenhandeling& h : vlak.Handelingen())
            if (h.soort == S::Tekst && h.tekst == tekst)
                return &h;
        return nullptr;
    }

    using Regels = std::vector<std::pair<double, QString>>;
    OpnameTekenvlak vlak;
};

TEST_F(StandenlijstAfdrukTest, TitelblokBaanparenHoogsteGamesEnDeEersteRij)
{
    StandenlijstAfdruk::Afdrukken(vlak, Rapport());
    const Tekenhandeling* titel = Tekst("Bowling. Seizoen 2014/2015. League 7 Dinsdag");
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(std::make_pair(titel->x1, titel->y1), std::make_pair(400.0, 400.0));
    EXPECT_EQ(titel->letter.grootte, 14);
    EXPECT_EQ(Regel(750), (Regels{{400, "Uitslagen na speelronde 5 gespeeld op 12-10-2014"}}));
    EXPECT_EQ(Regel(1500), (Regels{{400, "Kop"}}));

    // W = the widest lane text, that of the odd last lane (21 characters): 2100.
    EXPECT_EQ(Regel(2100), (Regels{{400, "0001  De Ballen"},
                                   {2800, "-   0002  Strike"},
                                   {5900, "5   -   "},
                                   {6700, " 5,5 "}}));
    EXPECT_EQ(Regel(2350), (Regels{{2800, "-   0004  Gelijk"}}));
    EXPECT_EQ(Tekst("0009  Lange naam op 5"), nullptr);

    // One empty line, then the men's highest game; no woman's line.
    EXPECT_EQ(Regel(2850), (Regels{{400, "Hoogste game heren inclusief handicap:"},
                                   {4500, "00345 Jan Jansen"},
                                   {8200, " 215 "}}));

    // Two empty lines, the list heading, the first row.
    EXPECT_EQ(Regel(3600), (Regels{{4100, "  uitslag vorige speelronde  "}, {9850, "Scratch"}, {10700, "+Hcp"}}));
    EXPECT_TRUE(Tekst("  uitslag vorige speelronde  ")->letter.onderstreept);
    const Regels koppen = Regel(3850);
    ASSERT_EQ(koppen.size(), 11u);
    EXPECT_EQ(koppen.front(), std::make_pair(400.0, QString("Stand Heren")));
    EXPECT_EQ(koppen.back(), std::make_pair(10700.0, QString("Gem")));
    EXPECT_EQ(Regel(4150), (Regels{{570, " 1 "},
                                   {900, "00345"},
                                   {1600, "Speler 345"},
                                   {4200, " 5 "},
                                   {4850, " 600 "},
                                   {5800, " 3 "},
                                   {6250, " 2,5 "},
                                   {7150, " 2810 "},
                                   {8100, " 15 "},
                                   {8550, " 10,5 "},
                                   {9400, " 20 "},
                                   {9900, "187,33"},
                                   {10650, "207,33"}}));
    ASSERT_EQ(vlak.Handelingen().back().soort, S::EindeDocument);
    EXPECT_EQ(vlak.AantalPaginas(), 1);
}

TEST_F(StandenlijstAfdrukTest, VrouwenTeamsEnVoettekst)
{
    Standen::Rapport r = Rapport();
    r.voettekst = "Voet";
    r.lijsten.damesOnderMinimum = {Speler(601), Speler(602)};
    StandenlijstAfdruk::Afdrukken(vlak, r);
    // After the man's row (4150 to 4400): an empty line, the heading "Stand Dames" without rows, an empty
    // line, the title of those below the minimum without a full stop, places 1 and 2.
    EXPECT_EQ(Regel(4650).size(), 3u);
    EXPECT_EQ(Regel(4900).front().second, "Stand Dames");
    EXPECT_EQ(Regel(5450), (Regels{{400, "Dames met minder dan 12 games"}}));
    EXPECT_EQ(Regel(5700).front(), std::make_pair(570.0, QString(" 1 ")));
    EXPECT_EQ(Regel(5950).front(), std::make_pair(570.0, QString(" 2 ")));
    // Two empty lines, the team heading without "Scratch", team 7 as 0007 beside the width of 00007.
    EXPECT_EQ(Regel(6700), (Regels{{4100, "  uitslag vorige speelronde  "}}));
    EXPECT_EQ(Regel(6950).back(), std::make_pair(8700.0, QString("Pnt")));
    const Regels team = Regel(7250);
    ASSERT_EQ(team.size(), 10u);
    EXPECT_EQ(team[1], std::make_pair(1000.0, QString("0007")));
    EXPECT_EQ(team[2], std::make_pair(1600.0, QString("Strike")));
    EXPECT_EQ(team[9], std::make_pair(8900.0, QString(" 30 ")));
    // The footer after an empty 12-point line.
    EXPECT_EQ(Regel(7800), (Regels{{400, "Voet"}}));
}

TEST_F(StandenlijstAfdrukTest, PaginaovergangHerhaaltDeKopVanDeLijst)
{
    Standen::Rapport r = Rapport();
    for (int n = 1; n < 60; ++n)
        r.lijsten.heren.append(Speler(1000 + n));
    for (int n = 0; n < 50; ++n)
        r.lijsten.herenOnderMinimum.append(Speler(2000 + n));
    StandenlijstAfdruk::Afdrukken(vlak, r);
    EXPECT_EQ(vlak.AantalPaginas(), 3);

    // Rows from 4150 in steps of 250: a row at 15900 would pass 16000, so 47 rows fit. On the new
    // page the heading of the ranked men's list stands 200 twips to the right, its title excepted.
    EXPECT_EQ(Regel(15650).front().second, " 47 ");
    EXPECT_EQ(Regel(400, 2), (Regels{{4300, "  uitslag vorige speelronde  "}, {10050, "Scratch"}, {10900, "+Hcp"}}));
    const Regels koppen = Regel(650, 2);
    EXPECT_EQ(koppen.front(), std::make_pair(400.0, QString("Stand Heren")));
    EXPECT_EQ(koppen[1], std::make_pair(4150.0, QString("Rnd")));
    EXPECT_EQ(Regel(950, 2).front().second, " 48 ");

    // The list below the minimum goes on from 61; its page break repeats the heading at its own
    // places, without the line "Heren met minder dan".
    EXPECT_EQ(Regel(3950, 2).front().second, " 60 ");
    EXPECT_EQ(Regel(4450, 2), (Regels{{400, "Heren met minder dan 12 games"}}));
    EXPECT_EQ(Regel(4700, 2).front().second, " 61 ");
    EXPECT_EQ(Regel(15700, 2).front().second, " 105 ");
    EXPECT_EQ(Regel(400, 3), (Regels{{4100, "  uitslag vorige speelronde  "}, {9850, "Scratch"}, {10700, "+Hcp"}}));
    EXPECT_EQ(Regel(650, 3)[1], std::make_pair(3950.0, QString("Rnd")));
    EXPECT_EQ(Regel(950, 3).front().second, " 106 ");
    EXPECT_EQ(vlak.Handelingen().back().soort, S::EindeDocument);
}

}  // namespace

TEST_F(StandenlijstAfdrukTest, VoettekstOpDePaginaEnGeenKopZonderZijnEersteRij)
{
    // The page ends at 16000 whatever the lists hold: the footer's text stays above it, and no
    // page ends with a heading (bold) or a title whose first row went to the next page.
    const auto nagaan = [](const OpnameTekenvlak& v) {
        const Tekenhandeling* vorige = nullptr;
        for (const Tekenhandeling& h : v.Handelingen()) {
            if (h.soort == S::Tekst) {
                EXPECT_LE(h.y1 + 1.25 * h.letter.grootte * 20, 16000) << h.tekst.toStdString();
                vorige = &h;
            }
            if (h.soort == S::NieuwePagina && vorige) {
                EXPECT_FALSE(vorige->letter.vet) << vorige->tekst.toStdString();
                EXPECT_FALSE(vorige->tekst.contains("met minder dan")) << vorige->tekst.toStdString();
            }
        }
    };
    for (int heren = 40; heren <= 130; ++heren) {
        SCOPED_TRACE(heren);
        Standen::Rapport r = Rapport();
        r.voettekst = "Voet";
        r.lijsten.heren.clear();
        for (int i = 0; i < heren; ++i)
            r.lijsten.heren << Speler(100 + i);
        r.lijsten.dames = {Speler(900)};
        r.lijsten.damesOnderMinimum = {Speler(901)};
        OpnameTekenvlak cumulatief;
        StandenlijstAfdruk::Afdrukken(cumulatief, r);
        nagaan(cumulatief);

        StandenPerRonde::Rapport perRonde;
        perRonde.voettekst = "Voet";
        perRonde.lijsten = r.lijsten;
        OpnameTekenvlak ronde;
        StandenPerRonde::Afdrukken(ronde, perRonde);
        nagaan(ronde);
    }
}
