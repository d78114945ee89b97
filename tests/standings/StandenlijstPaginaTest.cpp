/*
 * Builds the standings page with StandenlijstPagina::HTMLbestandMaken from totals worked out by
 * hand, and compares it byte for byte with a page assembled from the helpers below. The other
 * tests check which rows reach the page, the ranking for each score system, the minimum games
 * taken from the league row, and the refusal of out-of-range values with the old page kept. They
 * also cover the escaping of names, the file name, and the QTextBrowser preview, which cuts names
 * to their column and keeps its scroll place. HTMLbestandMaken returns the minimum it used, and
 * Voorbeeld takes that value.
 */
#include "PaginaOmgeving.h"

#include "core/LijstOpbouw.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "standings/StandenlijstPagina.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>

namespace {

// The page written out by hand, piece by piece.
const QString Begin =
    R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN"><html><head><title>Korvendal HTML Standenlijst</title>)"
    R"(<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1"></head><body><table width="100%" border="0">)";

QString Titel(const QString& tekst)
{
    // The title row spans all 12 columns, in white text on black.
    return R"(<tr bgcolor="#000000"><td colspan="12"><font color="#FFFFFF" size="+1" face="Tahoma">)" + tekst +
           "</font></td></tr>";
}

QString SpelersKop(const QString& kop, const QString& kleur)
{
    // Two header rows. The first is black and holds the column titles after kop. The second, in
    // the section colour, groups the next four columns under the previous round and the last five
    // under the totals.
    return R"(<tr bgcolor="#000000"><td nowrap width="5%" height="21">&nbsp;</td><td colspan="2"><font color="#FFFFFF" size="-1" face="Tahoma">)" +
           kop +
           R"(</font></td><td nowrap width="8%"><font color="#FFFFFF" size="-1" face="Tahoma">Rnd</font></td>)"
           R"(<td nowrap width="8%"><font color="#FFFFFF" size="-1" face="Tahoma">Serie</font></td>)"
           R"(<td nowrap width="8%"><font color="#FFFFFF" size="-1" face="Tahoma">Gms</font></td>)"
           R"(<td nowrap width="8%"><font color="#FFFFFF" size="-1" face="Tahoma">Pnt</font></td>)"
           R"(<td nowrap width="8%"><font color="#FFFFFF" size="-1" face="Tahoma">Pinfall</font></td>)"
           R"(<td nowrap width="8%"><font color="#FFFFFF" size="-1" face="Tahoma">Gms</font></td>)"
           R"(<td nowrap width="8%"><font color="#FFFFFF" size="-1" face="Tahoma">Pnt</font></td>)"
           R"(<td nowrap width="8%"><font color="#FFFFFF" size="-1" face="Tahoma">Hcp</font></td>)"
           R"(<td nowrap width="8%"><font color="#FFFFFF" size="-1" face="Tahoma">Gem +Hcp</font></td></tr>)"
           R"(<tr bgcolor=")" +
           kleur +
           R"("><td height="21" colspan="3"><font size="-1" face="Tahoma">&nbsp;</font><font size="-1" face="Tahoma">&nbsp;</font>)"
           R"(<font size="-1" face="Tahoma">&nbsp;</font></td><td colspan="4"><div align="center"><font size="-1" face="Tahoma">)"
           R"(Uitslag vorige ronde</font></div></td><td colspan="5"><div align="center"><font size="-1" face="Tahoma">Totaal)"
           R"(</font></div></td></tr>)";
}

// place, number, name, round, series, games, points, pinfall, games, points, handicap, average
QString Spelerrij(const QString& kleur, const QStringList& w)
{
    // Each value cell is right-aligned with the given width, with a space before its div, as the
    // page writes it.
    const auto rechts = [](const char* breedte, const QString& waarde) {
        return QString(R"(<td nowrap width="%1"> <div align="right"><font size="-1" face="Tahoma">)").arg(breedte) +
               waarde + "</font></div></td>";
    };
    // Place is 5% wide, number 4%, and the name 17% and left-aligned; then come nine 8% cells for
    // w[3] to w[11], so w must hold 12 values.
    QString rij = R"(<tr bgcolor=")" + kleur + R"(">)" + rechts("5%", w[0]) + rechts("4%", w[1]) +
                  R"(<td nowrap width="17%"> <font size="-1" face="Tahoma">)" + w[2] + "</font></td>";
    for (int i = 3; i < 12; ++i)
        rij += rechts("8%", w[i]);
    return rij + "</tr>";
}

