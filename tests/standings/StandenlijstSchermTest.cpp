#include "platform/OpnameTekenvlak.h"
#include "standings/StandenlijstScherm.h"

#include <QLocale>
#include <gtest/gtest.h>

using Standen::SpelerStand;
using Standen::TeamStand;

namespace {

// The recorder in points: a character of an s-point font is s / 2 wide, a line 1.25 s high.
// Right edges are measured in the window's font of 8 points: 4 points a character.
class StandenlijstSchermTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands)); }

    static Standen::Rapport Rapport()
    {
        Standen::Rapport r;
        r.titel = "Bowling. Seizoen 2014/2015. League 7 Dinsdag";
        r.ronde = 5;
        r.datum = "12-10-2014";
        r.koptekst = "Kop";
        r.voettekst = "Voet";
        r.minimumAantalGames = 6;
        auto& banen = r.rondeGegevens.banen;
        r.rondeGegevens.heeftSchema = true;
        banen = {{1, "De Ballen", 5.0f}, {2, "Strike", 5.5f}, {}, {4, "Gelijk", std::nullopt}, {9, "Oneven laatste baan", std::nullopt}};
        r.rondeGegevens.heren = {215, 12345, "Jan Jansen"};
        r.lijsten.heren = {{101, 5, 3, 600, 2.5f, 15, 2810, 10.5f, 187.333, 15, "Jan Jansen"},
                           {103, 5, 3, 525, 2, 6, 1005, 3, 95, 28, "Kees Klaassen"}};
        r.lijsten.herenOnderMinimum = {{102, 4, 3, 510, 1, 3, 510, 1, 170, 30, "Piet Pietersen"}};
        r.lijsten.damesOnderMinimum = {{202, 1, 3, 420, 0, 3, 420, 0, 140, 45, "Bea Bakker"}};
        r.lijsten.teams = {{12, 5, 12, 2150, 5.5f, 60, 10200, 30, "Strike"}};
        return r;
    }

    // The first text written with this content.
    const Tekenhandeling& Tekst(const QString& tekst, int keer = 1)
    {
        for (const Tekenhandeling& h : vlak.Handelingen())
            if (h.soort == Tekenhandeling::Soort::Tekst && h.tekst == tekst && --keer == 0)
                return h;
        ADD_FAILURE() << "not drawn: " << tekst.toStdString();
        static const Tekenhandeling geen;
        return geen;
    }

    void Verwacht(const QString& tekst, double x, double y, double grootte, int keer = 1)
    {
        SCOPED_TRACE(tekst.toStdString());
        const Tekenhandeling& h = Tekst(tekst, keer);
        EXPECT_DOUBLE_EQ(h.x1, x);
        EXPECT_DOUBLE_EQ(h.y1, y);
        EXPECT_DOUBLE_EQ(h.letter.grootte, grootte);
    }

    // The texts on a line, left to right as drawn.
    QStringList Rij(double y) const
    {
        QStringList rij;
        for (const Tekenhandeling& h : vlak.Handelingen())
            if (h.soort == Tekenhandeling::Soort::Tekst && h.y1 == y)
                rij << h.tekst;
        return rij;
    }

    bool Getekend(const QString& tekst) const
    {
        for (const Tekenhandeling& h : vlak.Handelingen())
            if (h.tekst == tekst)
                return true;
        return false;
    }

    OpnameTekenvlak vlak{1};
};

TEST_F(StandenlijstSchermTest, TitelblokBaanparenEnHoogsteGames)
{
    StandenlijstScherm::Tekenen(vlak, Rapport());
    ASSERT_EQ(vlak.Handelingen().front().soort, Tekenhandeling::Soort::Wissen);
    Verwacht("Bowling. Seizoen 2014/2015. League 7 Dinsdag", 0, 0, 14);
    Verwacht("Uitslagen na speelronde 5 gespeeld op 12-10-2014", 0, 17.5, 10);
    Verwacht("Kop", 0, 42.5, 12);  // after one blank 10-point line

    // Lanes at y 87.5 (row top 88): the widest lane text, that of the odd last lane, is 19 + 6
    // characters of 4 points, so W = 100.
    Verwacht("0001  De Ballen", 0, 87.5, 10);
    Verwacht("-   0002  Strike", 125, 88, 10);
    Verwacht(" 5 ", 296, 88, 10);  // right edge 2W + 100 = 300, less the width of "5"
    Verwacht("-", 320, 88, 10);
    Verwacht(" 5,5 ", 350, 88, 10);
    // Only the right lane holds a team: no left text and an empty text where its points would be.
    Verwacht("-   0004  Gelijk", 125, 100, 10);
    Verwacht("-", 320, 100, 10, 2);
    EXPECT_FALSE(Getekend("0009  Oneven laatste baan"));

    // One blank line, then the men's highest game; no woman's.
    Verwacht("Hoogste game heren inclusief handicap:", 0, 125, 10);
    Verwacht("12345 Jan Jansen", 250, 125, 10);  // the member number as stored
    Verwacht(" 215 ", 388, 125, 10);
    EXPECT_FALSE(Getekend("Hoogste game dames inclusief handicap:"));
}

