#include "TestOmgeving.h"

#include "platform/Getallen.h"
#include "results/Berekening.h"
#include "results/UitslagenGrid.h"

#include <QStringList>

// The expected grids below are worked out by hand from the league's rules; the comments show
// the arithmetic.
namespace {

const QString Ind = UitslagenGrid::IndividuelePuntenLabel;
const QString Tg = UitslagenGrid::TeamgamesLabel;
const QString Team = UitslagenGrid::TeamPuntenLabel;
const QString Ronde = UitslagenGrid::EindTotaalLabel;

struct League {
    int nummer = 1;
    int games = 2;
    int spelers = 3;
    int hcpPercentage = 0;
    int hcpProcentVan = 0;
    int hcpMax = 80;
    int blindIndividueel = 0;
    int blindTeam = 0;
    int compensatieIndividueel = 0;
    int compensatieTeam = 0;
    double pi = 1, gi = 0.5, teamGame = 2, teamGelijk = 1, serie = 3, serieGelijk = 1.5;
};

// A totals row: its label over columns 0 to Cols-2 and its value in the last column.
QStringList LabelRij(const QString& label, int cols, const QString& waarde)
{
    QStringList rij;
    for (int kolom = 0; kolom < cols - 1; ++kolom)
        rij << label;
    return rij << waarde;
}

QStringList TeamgamesRij(const QStringList& waarden)
{
    return QStringList{Tg, Tg, Tg} + waarden;
}

}  // namespace

class BerekeningTest : public TestOmgeving {
protected:
    void SetUp() override
    {
        TestOmgeving::SetUp();
        Mod1::WerkSeizoen = 2012;
        Mod1::WerkLeagueNummer = 1;
    }

    void LeagueToevoegen(const League& l)
    {
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, AantalGames, AantalSpelers, HcpPercentage, HcpProcentVan, "
            "HcpMax, BlindRegelIndividueel, BlindRegelTeam, BlindCompensatieIndividueel, BlindCompensatieTeam, "
            "PuntenPerGameIndividueel, PuntenBijGelijkeGameIndividueel, PuntenPerGameTeam, PuntenBijGelijkeGameTeam, "
            "PuntenTeamTotaal, PuntenBijGelijkTeamTotaal) VALUES (2012, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {l.nummer, l.games, l.spelers, l.hcpPercentage, l.hcpProcentVan, l.hcpMax, l.blindIndividueel, l.blindTeam,
             l.compensatieIndividueel, l.compensatieTeam, l.pi, l.gi, l.teamGame, l.teamGelijk, l.serie,
             l.serieGelijk});
        league = l;
        Mod1::WerkLeagueNummer = l.nummer;
    }

    void Gemiddelde(int leagueNummer, int ronde, int speler, double gemiddeld)
    {
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, Gemiddeld) "
            "VALUES (?, 2012, ?, ?, ?)",
            {leagueNummer, ronde, speler, gemiddeld});
    }

    // Lays a grid out with these player rows (all columns, missing ones empty).
    static void Vullen(UitslagenGrid& grid, int games, const QList<QStringList>& rijen)
    {
        grid.Opbouwen(games, int(rijen.size()));
        grid.TotaalRijenToevoegen();
        for (int i = 0; i < rijen.size(); ++i) {
            for (int kolom = 0; kolom < rijen[i].size(); ++kolom)
                grid.SetTekst(UitslagenGrid::EersteSpelerRij + i, kolom, rijen[i][kolom]);
        }
    }

    static QStringList Rij(const UitslagenGrid& grid, int rij)
    {
        QStringList teksten;
        for (int kolom = 0; kolom < grid.Cols(); ++kolom)
            teksten << grid.Tekst(rij, kolom);
        return teksten;
    }

    // Every row from the first player row down, against the expected texts.
    static void Vergelijken(const UitslagenGrid& grid, const QList<QStringList>& verwacht, const char* naam)
    {
        ASSERT_EQ(grid.Rows(), verwacht.size() + 2) << naam;
        for (int i = 0; i < verwacht.size(); ++i) {
            const int rij = UitslagenGrid::EersteSpelerRij + i;
            EXPECT_EQ(Rij(grid, rij).join(" | ").toStdString(), verwacht[i].join(" | ").toStdString())
                << naam << " row " << rij;
        }
    }

    Berekening::Uitkomst Berekenen(int ronde = 3)
    {
        Berekening::Wedstrijd w;
        w.aantalGames = league.games;
        w.aantalSpelers = league.spelers;
        w.hcpMax = league.hcpMax;
        w.speelronde = Getallen::MetNullen(ronde, 3) + " 14-03-2012 19:30";
        w.teams = "0001 " + QString("Links").leftJustified(23) + " - 0002 Rechts";
        w.teamLinks = "0001 Links";
        w.teamRechts = "0002 Rechts";
        if (!teams.isNull())
            w.teams = teams;
        return Berekening::Berekenen(links, rechts, w);
    }

    QStringList Meldingen() const
    {
        QStringList teksten;
        for (const auto& m : dialogen.Meldingen())
            teksten << m.titel + ": " + m.tekst;
        return teksten;
    }

    League league;
    QString teams;
    GridModel model1;
    GridModel model2;
    UitslagenGrid links{model1};
    UitslagenGrid rechts{model2};
};