// A blank white row separates the sections.
const QString Witregel = R"(<tr bgcolor="#FFFFFF"><td height="21" colspan="12">&nbsp;</td></tr>)";

// The team header leaves its last two columns empty, since teams have no handicap or average.
const QString TeamsKop =
    R"(<tr bgcolor="#000000"><td><font size="-1" face="Tahoma">&nbsp;</font></td><td colspan="2"><font color="#FFFFFF" size="-1" face="Tahoma">Stand teams</font></td>)"
    R"(<td><font color="#FFFFFF" size="-1" face="Tahoma">Rnd</font></td><td><font color="#FFFFFF" size="-1" face="Tahoma">Serie</font></td>)"
    R"(<td><font color="#FFFFFF" size="-1" face="Tahoma">Gms</font></td><td><font color="#FFFFFF" size="-1" face="Tahoma">Pnt</font></td>)"
    R"(<td><font color="#FFFFFF" size="-1" face="Tahoma">Pinfall</font></td><td><font color="#FFFFFF" size="-1" face="Tahoma">Gms</font></td>)"
    R"(<td><font color="#FFFFFF" size="-1" face="Tahoma">Pnt</font></td><td colspan="2">&nbsp;</td></tr>)"
    R"(<tr bgcolor="#33FF85"><td height="21" colspan="3"><font size="-1" face="Tahoma">&nbsp;&nbsp;&nbsp;</font></td>)"
    R"(<td colspan="4"> <div align="center"><font size="-1" face="Tahoma">Uitslag vorige ronde</font></div></td>)"
    R"(<td colspan="3"> <div align="center"><font size="-1" face="Tahoma">Totaal</font></div></td><td colspan="2">&nbsp;</td></tr>)";

// place, number, name, round, series, games, points, pinfall, games, points
QString Teamrij(const QStringList& w)
{
    const auto rechts = [](const QString& td, const QString& waarde) {
        // Team cells have no width, and only the place cell carries height 21.
        return td + R"( <div align="right"><font size="-1" face="Tahoma">)" + waarde + "</font></div></td>";
    };
    // w must hold 10 values; the row ends with an empty cell spanning the two unused columns.
    QString rij = R"(<tr bgcolor="#33FF85">)" + rechts(R"(<td height="21">)", w[0]) + rechts("<td>", w[1]) +
                  R"(<td><font size="-1" face="Tahoma">)" + w[2] + "</font></td>";
    for (int i = 3; i < 10; ++i)
        rij += rechts("<td>", w[i]);
    return rij + R"(<td colspan="2"> <div align="right"></div></td></tr>)";
}

// The footer row closes the table, the body and the document.
const QString Einde =
    R"(<tr bgcolor="#000000"><td height="18" colspan="12"> <div align="center"><font color="#FFFFFF" size="-1" face="Tahoma">)"
    R"(Deze lijst is automatisch gemaakt met Torl leaguesoftware van Korvendal. https://www.torl.nl - info@torl.nl</font> )"
    R"(</div><div align="right"></div></td></tr></table></body></html>)";

// Row colours for the men's and women's sections; several tests count rows by these colours.
const QString Heren = "#69D8F8";
const QString Dames = "#FFCCCC";

}  // namespace

class StandenlijstPaginaTest : public PaginaOmgeving {
protected:
    void SetUp() override
    {
        PaginaOmgeving::SetUp();
        // League 4 named Woensdag with a minimum of 6 games, which LeagueVullen's numbers are
        // worked out for.
        LeagueToevoegen(4, "Woensdag");
        MinimumZetten(6);
    }

