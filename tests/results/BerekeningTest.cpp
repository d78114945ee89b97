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
            "PuntenTeamTotaal, PuntenBijGelijkTeamTotaal) "
            "VALUES (2012, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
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
    //   Mia has no earlier round: B0 with her handicap, +Hcp 25 (her typed 205 goes).
    // Left, team blind rule 1 (the named opponent's average - 3, with his handicap):
    //   against Hans 160 - 3 = 157, +Hcp 179; against Ilse 143 - 3 = 140, +Hcp 152;
    //   no Tegen: B0; a Tegen that names nobody (309): the cell stays "B".
    // Team points, the left side recounted by rule 1 over the right rows with a +Hcp:
    //   game 1: 179 + 152 = 331 < 378; game 2: 179 + 152 + (117 + 40) = 488 < 527;
    //   series 819 < 905: the right team takes 1, 1 and 2.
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
                 {"00304 Mia Mo", "304", "25", "B0", "25", "", "", "", "", "", "", "", "25", "0"},
                 LabelRij(Ind, 14, "6"),
                 TeamgamesRij({"319", "378", "", "1", "453", "527", "", "1", "772", "905", "2"}),
                 LabelRij(Team, 14, "4"),
                 LabelRij(Ronde, 14, "10")},
                "rechts");
}

namespace {

// All cell texts and marks of a grid, to show that a refused run changed nothing.
QStringList Alles(const UitslagenGrid& grid)
{
    QStringList teksten;
    for (int rij = 0; rij < grid.Rows(); ++rij) {
        for (int kolom = 0; kolom < grid.Cols(); ++kolom)
            teksten << grid.Tekst(rij, kolom);
    }
    return teksten;
}

}  // namespace