// Individual blind rule 2 and team blind rule 2 with a 70 % handicap: an absent player (Bert),
// a row without a player, a struck row (Dirk), and the right team absent altogether.
TEST_F(BerekeningTest, TeamgemiddeldeEnTegenTeamtotaal)
{
    LeagueToevoegen({.nummer = 1, .games = 2, .spelers = 3, .hcpPercentage = 70, .hcpProcentVan = 220,
                     .hcpMax = 80, .blindIndividueel = 2, .blindTeam = 2, .compensatieIndividueel = -10});
    Vullen(links, 2,
           {{"00101 Anna Ax", "101", "45", "150", "", "201", "", "147", "", "201"},
            {"00102 Bert Bo", "102", "31", "B", "218", "202", "", "B", "", "202"},
            {"", "", "", "B", "", "", "", "B", "", ""},
            {"00104 Dirk Do", "104", "10", "114", "", "203", "1", "114", "", "203"}});
    links.Markeren(5, true);
    Vullen(rechts, 2,
           {{"00201 Eva Ek", "201", "15", "B", "", "", "", "B"},
            {"00202 Frits Fe", "202", "40", "B150", "190", "", "", "B"},
            {"00203 Gijs Ga", "203", "", "B", "", "", "", "B", "", "", "9"}});

    const Berekening::Uitkomst uitkomst = Berekenen();

    EXPECT_TRUE(uitkomst.voltooid);
    EXPECT_FALSE(uitkomst.fout);
    EXPECT_TRUE(Meldingen().isEmpty()) << Meldingen().join("\n").toStdString();
    // Left, individual blind rule 2 (struck Dirk counts in the average):
    //   game 1: (150 + 114) \ 2 - 10 = 122, handicap (45 + 10) \ 2 = 27 -> B122, +Hcp 149
    //   game 2: (147 + 114) \ 2 - 10 = 120 (130.5 truncated)          -> B120, +Hcp 147
    // Team series scratch 297 + 242 + 242 = 781 (Dirk left out).
    // Right, team blind rule 2: 781 \ (2 x 3) = 130; handicap Int(70 / 100 x (220 - 130)) =
    //   Int(62.99999999999999) = 62 -> B130, +Hcp 192 everywhere.
    // Team points: every left total loses to 192 x 3 = 576 per game and 192 x 6 = 1152 for the
    //   series; the all-blind right team earns nothing: "0" on both sides.
    // Individual: Anna 195 beats Eva 192 (1), ties 192 in game 2 (0,5; Eva blind gets 0);
    //   Bert's blind games lose to Frits and get "0" from the right pass; the empty row has no
    //   Tegen and loses to the notional 130 + 62 = 192, a blind loser on the left gets nothing;
    //   Gijs's only opponent (Dirk) is struck, so he gets nothing.
    Vergelijken(links,
                {{"00101 Anna Ax", "101", "45", "150", "195", "201", "1", "147", "192", "201", "0,5", "297", "387", "1,5"},
                 {"00102 Bert Bo", "102", "31", "B122", "149", "202", "0", "B120", "147", "202", "0", "242", "296", "0"},
                 {"", "", "", "B122", "149", "", "", "B120", "147", "", "", "242", "296", "0"},
                 {"00104 Dirk Do", "104", "10", "114", "124", "203", "", "114", "124", "203", "", "228", "248", ""},
                 LabelRij(Ind, 14, "1,5"),
                 TeamgamesRij({"394", "493", "", "0", "387", "486", "", "0", "781", "979", "0"}),
                 LabelRij(Team, 14, "0"),
                 LabelRij(Ronde, 14, "1,5")},
                "links");
    Vergelijken(rechts,
                {{"00201 Eva Ek", "201", "15", "B130", "192", "", "0", "B130", "192", "", "0", "260", "384", "0"},
                 {"00202 Frits Fe", "202", "40", "B130", "192", "", "0", "B130", "192", "", "0", "260", "384", "0"},
                 {"00203 Gijs Ga", "203", "", "B130", "192", "", "", "B130", "192", "", "", "260", "384", "0"},
                 LabelRij(Ind, 14, "0"),
                 TeamgamesRij({"390", "576", "", "0", "390", "576", "", "0", "780", "1152", "0"}),
                 LabelRij(Team, 14, "0"),
                 LabelRij(Ronde, 14, "0")},
                "rechts");
    for (UitslagenGrid* grid : {&links, &rechts}) {
        for (int rij : {grid->IndividuelePuntenRij(), grid->TeamPuntenRij(), grid->EindTotaalRij()})
            EXPECT_TRUE(grid->IsVet(rij, grid->PntTotaalKolom()));
    }
    EXPECT_TRUE(links.IsGemarkeerd(5));
}

