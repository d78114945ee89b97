/*
 * Checks the result grid's layout and text rules. The grid derives its column and row numbers from
 * the number of games and player rows. The tests cover heading texts and merges, the empty totals
 * rows, adding and removing player rows, marking rows, and reading scratch texts with blind
 * markers. The last test checks PuntenTotalenBijwerken summing the points columns. Most tests
 * build the grid with Opbouwen and then TotaalRijenToevoegen, and read it back through the
 * UitslagenGrid and its GridModel.
 */
#include "platform/Grid.h"
#include "results/PuntenTotalen.h"
#include "results/UitslagenGrid.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Soort = UitslagenGrid::GameKolomSoort;

// Reads every column of one row, so a whole row can be compared against a single QStringList.
QStringList RijTeksten(const UitslagenGrid& grid, int rij)
{
    QStringList teksten;
    for (int kolom = 0; kolom < grid.Cols(); ++kolom)
        teksten << grid.Tekst(rij, kolom);
    return teksten;
}

// A grid as a load leaves it: the layout, the player rows and the totals rows.
struct GebouwdGrid {
    // The order matters: Opbouwen lays out the headings and player rows, and TotaalRijenToevoegen
    // then appends the four totals rows below them.
    GebouwdGrid(int games, int spelers)
    {
        grid.Opbouwen(games, spelers);
        grid.TotaalRijenToevoegen();
    }
    GridModel model;
    UitslagenGrid grid{model};
};

}  // namespace

TEST(UitslagenGrid, VormVoorDrieGamesEnVierSpelers)
{
    GebouwdGrid g(3, 4);
    const UitslagenGrid& grid = g.grid;

    // The column count is 3 fixed columns, plus 4 per game, plus 3 totals: 3 + 12 + 3 = 18. The
    // row count is 2 heading rows, 4 player rows (2 to 5) and 4 totals rows (6 to 9), which makes
    // 10.
    EXPECT_EQ(grid.Cols(), 18);
    EXPECT_EQ(grid.Rows(), 10);
    EXPECT_EQ(g.model.FixedRows(), 2);
    EXPECT_EQ(g.model.FixedCols(), 0);
    EXPECT_EQ(grid.AantalGames(), 3);
    EXPECT_TRUE(grid.HeeftTotaalRijen());
    EXPECT_EQ(grid.LaatsteSpelerRij(), 5);
    EXPECT_EQ(grid.AantalSpelerRijen(), 4);
    EXPECT_EQ((std::array{grid.IndividuelePuntenRij(), grid.TeamgamesRij(), grid.TeamPuntenRij(), grid.EindTotaalRij()}),
              (std::array{6, 7, 8, 9}));
    EXPECT_EQ((std::array{grid.ScratchTotaalKolom(), grid.PlusHcpTotaalKolom(), grid.PntTotaalKolom()}),
              (std::array{15, 16, 17}));
    EXPECT_FALSE(grid.IsSpelerRij(1));
    EXPECT_TRUE(grid.IsSpelerRij(5));
    EXPECT_FALSE(grid.IsSpelerRij(6));

    // The game columns and their kinds, both ways.
    struct Geval { int kolom; int game; std::optional<Soort> soort; };
    // A game column is 3 + 4 × (game − 1) plus the kind's offset: Scratch 0, +Hcp 1, Tegen 2, Pnt
    // 3. For example, game 3 Pnt is 3 + 8 + 3 = 14. Columns 2 and 15 lie outside the games, so
    // they give game 0 and no kind.
    for (const Geval& geval : {Geval{2, 0, {}}, Geval{3, 1, Soort::Scratch}, Geval{4, 1, Soort::PlusHcp},
                               Geval{5, 1, Soort::Tegen}, Geval{6, 1, Soort::Pnt}, Geval{7, 2, Soort::Scratch},
                               Geval{14, 3, Soort::Pnt}, Geval{15, 0, {}}}) {
        SCOPED_TRACE(geval.kolom);
        EXPECT_EQ(grid.GameVanKolom(geval.kolom), geval.game);
        EXPECT_EQ(grid.SoortVanKolom(geval.kolom), geval.soort);
        if (geval.soort) {
            EXPECT_EQ(UitslagenGrid::GameKolom(geval.game, *geval.soort), geval.kolom);
        }
    }

    // Each game repeats the widths 700, 500, 600, 400; the last three widths belong to the totals
    // columns.
    const QList<int> breedtes{2200, 1, 400, 700, 500, 600, 400, 700, 500, 600, 400, 700, 500, 600, 400, 700, 600, 600};
    for (int kolom = 0; kolom < grid.Cols(); ++kolom)
        EXPECT_EQ(UitslagenGrid::KolomBreedte(kolom, 3), breedtes[kolom]) << kolom;
}

