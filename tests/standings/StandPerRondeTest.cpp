#include "StandPerRondeOmgeving.h"

#include "platform/OpnameTekenvlak.h"
#include "platform/TekstBestand.h"
#include "standings/StandenPerRonde.h"
#include "standings/StandenlijstPagina.h"
#include "standings/StandenlijstScherm.h"

namespace {

class StandPerRondeTest : public StandPerRondeOmgeving {
protected:
    StandenPerRonde::Rapport Rapport(int ronde = 2, const QString& regel = "002    05-10-2012 19:30")
    {
        const StandenPerRonde::Opbouw opbouw = StandenPerRonde::Opbouwen(4, 2012, ronde);
        StandenPerRonde::Rapport r;
        r.organisatie = "Bowling";
        r.seizoen = 2012;
        r.leagueNummer = 4;
        r.leagueNaam = "Woensdag";
        r.datum = QDate(2013, 3, 5);
        r.rondeRegel = regel;
        r.ronde = ronde;
        r.minimumAantalGames = opbouw.minimumAantalGames;
        r.lijsten = StandenPerRonde::LijstenLezen(4, 2012);
        return r;
    }

    // The texts drawn or printed, in order.
    static QStringList Teksten(const OpnameTekenvlak& vlak)
    {
        QStringList teksten;
        for (const Tekenhandeling& h : vlak.Teksten())
            teksten << h.tekst;
        return teksten;
    }

    static const Tekenhandeling* Gevonden(const OpnameTekenvlak& vlak, const QString& tekst, int keer = 1)
    {
        for (const Tekenhandeling& h : vlak.Handelingen())
            if (h.soort == Tekenhandeling::Soort::Tekst && h.tekst == tekst && --keer == 0)
                return &h;
        return nullptr;
    }
};

TEST_F(StandPerRondeTest, RondeTweeHandmatigUitgewerkt)
{
    const StandenPerRonde::Opbouw opbouw = StandenPerRonde::Opbouwen(4, 2012, 2);
    EXPECT_EQ(opbouw.minimumAantalGames, 6);
    EXPECT_EQ(opbouw.vulling, Standen::LaatsteVulling());

    const Standen::Lijsten l = StandenPerRonde::LijstenLezen(4, 2012);
    // The round's own pins, games and points, the totals after it and the handicap bowled with
    // in the round (12), not the one computed after it (15).
    ASSERT_EQ(Nummers(l.heren), (QList<int>{101, 108, 103}));
    EXPECT_EQ(l.heren[0], (Standen::SpelerStand{101, 2, 3, 600, 2.5f, 9, 1590, 4.5f, 1590.0 / 9, 12, "Jan Jansen"}));
    // Equal averages: the lower total pins first; below the league's minimum and listed all the same.
    EXPECT_EQ(l.heren[1].aantalGamesTotaal, 4);
    EXPECT_EQ(l.heren[1].handicap, 20);
    EXPECT_EQ(Nummers(l.dames), QList<int>{201});
    EXPECT_EQ(l.dames[0].handicap, 30);
    EXPECT_TRUE(l.herenOnderMinimum.isEmpty());
    EXPECT_TRUE(l.damesOnderMinimum.isEmpty());
    // Teams of the round only, in the league only: equal points, more pins first.
    EXPECT_EQ(Nummers(l.teams), (QList<int>{2, 1, 4}));
    EXPECT_EQ(l.teams[1], (Standen::TeamStand{1, 2, 12, 2100, 5, 24, 4100, 11, "De Ballen"}));

    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstHeren").toInt(), 3);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstDames").toInt(), 1);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstTeams").toInt(), 3);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstHeren WHERE Speelronde <> 2").toInt(), 0);
}