// The checks of both grids: one case per rule and bound. S = 3, HcpMax 50.
TEST_F(BerekeningTest, Controle)
{
    using Kant = Berekening::Kant;
    using Icoon = Dialogen::Icoon;
    struct Geval {
        const char* naam;
        std::function<void(UitslagenGrid&, UitslagenGrid&)> wijzigen;
        QString melding;  // empty: the grids pass
        Kant kant = Kant::Links;
        int rij = 0;
        int kolom = 0;
    };
    const QString linksTitel = "Fout in uitslagen van team 0001 Links";
    const Geval gevallen[] = {
        {"drie spelers in een game", [](auto& l, auto&) { l.SetTekst(5, 7, "B"); }, ""},
        {"vierde speler in game 2", [](auto& l, auto&) { l.SetTekst(5, 7, "B"); l.SetTekst(4, 7, "B"); },
         "Game 2 bevat te veel spelers.", Kant::Links, 5, 7},
        {"B zonder score telt mee", [](auto& l, auto&) { l.SetTekst(4, 3, "B"); l.SetTekst(5, 3, "B"); },
         "Game 1 bevat te veel spelers.", Kant::Links, 5, 3},
        {"doorgestreepte rij telt niet en wordt niet gecontroleerd",
         [](auto& l, auto&) {
             l.SetTekst(5, 3, "999");
             l.SetTekst(5, 7, "B999");
             l.SetTekst(4, 7, "B");
             l.Markeren(5, true);
         },
         ""},
        {"lege cel en tekst tellen niet", [](auto& l, auto&) { l.SetTekst(5, 3, "x"); l.SetTekst(4, 3, "b"); }, ""},
        {"300 mag", [](auto& l, auto&) { l.SetTekst(2, 3, "300"); }, ""},
        {"301 niet", [](auto& l, auto&) { l.SetTekst(2, 3, "301"); },
         "Game 1 van speler 00101 Anna Ax is ongeldig.", Kant::Links, 2, 3},
        {"B300 mag", [](auto& l, auto&) { l.SetTekst(2, 7, "B300"); }, ""},
        {"B301 niet", [](auto& l, auto&) { l.SetTekst(2, 7, "B301"); },
         "Game 2 van speler 00101 Anna Ax is ongeldig.", Kant::Links, 2, 7},
        {"B met tekst mag", [](auto& l, auto&) { l.SetTekst(2, 7, "Bxyz"); }, ""},
        {"handicap gelijk aan maximum", [](auto& l, auto&) { l.SetTekst(3, 2, "50"); }, ""},
        {"handicap die geen getal is", [](auto& l, auto&) { l.SetTekst(3, 2, "abc"); }, ""},
        {"handicap boven maximum", [](auto& l, auto&) { l.SetTekst(3, 2, "51"); },
         "Handicap van speler 00102 Bert Bo is ongeldig.", Kant::Links, 3, 2},
        {"handicap van doorgestreepte rij",
         [](auto& l, auto&) { l.SetTekst(5, 2, "51"); l.Markeren(5, true); },
         "Handicap van speler 00104 Dirk Do is ongeldig.", Kant::Links, 5, 2},
        {"scores voor handicaps", [](auto& l, auto&) { l.SetTekst(2, 2, "99"); l.SetTekst(4, 7, "400"); },
         "Game 2 van speler 00103 Cor Co is ongeldig.", Kant::Links, 4, 7},
        {"rechts", [](auto&, auto& r) { r.SetTekst(3, 3, "B301"); },
         "Game 1 van speler 00202 Frits Fe is ongeldig.", Kant::Rechts, 3, 3},
        {"rij zonder lid wordt bij zijn plaats genoemd",
         [](auto&, auto& r) {
             r.SetTekst(4, 0, "");
             r.SetTekst(4, 1, "");
             r.SetTekst(4, 3, "301");
         },
         "Game 1 van de speler zonder nummer in rij 3 is ongeldig.", Kant::Rechts, 4, 3},
        {"links eerst", [](auto& l, auto& r) { r.SetTekst(3, 3, "301"); l.SetTekst(3, 2, "51"); },
         "Handicap van speler 00102 Bert Bo is ongeldig.", Kant::Links, 3, 2},
    };

    LeagueToevoegen({.nummer = 1, .games = 2, .spelers = 3, .hcpMax = 50});
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        dialogen.berichten.clear();
        Vullen(links, 2,
               {{"00101 Anna Ax", "101", "45", "150", "", "201", "", "147", "", "201"},
                {"00102 Bert Bo", "102", "31", "160", "", "202", "", "B", "", "202"},
                {"00103 Cor Co", "103", "", "170", "", "203", "", "", "", "203"},
                {"00104 Dirk Do", "104", "10", "", "", "", "", "", "", ""}});
        Vullen(rechts, 2,
               {{"00201 Eva Ek", "201", "15", "150", "", "", "", "140"},
                {"00202 Frits Fe", "202", "40", "B150", "190", "", "", "160"},
                {"00203 Gijs Ga", "203", "", "170", "", "", "", "180"}});
        geval.wijzigen(links, rechts);
        const QStringList voorLinks = Alles(links);
        const QStringList voorRechts = Alles(rechts);

        const Berekening::Uitkomst uitkomst = Berekenen();

        if (geval.melding.isEmpty()) {
            EXPECT_TRUE(uitkomst.voltooid);
            EXPECT_FALSE(uitkomst.fout);
            EXPECT_TRUE(Meldingen().isEmpty()) << Meldingen().join("\n").toStdString();
            continue;
        }
        EXPECT_FALSE(uitkomst.voltooid);
        ASSERT_EQ(dialogen.berichten.size(), 1);
        const auto& bericht = dialogen.berichten.first();
        EXPECT_EQ(bericht.tekst, geval.melding);
        EXPECT_EQ(bericht.titel, geval.kant == Kant::Links ? linksTitel : "Fout in uitslagen van team 0002 Rechts");
        EXPECT_EQ(bericht.icoon, Icoon::Waarschuwing);
        ASSERT_TRUE(uitkomst.fout);
        EXPECT_EQ(uitkomst.fout->kant, geval.kant);
        EXPECT_EQ(uitkomst.fout->rij, geval.rij);
        EXPECT_EQ(uitkomst.fout->kolom, geval.kolom);
        EXPECT_EQ(Alles(links), voorLinks);
        EXPECT_EQ(Alles(rechts), voorRechts);
    }
}

