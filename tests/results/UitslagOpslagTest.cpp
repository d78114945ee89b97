#include "TestOmgeving.h"

#include "core/Handicap.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"

#include <string>
#include <vector>

namespace {

using Regels = std::vector<std::string>;

// A result grid as a calculated match leaves it: three games, the given number of player rows
// and the four totals rows.
struct WedstrijdGrid {
    explicit WedstrijdGrid(int spelers)
    {
        grid.Opbouwen(3, spelers);
        grid.TotaalRijenToevoegen();
    }

    // The cells of a row from column 0 on; "" leaves a cell empty.
    void Rij(int rij, const QStringList& cellen)
    {
        for (int kolom = 0; kolom < cellen.size(); ++kolom)
            grid.SetTekst(rij, kolom, cellen.at(kolom));
    }

    GridModel model;
    UitslagenGrid grid{model};
};

}  // namespace

// League 4 of season 2012 (handicap 50% of the difference with 200, at most 80). Round 1 of
// team 7 against team 12, as the calculation left it:
//
// Team 7: 01234 bowls 187, 163 and 200 with handicap 20 (points 1,5 + 0 + 0,5); 03333 is
// marked for removal; 02222 came in place of 09999 and bowls blind B150 in game 1 and 180 in
// game 2. Team 12: 45000 bowls 190 and 0 with handicap 10; 05555 has "b150" (no blind marker)
// in game 1 and 140 in game 2; game 3 has no entries at all.
class UitslagOpslagTest : public TestOmgeving {
protected:
    void SetUp() override
    {
        TestOmgeving::SetUp();
        Mod1::WerkLeagueNummer = 4;
        Mod1::WerkSeizoen = 2012;
        Sql("INSERT INTO Leagues (Seizoen, LeagueNummer, LeagueNaam, AantalSpelers, AantalGames, HcpPercentage, "
            "HcpProcentVan, HcpMax) VALUES (2012, 4, 'Woensdag', 3, 3, 50, 200, 80)");

        // Starting standings of player 1234 and team 7.
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, AantalGames, Pinfall, Punten, "
            "AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (4, 2012, 0, 1234, 12, 2000, 5, 12, 2000, 5)");
        Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, Punten, "
            "AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (4, 2012, 0, 7, 6, 4000, 10, 6, 4000, 10)");
        // What an earlier save of round 1 left: rows of the removed and the replaced player, a
        // game 3 of team 12, and a game 4 from when the league had four games.
        for (int speler : {3333, 9999})
            Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, Pinfall) "
                "VALUES (4, 2012, 1, ?, 100)",
                {speler});
        for (const auto& [team, game] : {std::pair{12, 3}, std::pair{7, 4}})
            Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1) "
                "VALUES (4, 2012, 1, ?, ?, 8888)",
                {team, game});
        // Round 2 of team 7 was saved already; it keeps what it was built on.
        Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, Punten, "
            "AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (4, 2012, 2, 7, 3, 700, 4, 9, 4700, 14)");

        links.Rij(2, {"01234 Jan Jansen", "1234", "20", "187", "207", "45000", "1,5", "163", "183", "45000", "0",
                      "200", "220", "45000", "0,5", "550", "610", "2"});
        links.Rij(3, {"03333 Kees Kok", "3333", "5", "210", "215", "5555", "2"});
        links.grid.Markeren(3, true);
        links.Rij(4, {"02222 Ans Aal", "9999", "", "B150", "150", "5555", "0", "180", "180", "", "2", "", "", "",
                      "", "330", "330", "2"});
        links.Rij(6, {"Teamgames:", "Teamgames:", "Teamgames:", "", "", "", "2", "", "", "", "0", "", "", "", "1",
                      "880", "", "3"});
        links.grid.SetTekst(8, 17, "9,5");

        rechts.Rij(2, {"45000 Piet Pieters", "45000", "10", "190", "200", "", "0", "0", "10", "", "0"});
        rechts.Rij(3, {"05555 Els Eik", "5555", "30", "b150", "", "", "", "140", "170", "", "1"});
        rechts.Rij(5, {"Teamgames:", "Teamgames:", "Teamgames:", "", "", "", "0", "", "", "", "2", "", "", "", "",
                       "330", "", "0"});
    }

    bool Opslaan() { return UitslagOpslag::WedstrijdOpslaan(links.grid, rechts.grid, {1, 7, 12, 80}); }

    // Every row of the table, in key order, as "field=value" pairs; empty fields left out.
    Regels Tabel(const QString& tabel, const QString& volgorde)
    {
        auto rs = DE1::PrivaatOpenen(QString("SELECT * FROM %1 ORDER BY %2").arg(tabel, volgorde));
        Regels regels;
        for (rs->NaarEerste(); !rs->IsEOF(); rs->NaarVolgende()) {
            QStringList velden;
            for (const QString& kolom : rs->Kolommen()) {
                const QVariant waarde = rs->Veld(kolom);
                if (!waarde.isNull() && kolom != "LeagueNummer" && kolom != "Seizoen")
                    velden << kolom + "=" + waarde.toString();
            }
            regels.push_back(velden.join(" ").toStdString());
        }
        return regels;
    }

    void MisluktZonderGevolgen(const QString& melding);

    Regels Uitslagen() { return Tabel("Uitslagen", "Speelronde, TeamNummer, Game"); }
    Regels SpelerTotalen() { return Tabel("SpelerTotalen", "Speelronde, SpelerNummer"); }
    Regels TeamTotalen() { return Tabel("TeamTotalen", "Speelronde, TeamNummer"); }

    WedstrijdGrid links{3};
    WedstrijdGrid rechts{2};
};