    // A small league, worked out by hand for round 3 with a minimum of 6 games.
    void LeagueVullen()
    {
        SpelerToevoegen(101, "Jan", "Jansen");
        SpelerToevoegen(102, "Piet", "Pieters");
        SpelerToevoegen(40001, "Kees", "de Vries");
        SpelerToevoegen(103, "Henk", "Laag");
        SpelerToevoegen(104, "Gijs", "Klein", 0, "m");
        SpelerToevoegen(106, "Bert", "Blind");
        SpelerToevoegen(201, "Anna", "Bakker", 0, "V");
        SpelerToevoegen(202, "Els", "Smit", 0, "V");
        SpelerToevoegen(203, "Mia", "Leeg", 0, "V");

        // Jan: his round-2 row, not the later one of round 4.
        SpelerTotalen({1, 101, 3, 540, 2, 3, 540, 2, 180.0, 10, 12});
        // The fields, as the expected rows show, are: round, number, games, pinfall, points, total
        // games, total pinfall, total points, average, a value the page does not show, and
        // handicap. Jan's last column is 190 + 8 = 198,00.
        SpelerTotalen({2, 101, 3, 600, 3.5, 6, 1140, 5.5, 190.0, 12, 8});
        SpelerTotalen({4, 101, 3, 700, 4, 9, 1840, 9.5, 204.44, 8, 5});
        // Piet: a starting standing and round 3.
        SpelerTotalen({0, 102, 3, 510, 0, 3, 510, 0, 170.0, 0, 20});
        // Piet's last column is 187.4 + 12 = 199,40.
        SpelerTotalen({3, 102, 3, 570, 1, 6, 1080, 1, 187.4, 20, 12});
        // Kees: only a starting standing; a member number above 16 bits.
        SpelerTotalen({0, 40001, 6, 1200, 0, 6, 1200, 0, 200.0, 0, 0});
        // Below the minimum, "m" in lower case, without a member row, without pins.
        SpelerTotalen({1, 103, 3, 600, 3, 3, 600, 3, 200.0, 0, 0});
        SpelerTotalen({1, 104, 6, 1200, 3, 6, 1200, 3, 200.0, 0, 0});
        SpelerTotalen({1, 105, 6, 1200, 3, 6, 1200, 3, 200.0, 0, 0});
        // Bert has 6 total games but no pins.
        SpelerTotalen({2, 106, 6, 0, 0, 6, 0, 0, 0.0, 0, 0});
        // Other leagues and seasons.
        SpelerTotalen({1, 103, 6, 1500, 3, 6, 1500, 3, 250.0, 0, 0}, 5);
        SpelerTotalen({1, 103, 6, 1500, 3, 6, 1500, 3, 250.0, 0, 0}, 4, 2011);

        SpelerTotalen({3, 201, 3, 450, 2, 6, 900, 4, 150.0, 30, 28});
        SpelerTotalen({3, 202, 3, 480, 0.5, 6, 960, 0.5, 160.0, 20, 15});
        // The empty braces are null values, which appear as empty cells; only Mia's total pinfall
        // 100 and total games 6 are shown.
        SpelerTotalen({2, 203, {}, {}, {}, 6, 100, {}});

        TeamToevoegen(12, "De Ballen");
        TeamToevoegen(3, "Spare Ribs");
        TeamToevoegen(8, "Gelijk");
        TeamTotalen({1, 12, 3, 2000, 5, 3, 2000, 5});
        // Team 12's round 2 row is its latest up to round 3, and its 14,5 total points put it
        // first.
        TeamTotalen({2, 12, 3, 2100, 9.5, 6, 4100, 14.5});
        TeamTotalen({1, 3, 3, 2100, 11, 3, 2100, 11});
        TeamTotalen({3, 3, 3, 1900, 3, 6, 4000, 14});
        // Spare Ribs and Gelijk tie on 14 points and 4000 pinfall; the expected page puts team 3
        // before team 8.
        TeamTotalen({3, 8, 3, 2000, 7, 6, 4000, 14});
        // No team of this league, and one without pins.
        TeamTotalen({1, 9, 3, 1800, 7, 3, 1800, 7});
        TeamTotalen({1, 12, 3, 0, 0, 3, 0, 0}, 4, 2011);
    }

    // The date in the title, as dd-MM-yyyy.
    static QString Vandaag() { return QDate::currentDate().toString("dd-MM-yyyy"); }

    QString Pad() const { return Mod1::DataPad("torlstandenlijst004.html"); }
};