// The other refusals of a run, each with its message, and what they leave in the grids.
TEST_F(BerekeningTest, GeweigerdeBerekening)
{
    // Without league rules the computed cells are emptied and stay so.
    league = {.games = 1, .spelers = 2};
    Vullen(links, 1, {{"00101 Anna Ax", "101", "10", "150", "160", "", "2", "150", "160", "2"}});
    Vullen(rechts, 1, {{"00201 Eva Ek", "201", "", "140", "140"}});
    links.SetTekst(links.TeamgamesRij(), 6, "2");
    Berekening::Uitkomst uitkomst = Berekenen();
    EXPECT_FALSE(uitkomst.voltooid);
    EXPECT_EQ(Meldingen(), QStringList{"Fout: Geen leagueregels gevonden voor handicapberekening."});
    EXPECT_EQ(dialogen.berichten.first().icoon, Dialogen::Icoon::Informatie);
    EXPECT_EQ(links.Tekst(2, 6), "");
    EXPECT_EQ(links.Tekst(2, links.PntTotaalKolom()), "");
    EXPECT_EQ(links.Tekst(links.TeamgamesRij(), 6), "");
    EXPECT_EQ(links.Tekst(links.EindTotaalRij(), links.PntTotaalKolom()), "");
    EXPECT_EQ(links.Tekst(2, 4), "160");  // not a computed cell of the check

    // Two teams of blind scores only (one without any player rows) are refused; their totals stay.
    dialogen.berichten.clear();
    LeagueToevoegen({.nummer = 1, .games = 1, .spelers = 2, .blindTeam = 2});
    Vullen(links, 1, {{"00101 Anna Ax", "101", "", "B150"}});
    Vullen(rechts, 1, {});
    uitkomst = Berekenen();
    EXPECT_FALSE(uitkomst.voltooid);
    EXPECT_EQ(Meldingen(), QStringList{"Fout: Beide teams bevatten alleen maar blindscores of zijn leeg. Uitslagen "
                                       "kunnen niet worden berekend"});
    EXPECT_EQ(dialogen.berichten.first().icoon, Dialogen::Icoon::Kritiek);
    EXPECT_EQ(links.Tekst(links.TeamgamesRij(), links.ScratchTotaalKolom()), "150");
    EXPECT_EQ(links.Tekst(links.EindTotaalRij(), links.PntTotaalKolom()), "");

    // A match with no team on the right lane: blind scores and totals, no points, yet complete.
    dialogen.berichten.clear();
    Vullen(links, 1, {{"00101 Anna Ax", "101", "10", "150", "", "201"}});
    Vullen(rechts, 1, {{"00201 Eva Ek", "201", "", "140"}});
    teams = "0001 " + QString("Links").leftJustified(23) + "    ";
    uitkomst = Berekenen();
    EXPECT_TRUE(uitkomst.voltooid);
    EXPECT_TRUE(Meldingen().isEmpty());
    EXPECT_EQ(links.Tekst(2, 4), "160");
    EXPECT_EQ(links.Tekst(links.TeamgamesRij(), 4), "160");
    EXPECT_EQ(links.Tekst(2, 6), "");
    EXPECT_EQ(links.Tekst(links.TeamgamesRij(), 6), "");
    EXPECT_EQ(links.Tekst(links.EindTotaalRij(), links.PntTotaalKolom()), "");
}

// Team blind rule 2 against a team without any score: a message for each team comparison (the
// run goes on), then the individual points stop at the first row that needs a notional score.
TEST_F(BerekeningTest, GeenTeamtotaalVoorRegel2)
{
    LeagueToevoegen({.nummer = 1, .games = 2, .spelers = 2, .hcpPercentage = 80, .hcpProcentVan = 200,
                     .blindTeam = 2});
    Vullen(links, 2, {{"00101 Anna Ax", "101", "", "B", "", "", "", ""}});
    Vullen(rechts, 2, {{"00201 Eva Ek", "201", "", "B", "", "", "", "B"}});

    const Berekening::Uitkomst uitkomst = Berekenen();

    EXPECT_FALSE(uitkomst.voltooid);
    const QString totaalstand = "Fout: Uitslagen kunnen niet worden berekend. Er is geen totaalstand voor linker team "
                                "om het gemiddelde van te berekening";
    EXPECT_EQ(Meldingen(), (QStringList{totaalstand, totaalstand, totaalstand,
                                        "Fout: Uitslagen kunnen niet worden berekend. Er is geen teamtotaal om de "
                                        "blindscores van het rechter team te berekenen"}));
    for (const auto& bericht : dialogen.berichten)
        EXPECT_EQ(bericht.icoon, Dialogen::Icoon::Kritiek);
    EXPECT_EQ(rechts.Tekst(2, 3), "B");  // nothing to fill from
    EXPECT_EQ(links.Tekst(links.EindTotaalRij(), links.PntTotaalKolom()), "");
}