// Individual blind rule 1 and team blind rule 1: the left team is absent altogether, the
// right team has an absent player in each game and a player without an earlier round.
TEST_F(BerekeningTest, EigenGemiddeldeEnTegenstandersGemiddelde)
{
    LeagueToevoegen({.nummer = 2, .games = 2, .spelers = 3, .hcpPercentage = 80, .hcpProcentVan = 210,
                     .hcpMax = 60, .blindIndividueel = 1, .blindTeam = 1, .compensatieIndividueel = 5,
                     .compensatieTeam = -3, .pi = 2, .gi = 1, .teamGame = 1, .teamGelijk = 0.5, .serie = 2,
                     .serieGelijk = 1});
    Gemiddelde(2, 0, 301, 150.5);
    Gemiddelde(2, 4, 301, 160.75);
    Gemiddelde(2, 5, 301, 999);  // this round itself does not count
    Gemiddelde(2, 2, 302, 143.9);
    Gemiddelde(2, 1, 303, 120.2);
    Gemiddelde(1, 1, 304, 200);  // another league
    Vullen(links, 2,
           {{"00401 Kees Ko", "401", "30", "B", "", "301", "", "B", "", "302"},
            {"00402 Lies La", "402", "18", "B", "", "302", "", "B", "", "301"},
            {"", "", "", "B", "", "", "", "B", "", "309"}});
    Vullen(rechts, 2,
           {{"00301 Hans Ho", "301", "22", "171", "", "", "", "B"},
            {"00302 Ilse Im", "302", "12", "B", "", "", "", "158"},
            {"00303 Joop Jo", "303", "40", "", "", "", "", "130"},
            {"00304 Mia Mo", "304", "25", "B", "205", "", "", ""}});

    const Berekening::Uitkomst uitkomst = Berekenen(5);

    EXPECT_TRUE(uitkomst.voltooid);
    EXPECT_TRUE(Meldingen().isEmpty()) << Meldingen().join("\n").toStdString();
    // Right, individual blind rule 1 (own average of the latest earlier round + 5):
    //   Ilse 143 + 5 = 148, +Hcp 148 + 12 = 160; Hans (round 4) 160 + 5 = 165, +Hcp 187;
    //   Mia has no earlier round: B0 and her typed +Hcp 205 goes.
    // Left, team blind rule 1 (the named opponent's average - 3, with his handicap):
    //   against Hans 160 - 3 = 157, +Hcp 179; against Ilse 143 - 3 = 140, +Hcp 152;
    //   no Tegen: B0; a Tegen that names nobody (309): the cell stays "B".
    // Team points, the left side recounted by rule 1 over the right rows with a +Hcp:
    //   game 1: 179 + 152 = 331 < 353; game 2: 179 + 152 + (117 + 40) = 488 < 527;
    //   series 819 < 880: the right team takes 1, 1 and 2.
    // Individual: Hans 193 beats Kees 179 (2), Ilse 170 beats Kees 152 (2); the blind winners
    //   Ilse (game 1) and Hans (game 2) get "0"; Joop has no opponent and beats the notional
    //   117 + 40 = 157 with 170 (2); Mia has no earlier round, so no notional score: nothing.
    Vergelijken(links,
                {{"00401 Kees Ko", "401", "30", "B157", "179", "301", "0", "B140", "152", "302", "0", "297", "331", "0"},
                 {"00402 Lies La", "402", "18", "B140", "152", "302", "0", "B157", "179", "301", "0", "297", "331", "0"},
                 {"", "", "", "B0", "", "", "", "B", "", "309", "", "", "", ""},
                 LabelRij(Ind, 14, "0"),
                 TeamgamesRij({"297", "331", "", "0", "297", "331", "", "0", "594", "662", "0"}),
                 LabelRij(Team, 14, "0"),
                 LabelRij(Ronde, 14, "0")},
                "links");
    Vergelijken(rechts,
                {{"00301 Hans Ho", "301", "22", "171", "193", "", "2", "B165", "187", "", "0", "336", "380", "2"},
                 {"00302 Ilse Im", "302", "12", "B148", "160", "", "0", "158", "170", "", "2", "306", "330", "2"},
                 {"00303 Joop Jo", "303", "40", "", "", "", "", "130", "170", "", "2", "130", "170", "2"},
                 {"00304 Mia Mo", "304", "25", "B0", "", "", "", "", "", "", "", "", "", ""},
                 LabelRij(Ind, 14, "6"),
                 TeamgamesRij({"319", "353", "", "1", "453", "527", "", "1", "772", "880", "2"}),
                 LabelRij(Team, 14, "4"),
                 LabelRij(Ronde, 14, "10")},
                "rechts");
}