TEST_F(StandenlijstPaginaTest, PaginaByteVoorByte)
{
    LeagueVullen();
    // The build returns the league's minimum, 6.
    ASSERT_EQ(StandenlijstPagina::HTMLbestandMaken(3), 6);

    // The men are ranked by average: Kees 200, Jan 190, Piet 187.4. The women are ranked Els 160,
    // then Anna 150, then Mia, who has no average. Henk, with 3 games, falls under the minimum.
    // Averages show two decimals with a comma, for example 200,00.
    const QString verwacht =
        Begin +
        Titel("League 4 Woensdag. Seizoen 2012/2013. Datum " + Vandaag() +
              " Bijgewerkt t/m speelronde 3. Spelers met minimaal 6 game(s). ") +
        SpelersKop("Stand heren", Heren) +
        Spelerrij(Heren, {"1", "40001", "Kees de Vries", "0", "1200", "6", "0", "1200", "6", "0", "0", "200,00"}) +
        Spelerrij(Heren, {"2", "101", "Jan Jansen", "2", "600", "3", "3,5", "1140", "6", "5,5", "8", "198,00"}) +
        Spelerrij(Heren, {"3", "102", "Piet Pieters", "3", "570", "3", "1", "1080", "6", "1", "12", "199,40"}) +
        Witregel + SpelersKop("Stand dames", Dames) +
        Spelerrij(Dames, {"1", "202", "Els Smit", "3", "480", "3", "0,5", "960", "6", "0,5", "15", "175,00"}) +
        Spelerrij(Dames, {"2", "201", "Anna Bakker", "3", "450", "3", "2", "900", "6", "4", "28", "178,00"}) +
        Spelerrij(Dames, {"3", "203", "Mia Leeg", "2", "", "", "", "100", "6", "", "", ""}) + Witregel + TeamsKop +
        Teamrij({"1", "12", "De Ballen", "2", "2100", "3", "9,5", "4100", "6", "14,5"}) +
        Teamrij({"2", "3", "Spare Ribs", "3", "1900", "3", "3", "4000", "6", "14"}) +
        Teamrij({"3", "8", "Gelijk", "3", "2000", "3", "7", "4000", "6", "14"}) + Einde;
    // The comparison is of Latin-1 bytes with no line breaks, so any extra whitespace or attribute
    // order fails it.
    EXPECT_EQ(Lezen(Pad()).toStdString(), verwacht.toLatin1().toStdString());
    EXPECT_TRUE(dialogen.berichten.isEmpty());

    // Two builds in a row give the same tables and the same page.
    ASSERT_EQ(StandenlijstPagina::HTMLbestandMaken(3), 6);
    EXPECT_EQ(Lezen(Pad()).toStdString(), verwacht.toLatin1().toStdString());
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstHeren").toInt(), 4);  // Henk too, below the minimum
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstDames").toInt(), 3);
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM StandenLijstTeams").toInt(), 3);
}

TEST_F(StandenlijstPaginaTest, NummersBuitenHunVeldStoppenDePagina)
{
    LeagueVullen();
    ASSERT_EQ(StandenlijstPagina::HTMLbestandMaken(3), 6);
    // The valid page, which a refused build must leave untouched.
    const QByteArray eerder = Lezen(Pad());
    // A member number beyond 32 bits (2^32 + 5151) and a team number beyond 16 bits (65536 + 102)
    // are never published as another member's or team's.
    const struct {
        QString rij;
        std::string melding;
    } gevallen[] = {
        {"INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, AantalGames, Pinfall, "
         "AantalGamesTotaal, PinfallTotaal, Gemiddeld) VALUES (4, 2012, 1, 4294972447, 6, 1200, 6, 1200, 200)",
         "De waarde 4294972447 in het veld SpelerNummer van tabel StandenLijstHeren is ongeldig."},
        {"INSERT INTO TeamTotalen (LeagueNummer, Seizoen, Speelronde, TeamNummer, AantalGames, Pinfall, "
         "AantalGamesTotaal, PinfallTotaal) VALUES (4, 2012, 1, 65638, 3, 2000, 3, 2000)",
         "De waarde 65638 in het veld TeamNummer van tabel StandenLijstTeams is ongeldig."},
    };
    // Member and team rows for the oversized numbers, so that they would otherwise qualify for the
    // page.
    Sql("INSERT INTO Spelers (SpelerNummer, VoorNaam, Naam, MV) VALUES (4294972447, 'Te', 'Groot', 'M')");
    Sql("INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam) VALUES (4, 2012, 65638, 'Te groot')");
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.melding);
        Sql(g.rij);
        try {
            // The build must throw a DatabaseFout naming the value, the field and the list table.
            StandenlijstPagina::HTMLbestandMaken(3);
            ADD_FAILURE() << "the page was written";
        } catch (const DatabaseFout& fout) {
            EXPECT_EQ(fout.Tekst().toStdString(), g.melding);
        }
        // The page file is unchanged byte for byte after the throw.
        EXPECT_EQ(Lezen(Pad()), eerder);
        // Both rows are removed, so the next case sees only its own oversized row.
        Sql("DELETE FROM SpelerTotalen WHERE SpelerNummer = 4294972447");
        Sql("DELETE FROM TeamTotalen WHERE TeamNummer = 65638");
    }
}