// Halves in the handicap round to even (12,5 -> 12, 13,5 -> 14); points with fractions are
// summed in single precision and shown with the decimal comma.
TEST_F(BerekeningTest, HalveHandicapsEnPunten)
{
    LeagueToevoegen({.nummer = 1, .games = 2, .spelers = 2, .hcpMax = 50, .pi = 0.5, .gi = 0.25, .teamGame = 1.5,
                     .teamGelijk = 0.75, .serie = 2.5, .serieGelijk = 1.25});
    Vullen(links, 2,
           {{"00011 Aad", "11", "12,5", "150", "", "21", "", "160", "", "21"},
            {"00012 Bob", "12", "13,5", "150", "", "22", "", "140", "", "22"}});
    Vullen(rechts, 2,
           {{"00021 Cas", "21", "0", "162", "", "", "", "170"}, {"00022 Dik", "22", "", "165", "", "", "", "154"}});

    ASSERT_TRUE(Berekenen().voltooid);

    // Aad 162 and 172 against Cas 162 and 170: a tie and a win; Bob 164 and 154 against Dik 165
    // and 154: a loss and a tie. Teams 326 - 327, 326 - 324, series 652 - 651.
    Vergelijken(links,
                {{"00011 Aad", "11", "12,5", "150", "162", "21", "0,25", "160", "172", "21", "0,5", "310", "334", "0,75"},
                 {"00012 Bob", "12", "13,5", "150", "164", "22", "0", "140", "154", "22", "0,25", "290", "318", "0,25"},
                 LabelRij(Ind, 14, "1"),
                 TeamgamesRij({"300", "326", "", "0", "300", "326", "", "1,5", "600", "652", "2,5"}),
                 LabelRij(Team, 14, "4"),
                 LabelRij(Ronde, 14, "5")},
                "links");
    Vergelijken(rechts,
                {{"00021 Cas", "21", "0", "162", "162", "", "0,25", "170", "170", "", "0", "332", "332", "0,25"},
                 {"00022 Dik", "22", "", "165", "165", "", "0,5", "154", "154", "", "0,25", "319", "319", "0,75"},
                 LabelRij(Ind, 14, "1"),
                 TeamgamesRij({"327", "327", "", "1,5", "324", "324", "", "0", "651", "651", "0"}),
                 LabelRij(Team, 14, "1,5"),
                 LabelRij(Ronde, 14, "2,5")},
                "rechts");
}

// Team blind rule 1 for an absent right team: each right row takes the average and handicap of
// the left player whose Tegen names it. An opponent without an earlier round leaves the row as
// it is (and "B" alone then has no +Hcp); a row without a player becomes B0.
TEST_F(BerekeningTest, TeamBlindRegel1Rechts)
{
    LeagueToevoegen({.nummer = 1, .games = 1, .spelers = 3, .blindTeam = 1, .compensatieTeam = 2});
    Gemiddelde(1, 2, 101, 140.6);
    Vullen(links, 1,
           {{"00101 Anna Ax", "101", "10", "150", "", "201"}, {"00102 Bert Bo", "102", "", "160", "", "202"}});
    Vullen(rechts, 1,
           {{"00201 Eva Ek", "201", "15", "B", "180"},
            {"00202 Frits Fe", "202", "", "B", "175"},
            {"", "", "", "B", "99"}});

    ASSERT_TRUE(Berekenen().voltooid);

    // Eva: 140 + 2 = 142 with Anna's handicap 10. Team game: 320 against the recount of Anna
    // alone (142 + 10; Bert has no earlier round): the left team wins.
    EXPECT_EQ(Rij(rechts, 2).mid(3, 2), (QStringList{"B142", "152"}));
    EXPECT_EQ(Rij(rechts, 3).mid(3, 2), (QStringList{"B", ""}));
    EXPECT_EQ(Rij(rechts, 4).mid(3, 2), (QStringList{"B0", ""}));
    EXPECT_EQ(rechts.Tekst(rechts.TeamgamesRij(), 4), "152");
    EXPECT_EQ(links.Tekst(links.TeamgamesRij(), 6), "2");
    EXPECT_EQ(rechts.Tekst(rechts.TeamgamesRij(), 6), "0");
}