TEST(UitslagenGrid, KoprijenEnSamenvoegen)
{
    GebouwdGrid g(2, 1);
    const UitslagenGrid& grid = g.grid;

    // With two games there are 14 columns. Row 0 repeats each heading in every column of its
    // group, so merging turns each group into one centred cell.
    EXPECT_EQ(RijTeksten(grid, 0), QStringList({" ", " ", " ", "Game 1", "Game 1", "Game 1", "Game 1", "Game 2",
                                                "Game 2", "Game 2", "Game 2", "Totaal", "Totaal", "Totaal"}));
    EXPECT_EQ(RijTeksten(grid, 1), QStringList({"Speler", "", "Hcp", "Scratch", "+Hcp", "Tegen", "Pnt", "Scratch",
                                                "+Hcp", "Tegen", "Pnt", "Scratch", "+Hcp", "Pnt"}));
    const Qt::Alignment gecentreerd = Qt::AlignHCenter | Qt::AlignVCenter;
    EXPECT_EQ(g.model.CellAlignment(0, 3), gecentreerd);
    EXPECT_EQ(g.model.CellAlignment(0, 7), gecentreerd);
    EXPECT_EQ(g.model.CellAlignment(0, 11), gecentreerd);
    EXPECT_EQ(g.model.CellAlignment(0, 4), Qt::Alignment());
    EXPECT_EQ(g.model.ColAlignment(0), Qt::AlignLeft | Qt::AlignTop);

    // With one player, rows 3 to 6 are the totals rows. Only these and heading row 0 merge; the
    // column-heading row 1 and player row 2 do not.
    const QList<bool> samenvoegen{true, false, false, true, true, true, true};
    for (int rij = 0; rij < grid.Rows(); ++rij)
        EXPECT_EQ(g.model.MergeRow(rij), samenvoegen[rij]) << rij;
}