TEST_F(StandPerRondeTest, MinimumVanDeLeagueEnLegeRondes)
{
    struct Geval {
        const char* wat;
        QVariant minimum;  // invalid: no league row
        int ronde;
        int verwacht;
        int heren, dames, teams;
    };
    const Geval gevallen[] = {
        {"ronde 1", 6, 1, 6, 4, 1, 2},  // 101, 102, 103, 108 / 202 / 1, 5
        {"geen getal", "zes", 2, 0, 3, 1, 3},
        {"leeg", QVariant(QMetaType::fromType<int>()), 2, 0, 3, 1, 3},
        {"ronde zonder totalen", 6, 5, 6, 0, 0, 0},
        {"geen league", QVariant(), 2, 0, 3, 1, 3},
    };
    for (const Geval& g : gevallen) {
        if (g.minimum.isValid())
            Sql("UPDATE Leagues SET MinAantalGames = ?", {g.minimum});
        else
            Sql("DELETE FROM Leagues");
        const StandenPerRonde::Opbouw opbouw = StandenPerRonde::Opbouwen(4, 2012, g.ronde);
        EXPECT_EQ(opbouw.minimumAantalGames, g.verwacht) << g.wat;
        EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstHeren").toInt(), g.heren) << g.wat;
        EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstDames").toInt(), g.dames) << g.wat;
        EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstTeams").toInt(), g.teams) << g.wat;
    }
}

TEST_F(StandPerRondeTest, TekstByteVoorByte)
{
    StandenPerRonde::Rapport r = Rapport();
    r.koptekst = "Koptekst   ";
    r.voettekst = "Nooit in de tekst";
    const QString pad = map.filePath("ronde.txt");
    ASSERT_EQ(TekstBestand::Schrijven(pad, StandenPerRonde::Tekst(r)), QString());
    const QByteArray verwacht = Verwacht("StandPerRonde.txt");
    ASSERT_FALSE(verwacht.isEmpty());
    EXPECT_EQ(Lezen(pad).toStdString(), verwacht.toStdString());
}

TEST_F(StandPerRondeTest, TekstZonderKoptekstEnZonderRijen)
{
    StandenPerRonde::Rapport r = Rapport(5, "005");
    EXPECT_EQ(StandenPerRonde::Tekst(r),
              "Bowling. 2012/2013. Datum 05-03-2013.\r\nLeague 4 Woensdag. Bijgewerkt t/m speelronde 5\r\n\r\n"
              "Stand Heren                          Rnd  Serie   Gms   Pnt  Pinfall  Gms   Pnt   Hcp      Gem\r\n\r\n"
              "Stand Dames                          Rnd  Serie   Gms   Pnt  Pinfall  Gms   Pnt   Hcp      Gem\r\n\r\n"
              "Stand Teams                          Rnd  Serie   Gms   Pnt  Pinfall  Gms   Pnt");
}

TEST_F(StandPerRondeTest, WaardeTeBreedVoorZijnKolomStoptDeTekst)
{
    StandenPerRonde::Rapport r = Rapport();
    r.lijsten.heren[0].pinfall = 12345678;
    EXPECT_THROW(StandenPerRonde::Tekst(r), DatabaseFout);
}

TEST_F(StandPerRondeTest, PaginaByteVoorByte)
{
    const StandenPerRonde::Opbouw opbouw = StandenPerRonde::Opbouwen(4, 2012, 2);
    const QString pagina = StandenlijstPagina::TekstPerRonde(2, opbouw.minimumAantalGames, QDate(2013, 3, 5));
    const QByteArray verwacht = Verwacht("StandPerRonde.html");
    ASSERT_FALSE(verwacht.isEmpty());
    EXPECT_EQ(TekstBestand::NaarWindows1252(pagina).toStdString(), verwacht.toStdString());
}

TEST_F(StandPerRondeTest, EenLegeHandicapBlijftLeegOpDePaginaEnInDeTekst)
{
    Sql("UPDATE SpelerTotalen SET Handicap = NULL WHERE SpelerNummer = 101 AND Speelronde = 2");
    const StandenPerRonde::Opbouw opbouw = StandenPerRonde::Opbouwen(4, 2012, 2);
    const QString pagina = StandenlijstPagina::TekstPerRonde(2, opbouw.minimumAantalGames, QDate(2013, 3, 5));
    const QByteArray cel = R"(<div align="right"><font size="-1" face="Tahoma">)";
    QByteArray verwacht = Verwacht("StandPerRonde.html");
    ASSERT_EQ(verwacht.count(cel + "4,5</font></div></td><td nowrap width=\"8%\"> " + cel + "12<"), 1);
    verwacht.replace(cel + "4,5</font></div></td><td nowrap width=\"8%\"> " + cel + "12<",
                     cel + "4,5</font></div></td><td nowrap width=\"8%\"> " + cel + "<");
    EXPECT_EQ(TekstBestand::NaarWindows1252(pagina).toStdString(), verwacht.toStdString());

    StandenPerRonde::Rapport r = Rapport();
    r.koptekst = "Koptekst   ";
    QByteArray tekst = Verwacht("StandPerRonde.txt");
    ASSERT_EQ(tekst.count("4,5    12    176,67"), 1);
    tekst.replace("4,5    12    176,67", "4,5          176,67");
    EXPECT_EQ(TekstBestand::NaarWindows1252(StandenPerRonde::Tekst(r)).toStdString(), tekst.toStdString());
}