TEST_F(StandenlijstSchermTest, HoogsteGameToontHetLidnummerVoluitBinnenDeRegel)
{
    // At least four digits; number and name end before the game (its right edge 400, 3 digits).
    const struct {
        int nummer;
        QString naam;
        QString getekend;
    } gevallen[] = {
        {345, "Jan Jansen", "0345 Jan Jansen"},
        {16107, "Jan Jansen", "16107 Jan Jansen"},
        {16107, "Jan Jansen-van der Langenaam Heel Lang", "16107 Jan Jansen-van der La"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getekend.toStdString());
        vlak = OpnameTekenvlak{1};
        Standen::Rapport r = Rapport();
        r.rondeGegevens.heren = {215, g.nummer, g.naam};
        StandenlijstScherm::Tekenen(vlak, r);
        Verwacht(g.getekend, 250, 125, 10);
    }
}

TEST_F(StandenlijstSchermTest, EenNaamVanEenMegabyteWordtAfgekaptOpWatHetVlakToont)
{
    const QString lang(1 << 20, u'a');
    Standen::Rapport r = Rapport();
    r.lijsten.heren[0].naam = lang;
    r.rondeGegevens.banen[0].naam = lang;
    r.voettekst = lang;
    StandenlijstScherm::Tekenen(vlak, r);
    // 10 points: 5 a character on the surface of 750.75 points; the footer in 12 points.
    int lange = 0;
    for (const Tekenhandeling& h : vlak.Teksten()) {
        if (!h.tekst.startsWith("aaaa") && !h.tekst.endsWith("aaaa"))
            continue;
        ++lange;
        const double teken = h.letter.grootte / 2;
        EXPECT_LE(h.x1 + h.tekst.size() * teken, 750.75) << h.tekst.size();
        EXPECT_GT(h.x1 + (h.tekst.size() + 1) * teken, 750.75) << h.tekst.size();
    }
    EXPECT_EQ(lange, 3);
}

TEST_F(StandenlijstSchermTest, SpelerlijstenTeamsEnVoettekst)
{
    StandenlijstScherm::Tekenen(vlak, Rapport());
    // Two blank lines after the highest game (y 137.5), then the sub-heading of 8 points.
    const Tekenhandeling& sub = Tekst("       uitslag vorige speelronde       ");
    EXPECT_DOUBLE_EQ(sub.x1, 185);
    EXPECT_DOUBLE_EQ(sub.y1, 162);
    EXPECT_TRUE(sub.letter.onderstreept);
    Verwacht("Scratch", 475, 162, 8);
    Verwacht("+ Hcp", 515, 162, 8);
    const Tekenhandeling& kop = Tekst("Stand Heren");
    EXPECT_DOUBLE_EQ(kop.y1, 172);
    EXPECT_TRUE(kop.letter.vet);
    Verwacht("Pinfall", 320, 172, 12);

    // First row at 187: place right at 15, number right at 55, the name at 90 less the number.
    Verwacht(" 1 ", 11, 187, 10);
    Verwacht("00101", 35, 187, 10);
    Verwacht("Jan Jansen", 70, 187, 10);
    Verwacht(" 2,5 ", 288, 187, 10);
    Verwacht(" 10,5 ", 404, 187, 10);
    Verwacht("187,33", 471, 187, 10);
    Verwacht("202,33", 511, 187, 10);
    // Each line starts at its row top: y rounded half to even (199.5 gives 200).
    Verwacht("95,00", 475, 200, 10);
    EXPECT_EQ(Rij(200), (QStringList{" 2 ", "00103", "Kees Klaassen", " 5 ", " 525 ", " 3 ", " 2 ", " 1005 ", " 6 ",
                                     " 3 ", " 28 ", "95,00", "123,00"}));

    // The men below the minimum go on from place 2.
    Verwacht("Heren met minder dan 6 games.", 0, 225, 10);
    EXPECT_EQ(Rij(238).mid(0, 3), (QStringList{" 3 ", "00102", "Piet Pietersen"}));

    // No ranked woman: no heading; the first woman below the minimum has place 1.
    EXPECT_FALSE(Getekend("Stand Dames"));
    Verwacht("Dames met minder dan 6 games.", 0, 263, 10);
    EXPECT_EQ(Rij(276).mid(0, 3), (QStringList{" 1 ", "00202", "Bea Bakker"}));

    // Teams: a blank line, the sub-heading at 190, the heading, team 12 as 00012.
    Verwacht("       uitslag vorige speelronde       ", 190, 301, 8, 2);
    Verwacht("Stand Teams", 0, 311, 12);
    EXPECT_EQ(Rij(326), (QStringList{" 1 ", "00012", "Strike", " 5 ", " 2150 ", " 12 ", " 5,5 ", " 10200 ", " 60 ",
                                     " 30 "}));
    Verwacht("00012", 35, 326, 10);
    Verwacht("Strike", 70, 326, 10);

    // The footer after a blank 12-point line; the surface ends at its bottom.
    Verwacht("Voet", 0, 353.5, 12);
    EXPECT_DOUBLE_EQ(vlak.Hoogte(), 368.5);
}

TEST_F(StandenlijstSchermTest, ZonderKoptekstSchemaEnTeams)
{
    Standen::Rapport r = Rapport();
    r.koptekst.clear();
    r.voettekst.clear();
    r.datum.clear();
    r.rondeGegevens = {};
    r.lijsten = {};
    StandenlijstScherm::Tekenen(vlak, r);
    Verwacht("Uitslagen na speelronde 5 gespeeld op ", 0, 17.5, 10);
    // Title, round line, two blank lines, the blank line before the highest games: then the
    // teams' blank line, sub-heading and heading, which stands alone.
    Verwacht("       uitslag vorige speelronde       ", 190, 80, 8);
    Verwacht("Stand Teams", 0, 90, 12);
    EXPECT_DOUBLE_EQ(vlak.Hoogte(), 105);
    EXPECT_FALSE(Getekend("Stand Heren"));
}

}  // namespace