// On screen only the headings and the labels merge: a Teamgames row with equal Scratch and +Hcp
// sums shows two cells, and a blind score is right-aligned as any other score.
TEST(UitslagenGrid, OpHetSchermVoegenAlleenKoppenEnLabelsSamen)
{
    Grid scherm;
    UitslagenGrid grid(scherm.Model());
    grid.Opbouwen(2, 1);
    grid.TotaalRijenToevoegen();
    const int teamgames = grid.TeamgamesRij();
    for (int game = 1; game <= 3; ++game) {
        grid.SetTekst(teamgames, UitslagenGrid::ScratchKolom(game), "660");
        grid.SetTekst(teamgames, UitslagenGrid::PlusHcpKolom(game), "660");
    }
    grid.SetTekst(2, UitslagenGrid::ScratchKolom(1), "B150");
    grid.SetTekst(2, UitslagenGrid::PlusHcpKolom(1), "B150");

    // Walks the row one cell span at a time and lists the widths. For row 0 this gives the heading
    // groups 3, 4, 4, 3, which add up to 14.
    const auto spans = [&](int rij) {
        QList<int> breedtes;
        for (int kolom = 0; kolom < scherm.Cols(); kolom += scherm.columnSpan(rij, kolom))
            breedtes << scherm.columnSpan(rij, kolom);
        return breedtes;
    };
    EXPECT_EQ(spans(0), QList<int>({3, 4, 4, 3}));
    // Fourteen spans of 1: the row does not merge at all.
    EXPECT_EQ(spans(1), QList<int>(14, 1));
    EXPECT_EQ(spans(2), QList<int>(14, 1));
    // The label covers columns 0 to 12, and the Pnt total in column 13 stays its own cell.
    EXPECT_EQ(spans(grid.IndividuelePuntenRij()), QList<int>({13, 1}));
    // Only the three label cells merge. The equal 660 texts in Scratch and +Hcp stay separate,
    // giving 3 + 11 single cells.
    EXPECT_EQ(spans(teamgames), QList<int>({3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(spans(grid.EindTotaalRij()), QList<int>({13, 1}));

    const auto uitlijning = [&](int rij, int kolom) {
        return Qt::Alignment(scherm.model()->index(rij, kolom).data(Qt::TextAlignmentRole).toInt());
    };
    EXPECT_EQ(uitlijning(2, UitslagenGrid::ScratchKolom(1)), uitlijning(teamgames, UitslagenGrid::ScratchKolom(1)));
    // The blind score "B150" is right-aligned like the plain numbers in the Teamgames row, while
    // the heading is left-aligned.
    EXPECT_EQ(uitlijning(2, UitslagenGrid::ScratchKolom(1)) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(uitlijning(1, UitslagenGrid::ScratchKolom(1)) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST(UitslagenGrid, TotaalRijenZonderGegevens)
{
    GebouwdGrid g(3, 4);
    const UitslagenGrid& grid = g.grid;

    for (int rij = 2; rij <= 5; ++rij)
        EXPECT_EQ(RijTeksten(grid, rij).join(""), "") << rij;

    struct Geval { int rij; QString label; };
    for (const Geval& geval : {Geval{6, "Totaal aantal individuele punten: "},
                               Geval{8, "Totaal aantal punten voor teamgames en teamserie: "},
                               Geval{9, "Totaal aantal punten deze speelronde: "}}) {
        SCOPED_TRACE(geval.rij);
        // Each label fills columns 0 to 16, bold and right-aligned, so it merges into one cell.
        // The Pnt total column 17 starts at "0".
        for (int kolom = 0; kolom <= 16; ++kolom) {
            EXPECT_EQ(grid.Tekst(geval.rij, kolom), geval.label);
            EXPECT_TRUE(grid.IsVet(geval.rij, kolom));
            EXPECT_EQ(g.model.CellAlignment(geval.rij, kolom), Qt::AlignRight | Qt::AlignTop);
        }
        EXPECT_EQ(grid.Tekst(geval.rij, 17), "0");
        EXPECT_TRUE(grid.IsVet(geval.rij, 17));
    }

    QStringList teamgames(18);
    teamgames[0] = teamgames[1] = teamgames[2] = "Teamgames:";
    EXPECT_EQ(RijTeksten(grid, 7), teamgames);
    for (int kolom = 0; kolom < 18; ++kolom) {
        // In the Teamgames row only the Tegen columns 5, 9 and 13 carry GeenWaardeKleur; the other
        // cells have no background set.
        const bool tegen = kolom == 5 || kolom == 9 || kolom == 13;
        EXPECT_EQ(grid.Achtergrond(7, kolom), tegen ? UitslagenGrid::GeenWaardeKleur : QColor()) << kolom;
        EXPECT_FALSE(grid.IsVet(7, kolom));
    }
    EXPECT_NE(UitslagenGrid::GeenWaardeKleur, UitslagenGrid::Wit);
}

TEST(UitslagenGrid, SpelerRijenVoorEnNaDeTotaalRijen)
{
    GridModel model;
    UitslagenGrid grid(model);
    // One game gives 10 columns and player rows 2 and 3. Before the totals rows exist, a new
    // player row is appended as row 4.
    grid.Opbouwen(1, 2);
    EXPECT_FALSE(grid.HeeftTotaalRijen());
    EXPECT_EQ(grid.LaatsteSpelerRij(), 3);
    EXPECT_EQ(grid.SpelerRijToevoegen(), 4);

    grid.TotaalRijenToevoegen();
    // After the totals rows are added there are 2 heading rows, 3 player rows and 4 totals rows, 9
    // in all. The next player row is inserted at 5, above the totals, which then shift down to
    // start at 6.
    ASSERT_EQ(grid.Rows(), 9);
    grid.SetTekst(4, UitslagenGrid::SpelerKolom, UitslagenGrid::SpelerTekst(45678, "Jan Jansen"));
    EXPECT_EQ(grid.SpelerRijToevoegen(), 5);
    EXPECT_EQ(grid.Rows(), 10);
    EXPECT_EQ(grid.Tekst(6, 0), UitslagenGrid::IndividuelePuntenLabel);
    EXPECT_FALSE(model.MergeRow(5));
    EXPECT_EQ(grid.SpelerNummer(4), 45678);
    EXPECT_EQ(grid.SpelerNummer(5), 0);

    // Removing a totals row is ignored; only player rows can be removed.
    grid.SpelerRijVerwijderen(grid.TeamgamesRij());  // not a player row: stays
    grid.SpelerRijVerwijderen(5);
    EXPECT_EQ(grid.Rows(), 9);
    EXPECT_EQ(grid.Tekst(grid.TeamgamesRij(), 0), UitslagenGrid::TeamgamesLabel);

    grid.Markeren(4, true);
    EXPECT_TRUE(grid.IsGemarkeerd(4));
    for (int kolom = 0; kolom < grid.Cols(); ++kolom)
        EXPECT_TRUE(grid.IsDoorgestreept(4, kolom));

    // Building again starts from nothing: no marks, no extra rows.
    grid.Opbouwen(1, 2);
    grid.TotaalRijenToevoegen();
    EXPECT_EQ(grid.Rows(), 8);
    EXPECT_FALSE(grid.IsGemarkeerd(4));
    EXPECT_EQ(grid.Tekst(4, 0), UitslagenGrid::IndividuelePuntenLabel);
}

TEST(UitslagenGrid, ScratchTeksten)
{
    struct Geval { QString tekst; bool blind; std::optional<double> blindScore; bool telt; int waarde; };
    // Only an uppercase B marks a blind game, so "b150" is neither blind nor a score. The blind
    // score is read from the digits after the B, and "B" or "Bxy" have none. ScratchWaarde is 0
    // for a blind game without a score and for any text that does not count.
    for (const Geval& geval : {Geval{"187", false, {}, true, 187}, Geval{"B150", true, 150, true, 150},
                               Geval{"B", true, {}, true, 0}, Geval{"B0", true, 0, true, 0},
                               Geval{"Bxy", true, {}, true, 0}, Geval{"b150", false, {}, false, 0},
                               Geval{"", false, {}, false, 0}, Geval{"12a", false, {}, false, 0}}) {
        SCOPED_TRACE(geval.tekst.toStdString());
        EXPECT_EQ(UitslagenGrid::IsBlind(geval.tekst), geval.blind);
        EXPECT_EQ(UitslagenGrid::BlindScore(geval.tekst), geval.blindScore);
        EXPECT_EQ(UitslagenGrid::IsScoreOfBlind(geval.tekst), geval.telt);
        EXPECT_EQ(UitslagenGrid::ScratchWaarde(geval.tekst), geval.waarde);
    }

    GebouwdGrid g(1, 2);
    g.grid.SetTekst(2, 3, "B");
    g.grid.SetTekst(3, 3, "160");
    // IsGeteld takes a row and a game number. A bare blind "B" counts, but a marked row does not,
    // even with the score 160.
    EXPECT_TRUE(g.grid.IsGeteld(2, 1));
    g.grid.Markeren(3, true);
    EXPECT_FALSE(g.grid.IsGeteld(3, 1));
}

TEST(PuntenTotalen, TeltDePuntenDieErStaan)
{
    GebouwdGrid g(2, 3);
    UitslagenGrid& grid = g.grid;
    const int pnt = grid.PntTotaalKolom();
    // Row 2: two games with points. Row 3: points but no +Hcp series, so no total of its own.
    // Row 4: struck through; its points are skipped but its old total still counts.
    grid.SetTekst(2, 0, "00001 A");
    grid.SetTekst(2, 6, "1");
    grid.SetTekst(2, 10, "0,5");
    grid.SetTekst(2, grid.PlusHcpTotaalKolom(), "400");
    grid.SetTekst(3, 0, "00002 B");
    grid.SetTekst(3, 6, "2");
    grid.SetTekst(4, 0, "00003 C");
    grid.SetTekst(4, 6, "2");
    grid.SetTekst(4, grid.PlusHcpTotaalKolom(), "190");
    grid.SetTekst(4, pnt, "2");
    grid.Markeren(4, true);
    grid.SetTekst(grid.TeamgamesRij(), 6, "2");
    grid.SetTekst(grid.TeamgamesRij(), 10, "x");
    grid.SetTekst(grid.TeamgamesRij(), pnt, "0,5");
    grid.SetVet(grid.TeamPuntenRij(), pnt, false);

    // Row 2 sums to 1 + 0,5 = 1,5. Row 3 has no +Hcp series, so its total stays empty. Teamgames
    // counts 2 plus its own 0,5 and skips "x", giving 2,5. The final total is 1,5 + 2,5 = 4, and
    // the team points cell becomes bold again.
    PuntenTotalenBijwerken(grid);

    EXPECT_EQ(grid.Tekst(2, pnt), "1,5");
    EXPECT_EQ(grid.Tekst(3, pnt), "");
    EXPECT_EQ(grid.Tekst(4, pnt), "0");
    EXPECT_EQ(grid.Tekst(grid.IndividuelePuntenRij(), pnt), "1,5");
    EXPECT_EQ(grid.Tekst(grid.TeamPuntenRij(), pnt), "2,5");
    EXPECT_TRUE(grid.IsVet(grid.TeamPuntenRij(), pnt));
    EXPECT_EQ(grid.Tekst(grid.EindTotaalRij(), pnt), "4");
}