TEST_F(StandPerRondeTest, AfdrukEerstePagina)
{
    StandenPerRonde::Rapport r = Rapport();
    r.voettekst = "Voettekst";
    OpnameTekenvlak vlak;  // twips: a 10-point line is 250 high, a character 100 wide
    StandenPerRonde::Afdrukken(vlak, r);

    const std::vector<Tekenhandeling> t = vlak.Teksten();
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(t[0], Tekenhandeling::Tekst(400, 400, "Bowling. Seizoen 2012. Datum 05-03-2013",
                                          Letter{"Arial", 14}));
    EXPECT_EQ(t[1].tekst, "League 4 Woensdag");
    EXPECT_EQ(t[1].y1, 750);  // 14 pt: 350 a line
    EXPECT_EQ(t[2], Tekenhandeling::Tekst(400, 1100, "Bijgewerkt t/m speelronde 2. Spelers met minimaal 6 game(s).",
                                          Letter{"Arial", 10}));
    // No header text: the group heading follows on the blank line under title line 3.
    const Tekenhandeling* groep = Gevonden(vlak, "  uitslag vorige speelronde  ");
    ASSERT_NE(groep, nullptr);
    EXPECT_EQ(groep->x1, 4300);
    EXPECT_EQ(groep->y1, 1600);
    EXPECT_TRUE(groep->letter.onderstreept);
    const Tekenhandeling* kop = Gevonden(vlak, "Stand Heren");
    ASSERT_NE(kop, nullptr);
    EXPECT_EQ(kop->y1, 1850);
    EXPECT_EQ(Gevonden(vlak, "Gem")->x1, 10400);
    EXPECT_TRUE(Gevonden(vlak, "Gem")->letter.vet);
    // The first row under the 12-point caption line (300 high): place right on 770 by its
    // digits, number text right on 1800, the name at 2500 less the number's width.
    const Tekenhandeling* plaats = Gevonden(vlak, " 1 ");
    ASSERT_NE(plaats, nullptr);
    EXPECT_EQ(plaats->x1, 670);
    EXPECT_EQ(plaats->y1, 2150);
    EXPECT_EQ(Gevonden(vlak, "00101")->x1, 1300);
    EXPECT_EQ(Gevonden(vlak, "Jan Jansen")->x1, 2000);
    EXPECT_EQ(Gevonden(vlak, " 12 ")->x1, 9700);       // the round's handicap
    EXPECT_EQ(Gevonden(vlak, "176,67")->x1, 10400);    // average as text, right on 11000
    EXPECT_EQ(Gevonden(vlak, " 2,5 ")->x1, 6450);      // points with the locale's separator
    // The teams' caption line has no handicap or average; the footer after the last team row.
    EXPECT_EQ(Gevonden(vlak, "Hcp", 3), nullptr);
    EXPECT_EQ(Teksten(vlak).last(), "Voettekst");
    EXPECT_EQ(vlak.Handelingen().back().soort, Tekenhandeling::Soort::EindeDocument);
    EXPECT_EQ(vlak.AantalPaginas(), 1);
}