TEST_F(UitslagOpslagTest, WedstrijdRijVoorRij)
{
    ASSERT_TRUE(Opslaan());
    EXPECT_TRUE(dialogen.berichten.isEmpty());

    // Slot fields come stem by stem (SpelerNummer1-8, SpelerHcp1-8, ...), as the table has them.
    auto uitslag = [](int team, int game, const QString& nummers, const QString& hcps, const QString& games,
                      const QString& tegen, const QString& punten, const QString& team_) {
        QString r = QString("Speelronde=1 TeamNummer=%1 Game=%2 ").arg(team).arg(game);
        r += nummers + " " + hcps + " " + games + " " + tegen + " " + punten + " " + team_;
        return r.toStdString();
    };
    auto Velden = [](const QString& stam, const QStringList& waarden, const QString& leeg) {
        QStringList velden;
        for (int slot = 1; slot <= 8; ++slot) {
            if (slot <= waarden.size())
                velden << stam + QString::number(slot) + "=" + waarden.at(slot - 1);
            else if (!leeg.isNull())
                velden << stam + QString::number(slot) + "=" + leeg;
        }
        return velden.join(" ");
    };

    EXPECT_EQ(Uitslagen(),
              (Regels{
                  // Team 7, game 1: 01234 and, below the marked row, 02222's blind game.
                  uitslag(7, 1, Velden("SpelerNummer", {"1234", "2222"}, "0"), Velden("SpelerHcp", {"20", "0"}, "0"),
                          Velden("SpelerGame", {"187", "B150"}, "0"), Velden("Tegenstander", {"45000", "5555"}, "0"),
                          Velden("SpelerPunten", {"1.5", "0"}, QString()), "TeamGamePunten=2 TeamSeriePunten=3"),
                  uitslag(7, 2, Velden("SpelerNummer", {"1234", "2222"}, "0"), Velden("SpelerHcp", {"20", "0"}, "0"),
                          Velden("SpelerGame", {"163", "180"}, "0"), Velden("Tegenstander", {"45000", "0"}, "0"),
                          Velden("SpelerPunten", {"0", "2"}, QString()), "TeamGamePunten=0"),
                  uitslag(7, 3, Velden("SpelerNummer", {"1234"}, "0"), Velden("SpelerHcp", {"20"}, "0"),
                          Velden("SpelerGame", {"200"}, "0"), Velden("Tegenstander", {"45000"}, "0"),
                          Velden("SpelerPunten", {"0.5"}, QString()), "TeamGamePunten=1"),
                  // A game of four games ago stays as it was.
                  "Speelronde=1 TeamNummer=7 Game=4 SpelerNummer1=8888",
                  // Team 12: "b150" takes no slot; game 3 had no entries and lost its old row.
                  uitslag(12, 1, Velden("SpelerNummer", {"45000"}, "0"), Velden("SpelerHcp", {"10"}, "0"),
                          Velden("SpelerGame", {"190"}, "0"), Velden("Tegenstander", {"0"}, "0"),
                          Velden("SpelerPunten", {"0"}, QString()), "TeamGamePunten=0 TeamSeriePunten=0"),
                  uitslag(12, 2, Velden("SpelerNummer", {"45000", "5555"}, "0"), Velden("SpelerHcp", {"10", "30"}, "0"),
                          Velden("SpelerGame", {"0", "140"}, "0"), Velden("Tegenstander", {"0", "0"}, "0"),
                          Velden("SpelerPunten", {"0", "1"}, QString()), "TeamGamePunten=2"),
              }));

    // 1234: 3 games, 550 pins, 2 points on top of 12 / 2000 / 5: 15 / 2550 / 7, average 170,
    // handicap 50% of (200 - 170). 2222: only the 180 counts (a blind game brings nothing).
    // 45000: 190 and 0, average 95, (200 - 95) / 2 = 52. 3333 and 9999 lost their round row.
    EXPECT_EQ(SpelerTotalen(),
              (Regels{
                  "Speelronde=0 SpelerNummer=1234 AantalGames=12 Pinfall=2000 Punten=5 AantalGamesTotaal=12 "
                  "PinfallTotaal=2000 PuntenTotaal=5",
                  "Speelronde=1 SpelerNummer=1234 AantalGames=3 Pinfall=550 Punten=2 AantalGamesTotaal=15 "
                  "PinfallTotaal=2550 PuntenTotaal=7 Gemiddeld=170 Handicap=20 BerekendeHandicap=15",
                  "Speelronde=1 SpelerNummer=2222 AantalGames=1 Pinfall=180 Punten=2 AantalGamesTotaal=1 "
                  "PinfallTotaal=180 PuntenTotaal=2 Gemiddeld=180 Handicap=0 BerekendeHandicap=10",
                  "Speelronde=1 SpelerNummer=5555 AantalGames=1 Pinfall=140 Punten=1 AantalGamesTotaal=1 "
                  "PinfallTotaal=140 PuntenTotaal=1 Gemiddeld=140 Handicap=30 BerekendeHandicap=30",
                  "Speelronde=1 SpelerNummer=45000 AantalGames=2 Pinfall=190 Punten=0 AantalGamesTotaal=2 "
                  "PinfallTotaal=190 PuntenTotaal=0 Gemiddeld=95 Handicap=10 BerekendeHandicap=52",
              }));

    // Team 7: 880 pins with the blind game, 9,5 points, three games on top of its starting
    // standing; team 12: two games had entries, no points. Round 2 is not recomputed.
    EXPECT_EQ(TeamTotalen(),
              (Regels{
                  "Speelronde=0 TeamNummer=7 AantalGames=6 Pinfall=4000 Punten=10 AantalGamesTotaal=6 "
                  "PinfallTotaal=4000 PuntenTotaal=10",
                  "Speelronde=1 TeamNummer=7 AantalGames=3 Pinfall=880 Punten=9.5 AantalGamesTotaal=9 "
                  "PinfallTotaal=4880 PuntenTotaal=19.5",
                  "Speelronde=1 TeamNummer=12 AantalGames=2 Pinfall=330 Punten=0 AantalGamesTotaal=2 "
                  "PinfallTotaal=330 PuntenTotaal=0",
                  "Speelronde=2 TeamNummer=7 AantalGames=3 Pinfall=700 Punten=4 AantalGamesTotaal=9 "
                  "PinfallTotaal=4700 PuntenTotaal=14",
              }));
}