// Team blind rule 2 for an absent left team fills only the cells the opponent colouring marked
// as counted, so a struck row keeps its texts; the handicap is capped at the maximum.
TEST_F(BerekeningTest, TeamBlindRegel2LinksAlleenGeteldeRijen)
{
    LeagueToevoegen({.nummer = 1, .games = 1, .spelers = 2, .hcpPercentage = 80, .hcpProcentVan = 220,
                     .hcpMax = 50, .blindTeam = 2});
    Vullen(links, 1,
           {{"00101 Anna Ax", "101", "", "B", "", "201"},
            {"00102 Bert Bo", "102", "", "B", "", "202"},
            {"00103 Cor Co", "103", "", "B", "170"}});
    links.Markeren(4, true);
    // As the opponent colouring leaves them: counted rows coloured, the rest white.
    links.SetAchtergrond(2, 3, QColor(255, 200, 200));
    links.SetAchtergrond(3, 3, QColor(200, 255, 200));
    links.SetAchtergrond(4, 3, UitslagenGrid::Wit);
    Vullen(rechts, 1, {{"00201 Eva Ek", "201", "", "160"}, {"00202 Frits Fe", "202", "", "140"}});

    ASSERT_TRUE(Berekenen().voltooid);

    // 300 \ (1 x 2) = 150; Int(0,8 x (220 - 150)) = 56, capped at 50.
    EXPECT_EQ(Rij(links, 2).mid(3, 2), (QStringList{"B150", "200"}));
    EXPECT_EQ(Rij(links, 3).mid(3, 2), (QStringList{"B150", "200"}));
    EXPECT_EQ(Rij(links, 4).mid(3, 2), (QStringList{"B", ""}));
    EXPECT_EQ(links.Tekst(links.TeamgamesRij(), 4), "400");
}

// A team blind score above 300 is refused by the check of the second pass, on the absent
// team's row; what the first pass computed stays.
TEST_F(BerekeningTest, TeamBlindscoreBoven300)
{
    LeagueToevoegen({.nummer = 1, .games = 1, .spelers = 2, .blindTeam = 1});
    Gemiddelde(1, 1, 201, 301.2);
    Vullen(links, 1, {{"00101 Anna Ax", "101", "", "B", "", "201"}});
    Vullen(rechts, 1, {{"00201 Eva Ek", "201", "", "280"}});

    const Berekening::Uitkomst uitkomst = Berekenen();

    EXPECT_FALSE(uitkomst.voltooid);
    EXPECT_EQ(Meldingen(),
              QStringList{"Fout in uitslagen van team 0001 Links: Game 1 van speler 00101 Anna Ax is ongeldig."});
    ASSERT_TRUE(uitkomst.fout);
    EXPECT_EQ(uitkomst.fout->kant, Berekening::Kant::Links);
    EXPECT_EQ(links.Tekst(2, 3), "B301");
    EXPECT_EQ(rechts.Tekst(rechts.TeamgamesRij(), 3), "280");
}

// A blind score written over a game that had a score before never keeps that score's +Hcp:
// here individual blind rule 2 in a game where nobody scored gives B0 and an empty +Hcp.
TEST_F(BerekeningTest, BlindscoreZonderOudePlusHcp)
{
    LeagueToevoegen({.nummer = 1, .games = 1, .spelers = 2, .blindIndividueel = 2});
    Vullen(links, 1, {{"00101 Anna Ax", "101", "20", "", ""}, {"00102 Bert Bo", "102", "20", "B", "207"}});
    Vullen(rechts, 1, {{"00201 Eva Ek", "201", "", "150"}});

    ASSERT_TRUE(Berekenen().voltooid);

    EXPECT_EQ(Rij(links, 3).mid(3, 2), (QStringList{"B0", ""}));
    EXPECT_EQ(links.Tekst(3, links.PlusHcpTotaalKolom()), "");
    EXPECT_EQ(links.Tekst(links.TeamgamesRij(), 4), "");
}

// The handicap of a team blind score is Int(percentage / 100 x (base - average)) in double
// precision: 0,7 x 90 is 62,99999999999999 there, so 62 where decimal arithmetic gives 63.
TEST_F(BerekeningTest, HandicapVanTeamgemiddelde)
{
    struct Geval {
        int percentage;
        int basis;
        int gemiddelde;
        int handicap;
    };
    const Geval gevallen[] = {{70, 220, 130, 62}, {70, 200, 30, 118}, {70, 150, 180, -21}, {80, 200, 150, 40}};
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.percentage * 1000 + geval.basis);
        Sql("DELETE FROM Leagues");
        LeagueToevoegen({.nummer = 1, .games = 1, .spelers = 1, .hcpPercentage = geval.percentage,
                         .hcpProcentVan = geval.basis, .hcpMax = 150, .blindTeam = 2});
        Vullen(links, 1, {{"00101 Anna Ax", "101", "", QString::number(geval.gemiddelde), "", "201"}});
        Vullen(rechts, 1, {{"00201 Eva Ek", "201", "", "B"}});

        ASSERT_TRUE(Berekenen().voltooid);

        EXPECT_EQ(rechts.Tekst(2, 3), "B" + QString::number(geval.gemiddelde));
        EXPECT_EQ(rechts.Tekst(2, 4), QString::number(geval.gemiddelde + geval.handicap));
    }
}