TEST_F(StandenlijstPaginaTest, SorteringVolgtHetScoreSysteem)
{
    LeagueVullen();
    const auto plaatsen = [&] {
        StandenlijstPagina::HTMLbestandMaken(3);
        QStringList nummers;
        // Only player rows have a 4%-wide cell, so this lists the men and then the women, without
        // teams.
        static const QRegularExpression nummer(R"(<td nowrap width="4%"> <div align="right"><font size="-1" face="Tahoma">(\d+)<)");
        for (const auto& m : nummer.globalMatch(QString::fromLatin1(Lezen(Pad()))))
            nummers << m.captured(1);
        return nummers.join(' ');
    };
    struct Geval {
        const char* scoreSysteem;
        const char* volgorde;
    };
    // Only "Qubica" exactly ranks by average plus handicap; the rest by average alone.
    for (const Geval& g : {Geval{"Qubica", "40001 102 101 201 202 203"}, Geval{"Pelko", "40001 101 102 202 201 203"},
                           Geval{"qubica", "40001 101 102 202 201 203"}, Geval{"Qubica ", "40001 101 102 202 201 203"},
                           Geval{"", "40001 101 102 202 201 203"}}) {
        SCOPED_TRACE(g.scoreSysteem);
        // With "Qubica", Piet's 187.4 + 12 = 199.4 passes Jan's 190 + 8 = 198, and Anna's 150 + 28
        // = 178 passes Els's 160 + 15 = 175, while Kees stays first at 200 + 0. The lower-case and
        // trailing-space cases show the match is exact.
        Mod1::ScoreSysteemOpslaan(g.scoreSysteem);
        EXPECT_EQ(plaatsen().toStdString(), g.volgorde);
    }
}