TEST_F(UitslagOpslagTest, TweeKeerOpslaanHoudtEenStelRijen)
{
    ASSERT_TRUE(Opslaan());
    const Regels uitslagen = Uitslagen(), spelers = SpelerTotalen(), teams = TeamTotalen();
    ASSERT_TRUE(Opslaan());
    EXPECT_EQ(Uitslagen(), uitslagen);
    EXPECT_EQ(SpelerTotalen(), spelers);
    EXPECT_EQ(TeamTotalen(), teams);
}

TEST_F(UitslagOpslagTest, VanTweeRijenVanEenRondeTeltDeLaatstGeschrevene)
{
    Sql("INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, Punten, "
        "AantalGamesTotaal, PinfallTotaal, PuntenTotaal) VALUES (4, 2012, 0, 7, 6, 5000, 10, 6, 5000, 10)");
    ASSERT_TRUE(Opslaan());
    EXPECT_EQ(Waarde("SELECT PinfallTotaal FROM TeamTotalen WHERE TeamNummer = 7 AND Speelronde = 1").toInt(), 5880);
}

TEST_F(UitslagOpslagTest, EenZijdeZonderTeamBlijftOngemoeid)
{
    ASSERT_TRUE(UitslagOpslag::WedstrijdOpslaan(links.grid, rechts.grid, {1, 7, std::nullopt, 80}));
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Uitslagen WHERE TeamNummer = 12").toInt(), 1);  // the old game 3
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM SpelerTotalen WHERE SpelerNummer IN (45000, 5555)").toInt(), 0);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM TeamTotalen WHERE TeamNummer = 12").toInt(), 0);
    EXPECT_EQ(Waarde("SELECT PinfallTotaal FROM TeamTotalen WHERE TeamNummer = 7 AND Speelronde = 1").toInt(), 4880);

    // Without a round nothing is stored at all.
    const Regels uitslagen = Uitslagen();
    ASSERT_TRUE(UitslagOpslag::WedstrijdOpslaan(links.grid, rechts.grid, {std::nullopt, 7, 12, 80}));
    EXPECT_EQ(Uitslagen(), uitslagen);
}

