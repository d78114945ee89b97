#include "results/Tegenstanders.h"
#include "results/UitslagenGrid.h"

#include <gtest/gtest.h>

namespace {

struct TweeGrids {
    explicit TweeGrids(int spelers)
    {
        links.Opbouwen(1, spelers);
        links.TotaalRijenToevoegen();
        rechts.Opbouwen(1, spelers);
        rechts.TotaalRijenToevoegen();
    }
    QColor Links(int rij) const { return links.Achtergrond(rij, 3); }
    QColor Rechts(int rij) const { return rechts.Achtergrond(rij, 3); }

    GridModel linksModel, rechtsModel;
    UitslagenGrid links{linksModel};
    UitslagenGrid rechts{rechtsModel};
};

}  // namespace

TEST(Tegenstanders, KleurenVanDeParen)
{
    TweeGrids g(5);
    // Left: B alone (counts), a marked row (does not), 187 naming 0123, an empty score naming
    // 456 (counts not, and makes 456 white), 150 naming 456 too (the lower row's colour stays).
    const QList<QStringList> links{{"B", "789"}, {"170", "789"}, {"187", "0123"}, {"", "456"}, {"150", "456"}};
    for (int i = 0; i < links.size(); ++i) {
        g.links.SetTekst(2 + i, 3, links[i][0]);
        g.links.SetTekst(2 + i, 5, links[i][1]);
    }
    g.links.Markeren(3, true);
    for (const auto& [rij, speler] : {std::pair{2, 123}, {3, 456}, {4, 789}, {5, 999}})
        g.rechts.SetTekst(rij, 0, UitslagenGrid::SpelerTekst(speler, "X"));
    g.rechts.SetAchtergrond(5, 3, Qt::red);

    TegenstandersZoeken(g.links, g.rechts);

    EXPECT_EQ(g.Links(2), TegenstanderKleur(1));
    EXPECT_EQ(g.Links(3), UitslagenGrid::Wit);
    EXPECT_EQ(g.Links(4), TegenstanderKleur(2));
    EXPECT_EQ(g.Links(5), UitslagenGrid::Wit);
    EXPECT_EQ(g.Links(6), TegenstanderKleur(3));
    EXPECT_EQ(g.links.Achtergrond(6, 4), TegenstanderKleur(3));  // +Hcp alike
    EXPECT_EQ(g.Rechts(2), TegenstanderKleur(2));                // 0123 names 123
    EXPECT_EQ(g.Rechts(3), TegenstanderKleur(3));
    EXPECT_EQ(g.Rechts(4), TegenstanderKleur(1));  // named by row 2; the marked row 3 names him too
    EXPECT_EQ(g.Rechts(5), UitslagenGrid::Wit);    // named by nobody

    // A marked right player keeps white, whoever names him.
    g.rechts.Markeren(4, true);
    TegenstandersZoeken(g.links, g.rechts);
    EXPECT_EQ(g.Rechts(4), UitslagenGrid::Wit);
}

TEST(Tegenstanders, PaletNa20RijenOpnieuw)
{
    EXPECT_EQ(TegenstanderKleur(1), QColor(255, 100, 0));
    EXPECT_EQ(TegenstanderKleur(20), QColor(150, 100, 120));
    EXPECT_EQ(TegenstanderKleur(21), TegenstanderKleur(1));
    EXPECT_EQ(TegenstanderKleur(22), TegenstanderKleur(2));

    TweeGrids g(22);
    for (int rij = 2; rij < 24; ++rij)
        g.links.SetTekst(rij, 3, "100");
    TegenstandersZoeken(g.links, g.rechts);
    EXPECT_EQ(g.Links(21), TegenstanderKleur(20));
    EXPECT_EQ(g.Links(22), TegenstanderKleur(1));
    EXPECT_EQ(g.Links(23), TegenstanderKleur(2));
}