TEST_F(StandenlijstPaginaTest, MinimumUitDeLeague)
{
    LeagueVullen();
    struct Geval {
        QVariant minimum;
        bool leagueRij;
        int verwacht;
        int heren;
    };
    // Each case holds the stored minimum, whether a league row exists, the minimum expected back,
    // and the number of men's rows. At 7, no man qualifies, since each has 6 total games. A null,
    // empty or non-numeric minimum, or no league row, falls back to 0, which lets Henk in and
    // gives 4 rows.
    const Geval gevallen[] = {
        {6, true, 6, 3},
        {7, true, 7, 0},
        {QVariant(), true, 0, 4},
        {"", true, 0, 4},
        {"x", true, 0, 4},
        {3, false, 0, 4},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.minimum.toString().toStdString());
        // All leagues are deleted first, so a case without a league row really has none.
        Sql("DELETE FROM Leagues");
        if (g.leagueRij) {
            LeagueToevoegen(4, "Woensdag");
            MinimumZetten(g.minimum);
        }
        ASSERT_EQ(StandenlijstPagina::HTMLbestandMaken(3), g.verwacht);
        const QString pagina = QString::fromLatin1(Lezen(Pad()));
        EXPECT_TRUE(pagina.contains(QString("Spelers met minimaal %1 game(s). </font>").arg(g.verwacht)));
        // Men's header rows start black or have no nowrap cell, so only player rows match this
        // count.
        EXPECT_EQ(pagina.count(R"(<tr bgcolor="#69D8F8"><td nowrap)"), g.heren);
    }
}

TEST_F(StandenlijstPaginaTest, EenMinimumBuitenBereikStoptZonderPagina)
{
    LeagueVullen();
    // 40000 lies outside the range of the league's minimum field.
    MinimumZetten(40000);
    ASSERT_TRUE(Schrijven(Pad(), "eerder"));
    try {
        StandenlijstPagina::HTMLbestandMaken(3);
        ADD_FAILURE() << "geen fout";
    } catch (const DatabaseFout& fout) {
        EXPECT_EQ(fout.Tekst(), "De waarde 40000 in het veld MinAantalGames van tabel Leagues is ongeldig.");
    }
    // The refused build leaves the planted page in place.
    EXPECT_EQ(Lezen(Pad()), "eerder");
}

TEST_F(StandenlijstPaginaTest, ZonderTotalenAlleenDeKoppen)
{
    LeagueVullen();
    // Round 0 holds only the starting standings of Piet and Kees; the teams have none.
    ASSERT_EQ(StandenlijstPagina::HTMLbestandMaken(0), 6);
    const QString pagina = QString::fromLatin1(Lezen(Pad()));
    EXPECT_TRUE(pagina.contains("speelronde 0. "));
    EXPECT_EQ(pagina.count("<tr bgcolor=\"#69D8F8\"><td nowrap"), 1);  // Kees, with his 6 games
    EXPECT_EQ(pagina.count("<tr bgcolor=\"#FFCCCC\"><td nowrap"), 0);
    EXPECT_TRUE(pagina.endsWith(TeamsKop + Einde));

    // With no totals at all, only the three section headers and the footer remain.
    Sql("DELETE FROM SpelerTotalen");
    Sql("DELETE FROM TeamTotalen");
    ASSERT_EQ(StandenlijstPagina::HTMLbestandMaken(12), 6);
    const QString leeg = QString::fromLatin1(Lezen(Pad()));
    EXPECT_TRUE(leeg.endsWith(SpelersKop("Stand heren", Heren) + Witregel + SpelersKop("Stand dames", Dames) +
                              Witregel + TeamsKop + Einde));
    // The page is written as one line, without LF or CR.
    EXPECT_FALSE(leeg.contains('\n'));
    EXPECT_FALSE(leeg.contains('\r'));
    for (const char* lijst : {"StandenLijstHeren", "StandenLijstDames", "StandenLijstTeams"})
        EXPECT_EQ(Waarde(QString("SELECT COUNT(*) FROM ") + lijst).toInt(), 0) << lijst;
}

TEST_F(StandenlijstPaginaTest, VijandigeNamenWordenGeescaped)
{
    Mod1::WerkLeagueNaam = R"(<script>alert("x")</script> & Co)";
    SpelerToevoegen(101, R"(<script>alert(1)</script>)", "Jansen & \"Zn\"");
    SpelerToevoegen(201, QString::fromUtf8("Zoë\tΩ"), QString::fromUtf8("Smit\r\nfoo 😀 €"), 0, "V");
    SpelerTotalen({1, 101, 6, 1200, 3, 6, 1200, 3, 200.0, 0, 0});
    SpelerTotalen({1, 201, 6, 1200, 3, 6, 1200, 3, 200.0, 0, 0});
    TeamToevoegen(12, R"x(<img src=x onerror="alert(1)">&amp;)x");
    TeamTotalen({1, 12, 3, 2000, 5, 3, 2000, 5});

    StandenlijstPagina::HTMLbestandMaken(1);
    const QByteArray pagina = Lezen(Pad());
    // The league name is escaped in the title: markup, quotes and ampersands become entities.
    EXPECT_TRUE(pagina.contains(
        ">League 4 &lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; Co. Seizoen 2012/2013. Datum "))
        << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(
        R"(<font size="-1" face="Tahoma">&lt;script&gt;alert(1)&lt;/script&gt; Jansen &amp; &quot;Zn&quot;</font>)"))
        << pagina.toStdString();
    // A tab and a CR/LF each become spaces, which gives the two spaces after "Smit". Characters
    // the page's encoding lacks appear as numeric references.
    EXPECT_TRUE(pagina.contains("<font size=\"-1\" face=\"Tahoma\">Zo\xEB &#937; Smit  foo &#128512; \x80</font>"))
        << pagina.toStdString();
    // The "&amp;" already in the team name is escaped again, so the view shows it literally.
    EXPECT_TRUE(pagina.contains(
        R"x(<td><font size="-1" face="Tahoma">&lt;img src=x onerror=&quot;alert(1)&quot;&gt;&amp;amp;</font></td>)x"))
        << pagina.toStdString();
    EXPECT_FALSE(pagina.contains("<script"));
    EXPECT_FALSE(pagina.contains("<img"));
    // No '?' means no character was lost in the conversion to the page's bytes.
    EXPECT_FALSE(pagina.contains('?'));
    EXPECT_FALSE(pagina.contains('\t'));
    EXPECT_FALSE(pagina.contains('\n'));
}