// A save that stops halfway keeps nothing, and the grids are left as they were; the database
// takes the next save as usual.
void UitslagOpslagTest::MisluktZonderGevolgen(const QString& melding)
{
    const Regels uitslagen = Uitslagen(), spelers = SpelerTotalen(), teams = TeamTotalen();
    const GridModel linksVoor = links.model, rechtsVoor = rechts.model;

    EXPECT_FALSE(Opslaan());
    ASSERT_EQ(dialogen.Meldingen().size(), 1);
    EXPECT_TRUE(dialogen.Meldingen()[0].tekst.startsWith(melding)) << dialogen.Meldingen()[0].tekst.toStdString();
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Fout");
    EXPECT_EQ(Uitslagen(), uitslagen);
    EXPECT_EQ(SpelerTotalen(), spelers);
    EXPECT_EQ(TeamTotalen(), teams);
    for (const auto& [na, voor] : {std::pair{&links.model, &linksVoor}, std::pair{&rechts.model, &rechtsVoor}})
        for (int rij = 0; rij < voor->Rows(); ++rij)
            for (int kolom = 0; kolom < voor->Cols(); ++kolom)
                EXPECT_EQ(na->TextMatrix(rij, kolom), voor->TextMatrix(rij, kolom));
}

// The engine refuses the last row of the save, team 12's totals.
TEST_F(UitslagOpslagTest, GeweigerdeRijLaatAllesZoalsHetWas)
{
    Sql("CREATE TRIGGER Weigeren BEFORE INSERT ON TeamTotalen WHEN NEW.TeamNummer = 12 "
        "BEGIN SELECT RAISE(ABORT, 'Team 12 geweigerd'); END");
    MisluktZonderGevolgen("De volgende fout is opgetreden: Team 12 geweigerd");

    dialogen.berichten.clear();
    Sql("DROP TRIGGER Weigeren");
    EXPECT_TRUE(Opslaan());
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

// A value that does not fit its 16-bit field stops the save; it is never wrapped.
TEST_F(UitslagOpslagTest, TeGroteWaardeLaatAllesZoalsHetWas)
{
    rechts.grid.SetTekst(3, 7, "40000");
    rechts.grid.SetTekst(5, 15, "40190");
    MisluktZonderGevolgen("De volgende fout is opgetreden: De waarde 40000 past niet in het veld SpelerGame2.");

    dialogen.berichten.clear();
    rechts.grid.SetTekst(3, 7, "140");
    rechts.grid.SetTekst(5, 15, "330");
    Sql("UPDATE TeamTotalen SET AantalGamesTotaal = 32766 WHERE TeamNummer = 7 AND Speelronde = 0");
    MisluktZonderGevolgen("De volgende fout is opgetreden: De waarde 32769 past niet in het veld AantalGamesTotaal.");
}

TEST_F(UitslagOpslagTest, ZonderLeagueRegelsWordtNietsOpgeslagen)
{
    Sql("DELETE FROM Leagues");
    const Regels uitslagen = Uitslagen();
    EXPECT_FALSE(Opslaan());
    EXPECT_EQ(dialogen.Teksten(), QStringList{"Geen handicapregels gevonden voor deze league."});
    EXPECT_EQ(dialogen.Meldingen()[0].titel, "Leagueregels niet gevonden.");
    EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Waarschuwing);
    EXPECT_EQ(Uitslagen(), uitslagen);
}