TEST_F(StandPerRondeTest, AfdrukHerhaaltDeBlokkopOpEenNieuwePagina)
{
    // Enough men for a second page.
    for (int i = 0; i < 70; ++i) {
        SpelerToevoegen(1000 + i, "Speler", QString::number(i));
        SpelerTotaal(1000 + i, {2, 3, 450, 1, 6, 900, 2, 150.0 - i, 10});
    }
    OpnameTekenvlak vlak;
    StandenPerRonde::Afdrukken(vlak, Rapport());

    const auto& h = vlak.Handelingen();
    const auto nieuw = std::find_if(h.begin(), h.end(),
                                    [](const Tekenhandeling& x) { return x.soort == Tekenhandeling::Soort::NieuwePagina; });
    ASSERT_NE(nieuw, h.end());
    // Last row of page one: its line would end above 16000 only without the next one.
    const auto voor = std::prev(nieuw);
    EXPECT_LE(voor->y1 + 250, 16000);
    EXPECT_GT(voor->y1 + 500, 16000);
    // On the new page: the group heading at 400, the caption line with the list's own title, then
    // the row with the places counting on.
    const auto na = std::next(nieuw);
    EXPECT_EQ(*na, Tekenhandeling::Tekst(4300, 400, "  uitslag vorige speelronde  ", Letter{"Arial", 10, false, true}));
    EXPECT_EQ(*std::next(na), Tekenhandeling::Tekst(400, 650, "Stand Heren", Letter{"Arial", 12, true}));
    const auto rij = std::find_if(na, h.end(), [](const Tekenhandeling& x) { return x.y1 == 950; });
    ASSERT_NE(rij, h.end());
    EXPECT_EQ(rij->x1, 770 - 100 * rij->tekst.trimmed().size());
    EXPECT_EQ(rij->tekst.trimmed().toInt(), 56);  // rows 1 to 55 on the first page
    EXPECT_EQ(vlak.AantalPaginas(), 2);
    // The title block is never repeated.
    EXPECT_EQ(std::count_if(h.begin(), h.end(), [](const Tekenhandeling& x) { return x.tekst == "League 4 Woensdag"; }), 1);
}

TEST_F(StandPerRondeTest, SchermrapportInPunten)
{
    StandenPerRonde::Rapport r = Rapport();
    r.koptekst = "Kop";
    OpnameTekenvlak vlak(1);  // points: a 10-point line 12.5 high
    StandenlijstScherm::TekenenPerRonde(vlak, r);

    const QStringList t = Teksten(vlak);
    ASSERT_GE(t.size(), 6);
    EXPECT_EQ(t[0], "Bowling. Seizoen 2012/2013. Datum " + r.datum.toString("dd-MM-yyyy"));
    EXPECT_EQ(t[1], "League 4 Woensdag");
    // Characters 6 to 17 of the round item: three blanks before the date, no time.
    EXPECT_EQ(t[2], "Uitslagen van speelronde 2 gespeeld op   05-10-2012.");
    // An empty 10-point line, then the header text in 12 points.
    EXPECT_EQ(vlak.Teksten()[3], Tekenhandeling::Tekst(0, 17.5 + 17.5 + 12.5 + 12.5, "Kop", Letter{"Arial", 12}));
    EXPECT_EQ(Gevonden(vlak, "       uitslag vorige speelronde       ")->x1, 190);
    EXPECT_EQ(Gevonden(vlak, "Hcp")->x1, 455);
    EXPECT_EQ(Gevonden(vlak, "Gem")->x1, 495);
    // A row: number right on 55 and the average right on 520, measured in the window's font
    // (8 points: 4 a character); the handicap of the round.
    EXPECT_EQ(Gevonden(vlak, "00101")->x1, 35);
    EXPECT_EQ(Gevonden(vlak, "176,67")->x1, 496);
    EXPECT_EQ(Gevonden(vlak, " 12 ")->x1, 462);
    EXPECT_EQ(Gevonden(vlak, "Stand Teams")->letter, (Letter{"Arial", 12, true}));
    EXPECT_EQ(t.last().trimmed(), "11");  // no footer text: the report ends with the last team row
    // Without a schedule date the round line ends on the word op, a blank and the full stop.
    OpnameTekenvlak zonder(1);
    StandenlijstScherm::TekenenPerRonde(zonder, Rapport(2, "002"));
    EXPECT_EQ(Teksten(zonder)[2], "Uitslagen van speelronde 2 gespeeld op .");
}

}  // namespace