TEST_F(StandenlijstPaginaTest, BestandsNaamEnEenPaginaDieNietGeschrevenKanWorden)
{
    // The number is cut to its last three digits and zero-padded: 7 gives 007 and 1234 gives 234.
    EXPECT_EQ(StandenlijstPagina::BestandsNaam(7), "torlstandenlijst007.html");
    EXPECT_EQ(StandenlijstPagina::BestandsNaam(123), "torlstandenlijst123.html");
    EXPECT_EQ(StandenlijstPagina::BestandsNaam(1234), "torlstandenlijst234.html");
    EXPECT_EQ(StandenlijstPagina::Pad(), Mod1::DataPad("torlstandenlijst004.html"));

    LeagueVullen();
    // A folder in the place of the page: it cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(Pad()));
    try {
        StandenlijstPagina::HTMLbestandMaken(3);
        ADD_FAILURE() << "geen fout";
    } catch (const std::runtime_error& fout) {
        // The error is a std::runtime_error whose text names the file; the folder stays where it
        // was.
        EXPECT_TRUE(QString::fromLocal8Bit(fout.what())
                        .startsWith("De standenlijst kon niet worden opgeslagen als torlstandenlijst004.html: "))
            << fout.what();
    }
    EXPECT_TRUE(QFileInfo(Pad()).isDir());
}