TEST(UitslagOpslaanGeweigerd, AlleenAlsBeideVlaggenStaan)
{
    GescripteDialogen dialogen;
    Dialogen::Installeer(&dialogen);
    EXPECT_FALSE(UitslagOpslag::OpslaanGeweigerd(true, false));
    EXPECT_FALSE(UitslagOpslag::OpslaanGeweigerd(false, true));
    EXPECT_FALSE(UitslagOpslag::OpslaanGeweigerd(false, false));
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_TRUE(UitslagOpslag::OpslaanGeweigerd(true, true));
    EXPECT_TRUE(UitslagOpslag::OpslaanGeweigerd(true, true));
    Dialogen::Installeer(nullptr);
    ASSERT_EQ(dialogen.berichten.size(), 2);
    EXPECT_EQ(dialogen.berichten[0].tekst, "De gegevens op het scherm zijn gewijzigd. Deze moeten eerst opnieuw "
                                           "worden berekend voordat deze kunnen worden opgeslagen.");
    EXPECT_EQ(dialogen.berichten[0].titel, "Data gewijzigd");
    EXPECT_EQ(dialogen.berichten[0].icoon, Dialogen::Icoon::Informatie);
}

TEST(HandicapBerekenen, RegelsVanDeLeague)
{
    struct Geval { double gemiddeld; int procentVan, percentage, max, handicap; };
    for (const Geval& g : {
             Geval{130.4, 220, 70, 80, 62},   // 0,7 x 90 lies just below 63
             Geval{50, 220, 70, 200, 118},    // D = 170
             Geval{40, 220, 70, 200, 125},    // D = 180
             Geval{200, 200, 80, 50, 0},      // at the base: none
             Geval{210.5, 200, 80, 50, 0},
             Geval{199.5, 200, 100, 50, 1},   // D from the whole part: 1
             Geval{100, 200, 80, 80, 80},     // X equal to the maximum
             Geval{100, 200, 90, 80, 80},     // above it
         }) {
        SCOPED_TRACE(g.gemiddeld);
        EXPECT_EQ(Handicap::Berekenen(g.gemiddeld, {g.procentVan, g.percentage, g.max}), g.handicap);
    }
}

// A stored running total or league rule its field cannot hold stops the save before it writes
// anything; nothing is wrapped (2^32 + 6 games are not 6 games).
TEST_F(UitslagOpslagTest, OngeldigeOpgeslagenWaardeLaatAllesZoalsHetWas)
{
    const struct {
        const char* tabel;
        const char* veld;
        const char* waar;
        QVariant waarde;
        QString tekst;
    } gevallen[] = {
        {"SpelerTotalen", "AantalGamesTotaal", "SpelerNummer = 1234", qint64(4294967302), "4294967302"},
        {"SpelerTotalen", "AantalGamesTotaal", "SpelerNummer = 1234", -3, "-3"},
        {"SpelerTotalen", "PuntenTotaal", "SpelerNummer = 1234", 1e300, "1e+300"},
        {"TeamTotalen", "PinfallTotaal", "TeamNummer = 7 AND Speelronde = 0", 1e300, "1e+300"},
        {"TeamTotalen", "PinfallTotaal", "TeamNummer = 7 AND Speelronde = 0", 4000.5, "4000.5"},
        {"Leagues", "HcpPercentage", "1", 70000, "70000"},
        {"Leagues", "HcpProcentVan", "1", "veel", "veel"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(std::string(geval.veld) + " " + geval.tekst.toStdString());
        const QString zetten = QString("UPDATE %1 SET %2 = ? WHERE %3").arg(geval.tabel, geval.veld, geval.waar);
        const QVariant oud = Waarde(QString("SELECT %2 FROM %1 WHERE %3").arg(geval.tabel, geval.veld, geval.waar));
        Sql(zetten, {geval.waarde});
        dialogen.berichten.clear();
        MisluktZonderGevolgen(QString("De waarde %1 in het veld %2 van tabel %3 is ongeldig.")
                                  .arg(geval.tekst, geval.veld, geval.tabel));
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Kritiek);
        Sql(zetten, {oud});
    }
}