TEST_F(StandenlijstPaginaTest, VoorbeeldToontDeTekstZonderScripts)
{
    Mod1::WerkLeagueNaam = "<script>document.write('weg')</script>";
    SpelerToevoegen(201, QString::fromUtf8("Zoë"), QString::fromUtf8("Smit €"), 0, "V");
    SpelerTotalen({1, 201, 6, 1200, 3, 6, 1200, 3, 200.0, 0, 0});
    // The minimum the build returns is handed to the preview.
    const int minimum = StandenlijstPagina::HTMLbestandMaken(1);

    QTextBrowser browser;
    StandenlijstPagina::Voorbeeld(browser, 1, minimum);
    const QString tekst = browser.toPlainText();
    // The league name's script shows as plain text in the view and is not run.
    EXPECT_TRUE(tekst.contains("League 4 <script>document.write('weg')</script>. Seizoen 2012/2013")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("Zoë Smit €"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Stand teams"));
    EXPECT_FALSE(browser.openLinks());
}

// A name of a megabyte stays whole in the page file, while the view shows it cut to its column
// (17% of the view's width), as the text view cuts it, so the view is drawn at once.
TEST_F(StandenlijstPaginaTest, VoorbeeldKaptEenLangeNaamAfOpZijnKolom)
{
    // 1,048,576 characters for the surname and 10,000 for the team name.
    const QString lang(1 << 20, u'a');
    const QString team(10000, u'b');
    SpelerToevoegen(201, "Lang", lang, 0, "V");
    SpelerTotalen({1, 201, 6, 1200, 3, 6, 1200, 3, 200.0, 0, 0});
    Sql("INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam) VALUES (4, 2012, 7, ?)", {team});
    TeamTotalen({1, 7, 3, 2000, 3, 3, 2000, 3});
    const int minimum = StandenlijstPagina::HTMLbestandMaken(1);
    const QByteArray pagina = Lezen(Pad());
    // The page file holds both names whole.
    EXPECT_TRUE(pagina.contains(">Lang " + lang.toLatin1() + "</font>"));
    EXPECT_TRUE(pagina.contains(">" + team.toLatin1() + "</font>"));

    QTextBrowser browser;
    browser.resize(800, 600);
    StandenlijstPagina::Voorbeeld(browser, 1, minimum);
    const QString tekst = browser.toPlainText();
    // The view's text stays under 5000 characters despite the megabyte name.
    EXPECT_LT(tekst.size(), 5000);
    // At least a few characters of each name, and no more than the column (136 pixels) holds.
    static const QRegularExpression naam("Lang (a+)\\n");
    static const QRegularExpression teamNaam("7\\n(b+)\\n");
    // The first pattern finds the player name after "Lang " up to the line end; the second finds
    // the team name on the line after its number 7.
    for (const QRegularExpression& expressie : {naam, teamNaam}) {
        const QRegularExpressionMatch gevonden = expressie.match(tekst);
        ASSERT_TRUE(gevonden.hasMatch()) << tekst.toStdString();
        EXPECT_GE(gevonden.captured(1).size(), 5);
        EXPECT_LE(gevonden.captured(1).size(), 68);
    }
}

// The view fits the names again whenever its width changes: a name its column cannot hold is cut,
// and whole once the view is wide enough for it.
TEST_F(StandenlijstPaginaTest, VoorbeeldPastDeNamenBijElkeBreedte)
{
    const QString naam = "Lang " + QString(30, u'a');
    SpelerToevoegen(201, "Lang", QString(30, u'a'), 0, "V");
    SpelerTotalen({1, 201, 6, 1200, 3, 6, 1200, 3, 200.0, 0, 0});
    const int minimum = StandenlijstPagina::HTMLbestandMaken(1);

    QTextBrowser browser;
    // At 400 pixels the 35-character name is cut, at 2000 it is whole, and back at 400 it is cut
    // again.
    browser.resize(400, 600);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    StandenlijstPagina::Voorbeeld(browser, 1, minimum);
    static const QRegularExpression getoond("Lang a*");
    const auto getoondeNaam = [&] { return getoond.match(browser.toPlainText()).captured(); };
    const struct {
        int breedte;
        bool heel;
    } gevallen[] = {{400, false}, {2000, true}, {400, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.breedte);
        browser.resize(g.breedte, 600);
        // The check polls, because the names are fitted after the resize rather than during it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return (getoondeNaam() == naam) == g.heel; }, 5000));
        // At least "Lang a" is always left of the name.
        EXPECT_GE(getoondeNaam().size(), 6);
    }
}

// A view the user scrolled down keeps its place when its width changes: the row at its top stays
// at its top, while the names are fitted to the new width.
TEST_F(StandenlijstPaginaTest, VoorbeeldHoudtZijnPlaatsAlsDeBreedteWijzigt)
{
    const QString naam = "Lang " + QString(30, u'a');
    // 60 players with averages 200 down to 141, so their ranks follow the numbers 101 to 160.
    constexpr int aantal = 60;
    for (int i = 0; i < aantal; ++i) {
        SpelerToevoegen(101 + i, "Lang", QString(30, u'a'));
        SpelerTotalen({1, 101 + i, 6, 1200, 3, 6, 1200, 3, 200.0 - i, 0, 0});
    }
    const int minimum = StandenlijstPagina::HTMLbestandMaken(1);

    QTextBrowser browser;
    browser.resize(400, 400);
    browser.show();
    browser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&browser));
    StandenlijstPagina::Voorbeeld(browser, 1, minimum);
    const auto heleNamen = [&] { return browser.toPlainText().count(naam); };
    // The row of the page's table at the top of the view, as the user sees it.
    const auto bovensteRij = [&] {
        // The cursor at the top middle of the viewport gives the table row there, or -1 when the
        // top is outside a table.
        const QTextCursor plek = browser.cursorForPosition(QPoint(browser.viewport()->width() / 2, 0));
        return plek.currentTable() ? plek.currentTable()->cellAt(plek).row() : -1;
    };

    // Two pages and two lines down scroll away from the top; the check that follows needs the top
    // row to be past row 10.
    for (Qt::Key toets : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(&browser, toets);
    const int rij = bovensteRij();
    ASSERT_GT(rij, 10);

    const struct {
        int breedte;
        int heel;
    } gevallen[] = {{2000, aantal}, {400, 0}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.breedte);
        browser.resize(g.breedte, 400);
        ASSERT_TRUE(QTest::qWaitFor([&] { return heleNamen() == g.heel; }, 5000)) << heleNamen();
        // The same table row stays at the top after the names are refitted.
        EXPECT_EQ(bovensteRij(), rij);
    }
}