// The round's rows of other teams are read for the match's members only. A value in a row that
// holds none of them (team 101's game row of members 7777 and 7778) is not read: a member number
// that names nobody, a team or game number or a handicap, points or score of another member that
// its field cannot hold, stops no save of another match of the round.
TEST_F(UitslagOpslagTest, OngeldigeWaardeZonderSpelerVanDeWedstrijdHoudtNietsTegen)
{
    ASSERT_TRUE(Opslaan());
    const Regels spelers = SpelerTotalen(), teams = TeamTotalen();
    const struct {
        const char* veld;
        QVariant waarde;
    } gevallen[] = {
        {"SpelerNummer1", "zeven"},
        {"SpelerNummer1", 7777.5},
        {"SpelerNummer1", qint64(4294967296)},
        {"TeamNummer", "honderd"},
        {"TeamNummer", 101.5},
        {"TeamNummer", 70000},
        {"Game", 1.5},
        {"SpelerHcp1", "veel"},
        {"SpelerHcp1", 70000},
        {"SpelerPunten1", "veel"},
        {"SpelerGame1", "40000"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(std::string(geval.veld) + " " + geval.waarde.toString().toStdString());
        Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1, "
            "SpelerHcp1, SpelerPunten1, SpelerNummer2, SpelerGame2, SpelerHcp2, SpelerPunten2, TeamTotaalPunten) "
            "VALUES (4, 2012, 1, 101, 2, 7777, '180', 5, 1, 7778, '170', 5, 1, 77)");
        Sql(QString("UPDATE Uitslagen SET %1 = ? WHERE TeamTotaalPunten = 77").arg(geval.veld), {geval.waarde});
        const Regels uitslagen = Uitslagen();
        dialogen.berichten.clear();

        EXPECT_TRUE(Opslaan());
        EXPECT_TRUE(dialogen.berichten.isEmpty()) << dialogen.Teksten().join('\n').toStdString();
        EXPECT_EQ(Uitslagen(), uitslagen);
        EXPECT_EQ(SpelerTotalen(), spelers);
        EXPECT_EQ(TeamTotalen(), teams);
        Sql("DELETE FROM Uitslagen WHERE TeamTotaalPunten = 77");
    }
}

// A value the save does read, in another team's row that holds a game of one of the match's
// members (01234 in slot 2 of team 101's game row), stops it with the stored field named and
// changes nothing; a score too large for a round's pinfall is named as the stored score.
TEST_F(UitslagOpslagTest, OngeldigeWaardeBijEenSpelerVanDeWedstrijdInEenAnderTeamLaatAllesZoalsHetWas)
{
    const struct {
        const char* veld;
        QVariant waarde;
        QString tekst;
    } gevallen[] = {
        {"SpelerGame2", "40000", "40000"},
        {"TeamNummer", "honderd", "honderd"},
        {"TeamNummer", 70000, "70000"},
        {"Game", 1.5, "1.5"},
        {"SpelerHcp2", "veel", "veel"},
        {"SpelerPunten2", "veel", "veel"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(std::string(geval.veld) + " " + geval.tekst.toStdString());
        Sql("INSERT INTO Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer, Game, SpelerNummer1, SpelerGame1, "
            "SpelerHcp1, SpelerPunten1, SpelerNummer2, SpelerGame2, SpelerHcp2, SpelerPunten2, TeamTotaalPunten) "
            "VALUES (4, 2012, 1, 101, 2, 7777, '180', 5, 1, 1234, '170', 20, 1, 77)");
        Sql(QString("UPDATE Uitslagen SET %1 = ? WHERE TeamTotaalPunten = 77").arg(geval.veld), {geval.waarde});
        dialogen.berichten.clear();

        MisluktZonderGevolgen(
            QString("De waarde %1 in het veld %2 van tabel Uitslagen is ongeldig.").arg(geval.tekst, geval.veld));
        if (dialogen.Meldingen().size() == 1) {
            EXPECT_EQ(dialogen.Meldingen()[0].icoon, Dialogen::Icoon::Kritiek);
        }
        Sql("DELETE FROM Uitslagen WHERE TeamTotaalPunten = 77");
    }

    // Without the row the save goes through.
    dialogen.berichten.clear();
    EXPECT_TRUE(Opslaan());
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}
