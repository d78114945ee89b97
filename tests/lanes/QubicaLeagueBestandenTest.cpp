#include "lanes/OpstellingOmgeving.h"

#include "lanes/QubicaLeagueBestanden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using QubicaLeagueBestanden::Bestanden;
using QubicaLeagueBestanden::Opbouwen;

namespace {

QByteArray Inhoud(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray("(ontbreekt)");
}

void Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(inhoud);
}

}  // namespace

// League 4 "Woensdag" of 2 players and 3 games, handicap 80% of 200 up to 50, on 4 lanes:
// round 3 has team 12 on lane 1 (members found, one without earlier totals, a third member
// above the team size), team 1234 on lane 3 (an empty slot and a member not found) and team 56,
// which is not in Teams, on lane 4.
class QubicaLeagueBestandenTest : public OpstellingOmgeving {
protected:
    void SetUp() override
    {
        OpstellingOmgeving::SetUp();
        Mod1::AantalBanen = 4;
        League({.aantalSpelers = 2});
        Team(12, "De Ballen", {101, 102, 103});
        Team(1234, "Strike Out", {0, 88888});
        SpelerToevoegen(101, "Anna", "de Vries", 0, "V");
        SpelerToevoegen(102, "Bert", "Jansen");
        SpelerToevoegen(103, "Cor", "Bos");
        Totalen(101, 1, 170.5, 20);
        Totalen(101, 2, 187.9, 12);
        Totalen(101, 3, 190, 30);  // the round being prepared: not yet
        Totalen(103, 0, 150, 40);
        Totalen(102, 1, 160, 22, 5);
    }

    const QList<std::optional<int>> banen{12, std::nullopt, 1234, 56};

    // The lines with CR LF between them.
    static QByteArray Regels(const QList<QByteArray>& regels)
    {
        QByteArray tekst;
        for (const QByteArray& regel : regels)
            tekst += (tekst.isEmpty() ? "" : "\r\n") + regel;
        return tekst;
    }

    QString Pad(const QString& naam) const { return QDir(datamap.path()).filePath(naam); }

    QTemporaryDir datamap;
};

// Worked out from the layouts: line 1 of BMLNUP.FIL "11", 9 blanks, league name 22, league 2,
// players 1, lanes 2, games 1, "3", handicap percentage twice, from, max (3 each), 17 blanks,
// round 2, 183 blanks; a team line name 23, team 2, lane 2, per player name 21, handicap 3,
// 4 blanks, member number 3, then 41 blanks; BMMEMS.FIL member number 3, team 2, name 21, sex,
// average 3, handicap 3; TORL.KDV "S", member number 3, player 5, handicap 3.
TEST_F(QubicaLeagueBestandenTest, DeDrieBestandenVanEenRonde)
{
    const auto bestanden = Opbouwen(3, banen);
    ASSERT_TRUE(bestanden);

    const QByteArray regel1 = "11" + B(9) + "Woensdag" + B(14) + "04" + "2" + "04" + "3" + "3" + "080" + "080" + "200" +
                              "050" + B(17) + "03" + B(183);
    const QByteArray baan1 = "De Ballen" + B(14) + "12" + "01" +        //
                             "Anna de Vries" + B(8) + "012" + B(4) + "120" +  //
                             "Bert Jansen" + B(10) + "000" + B(4) + "121" +   //
                             B(41);
    const QByteArray baan3 = "Strike Out" + B(13) + "34" + "03" +  //
                             B(21) + "000" + B(4) + "340" +        //
                             B(21) + "000" + B(4) + "341" +        //
                             B(41);
    const QByteArray baan4 = B(23) + "56" + "04" + B(21) + "000" + B(4) + "000";
    EXPECT_EQ(regel1.size(), 254);
    EXPECT_EQ(baan1.size(), 27 + 31 * 2 + 41);
    EXPECT_EQ(baan4.size(), 58);
    EXPECT_EQ(bestanden->lineUp, Regels({regel1, baan1, baan3, baan4}));

    EXPECT_EQ(bestanden->leden, Regels({"120" + QByteArray("12") + "Anna de Vries" + B(8) + "F" + "187" + "012",
                                        "121" + QByteArray("12") + "Bert Jansen" + B(10) + "M" + "000000",
                                        "122" + QByteArray("12") + "Cor Bos" + B(14) + "M" + "150" + "040",
                                        "341" + QByteArray("34") + B(21)}));
    EXPECT_EQ(bestanden->conversie, Regels({"S120" + QByteArray("00101") + "012", "S121" + QByteArray("00102"),
                                            "S122" + QByteArray("00103") + "040", "S341" + QByteArray("88888")}));
}

// A round without teams: line 1 alone, the other two files empty; a round of three digits
// keeps its last two, a league of 8 gets lines of 316.
TEST_F(QubicaLeagueBestandenTest, LegeRondeGroteRondeEnAchtSpelers)
{
    const auto leeg = Opbouwen(105, {std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    ASSERT_TRUE(leeg);
    EXPECT_EQ(leeg->lineUp.size(), 254);
    EXPECT_EQ(leeg->lineUp.mid(69, 2), "05");
    EXPECT_TRUE(leeg->leden.isEmpty());
    EXPECT_TRUE(leeg->conversie.isEmpty());

    Sql("UPDATE Leagues SET AantalSpelers = 8");
    const auto acht = Opbouwen(3, {12});
    ASSERT_TRUE(acht);
    const QList<QByteArray> regels = acht->lineUp.split('\n');
    ASSERT_EQ(regels.size(), 2);
    EXPECT_EQ(regels[1].size(), 316);
    EXPECT_EQ(regels[1].mid(27 + 31 * 2, 31), "Cor Bos" + B(14) + "040" + B(4) + "122");
    EXPECT_EQ(regels[1].mid(27 + 31 * 3, 31), B(21) + "000" + B(4) + "123");
}

// Names that would split a line or a record: blanks in their place, every field its width.
TEST_F(QubicaLeagueBestandenTest, VijandigeNamenBlijvenInHunVeld)
{
    Mod1::WerkLeagueNaam = "Liga\r\n11";
    Sql("UPDATE Teams SET TeamNaam = 'X}{00002' WHERE TeamNummer = 12");
    Sql("UPDATE Spelers SET VoorNaam = ?, Naam = ? WHERE SpelerNummer = 101", {"Anna\r\n", "de\x01Vries"});

    const auto bestanden = Opbouwen(3, banen);
    ASSERT_TRUE(bestanden);
    const QList<QByteArray> regels = bestanden->lineUp.split('\n');
    ASSERT_EQ(regels.size(), 4);
    EXPECT_EQ(regels[0], "11" + B(9) + "Liga  11" + B(14) + "04" + "2" + "04" + "3" + "3" + "080" + "080" + "200" +
                             "050" + B(17) + "03" + B(183) + "\r");
    EXPECT_EQ(regels[1].left(27 + 31), "X  00002" + B(15) + "12" + "01" + "Anna   de Vries" + B(6) + "012" + B(4) +
                                          "120");
    EXPECT_EQ(regels[1].size(), 27 + 31 * 2 + 41 + 1);
    EXPECT_EQ(bestanden->leden.split('\n').first(), "120" + QByteArray("12") + "Anna   de Vries" + B(6) + "F" + "187" +
                                                        "012" + "\r");
    EXPECT_EQ(bestanden->lineUp.count('\r'), 3);
    EXPECT_EQ(bestanden->leden.count('\r'), 3);
}

TEST_F(QubicaLeagueBestandenTest, SchrijftDeBestandenOnderDeLaatsteTweeCijfersVanDeLeague)
{
    Schrijf(Pad("07BMLNUP.FIL"), "oud");
    Mod1::WerkLeagueNummer = 107;
    League({.aantalSpelers = 2}, 107);
    Team(12, "De Ballen", {101}, 107);

    ASSERT_TRUE(QubicaLeagueBestanden::QubicaBestandenKlaarzetten("3", {12}, datamap.path()));
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_EQ(QDir(datamap.path()).entryList(QDir::Files), (QStringList{"07BMLNUP.FIL", "07BMMEMS.FIL", "07TORL.KDV"}));
    const auto bestanden = Opbouwen(3, {12});
    EXPECT_EQ(Inhoud(Pad("07BMLNUP.FIL")), bestanden->lineUp);
    EXPECT_EQ(Inhoud(Pad("07BMLNUP.FIL")).mid(33, 2), "07");
    EXPECT_EQ(Inhoud(Pad("07BMMEMS.FIL")), bestanden->leden);
    EXPECT_EQ(Inhoud(Pad("07TORL.KDV")), bestanden->conversie);
}

// Refused before anything is written: a league that is missing, one of more than 9 games, and
// two lane teams with the same last two digits.
TEST_F(QubicaLeagueBestandenTest, WeigeringenSchrijvenNiets)
{
    const auto geweigerd = [&](const QList<std::optional<int>>& teams, const QString& tekst, Dialogen::Icoon icoon,
                               const QString& titel) {
        dialogen.berichten.clear();
        EXPECT_FALSE(QubicaLeagueBestanden::QubicaBestandenKlaarzetten("3", teams, datamap.path()));
        ASSERT_EQ(dialogen.berichten.size(), 1);
        EXPECT_EQ(dialogen.berichten[0].tekst, tekst);
        EXPECT_EQ(dialogen.berichten[0].icoon, icoon);
        EXPECT_EQ(dialogen.berichten[0].titel, titel);
        EXPECT_TRUE(QDir(datamap.path()).isEmpty());
    };

    geweigerd({12, std::nullopt, 112}, "Team 12 en team 112 eindigen op dezelfde twee cijfers en zouden op de banen "
                                       "dezelfde lidnummers krijgen.\nDe bestanden voor speelronde 3 zijn niet klaargezet.",
              Dialogen::Icoon::Waarschuwing, "Fout in upload");
    Sql("UPDATE Leagues SET AantalGames = 10");
    geweigerd({12}, "De league speelt 10 games per wedstrijd; Qubica kan er ten hoogste 9 aan.\n"
                    "De bestanden voor speelronde 3 zijn niet klaargezet.",
              Dialogen::Icoon::Waarschuwing, "Fout in upload");
    Sql("DELETE FROM Leagues");
    geweigerd({12}, "League niet gevonden.", Dialogen::Icoon::Kritiek, "Fout");
}

// A folder stands in the place of the last file: no file is replaced, none is left behind.
TEST_F(QubicaLeagueBestandenTest, EenMapOpDePlaatsVanHetLaatsteBestandVervangtNiets)
{
    Schrijf(Pad("04BMLNUP.FIL"), "oude line-up");
    ASSERT_TRUE(QDir(datamap.path()).mkdir("04TORL.KDV"));

    const auto bestanden = Opbouwen(3, banen);
    const QString fout = QubicaLeagueBestanden::Schrijven(datamap.path(), 4, 3, *bestanden);
    EXPECT_TRUE(fout.startsWith(QDir::toNativeSeparators(Pad("04TORL.KDV")) + ": ")) << fout.toStdString();
    EXPECT_EQ(Inhoud(Pad("04BMLNUP.FIL")), "oude line-up");
    EXPECT_EQ(QDir(datamap.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"04BMLNUP.FIL", "04TORL.KDV"}));
}

// A run stopped while it put the files in place: with its journal written the new files are
// complete and the renames are finished, also those of another league and after the first
// rename; without a journal, or with one cut short, the new files are removed and the earlier
// ones stay.
TEST_F(QubicaLeagueBestandenTest, HerstellenMaaktEenGestopteRondeAfOfRuimtHemOp)
{
    const QByteArray journaal = "speelronde 3\n"
                                "07BMLNUP.FIL.nieuw\t07BMLNUP.FIL\n07BMMEMS.FIL.nieuw\t07BMMEMS.FIL\n"
                                "07TORL.KDV.nieuw\t07TORL.KDV\neinde\n";
    const QStringList namen{"07BMLNUP.FIL", "07BMMEMS.FIL", "07TORL.KDV"};
    struct Geval {
        const char* wat;
        QByteArray journaal;
        QList<QByteArray> doelen;  // the three targets at the stop
        QStringList nieuw;         // the new files ("ronde 3") still beside their targets
        QByteArray verwacht;       // what each target holds afterwards
    };
    const QList<Geval> gevallen{
        {"journaal, nog niets hernoemd", journaal, {"ronde 2", "ronde 2", "ronde 2"}, namen, "ronde 3"},
        {"journaal, een al hernoemd", journaal, {"ronde 3", "ronde 2", "ronde 2"}, namen.mid(1), "ronde 3"},
        {"geen journaal", {}, {"ronde 2", "ronde 2", "ronde 2"}, {namen[0], namen[2]}, "ronde 2"},
        {"journaal afgebroken", journaal.left(journaal.size() - 6), {"ronde 2", "ronde 2", "ronde 2"}, namen.mid(0, 2),
         "ronde 2"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        for (int i = 0; i < 3; ++i)
            Schrijf(Pad(namen[i]), geval.doelen[i]);
        for (const QString& naam : geval.nieuw)
            Schrijf(Pad(naam + ".nieuw"), "ronde 3");
        if (!geval.journaal.isEmpty())
            Schrijf(Pad("07TORL.JNL"), geval.journaal);

        EXPECT_EQ(QubicaLeagueBestanden::Herstellen(datamap.path()), "");
        EXPECT_EQ(QDir(datamap.path()).entryList(QDir::Files), namen);
        for (const QString& naam : namen)
            EXPECT_EQ(Inhoud(Pad(naam)), geval.verwacht) << naam.toStdString();
    }
}

// A journal that names only some files of the group was not written by the program: finishing
// it would leave files of two rounds side by side, so nothing is changed and it is reported.
TEST_F(QubicaLeagueBestandenTest, HerstellenLaatEenJournaalVanEenDeelVanDeGroepStaan)
{
    const QStringList namen{"07BMLNUP.FIL", "07BMMEMS.FIL", "07TORL.KDV"};
    for (const QString& naam : namen) {
        Schrijf(Pad(naam), "ronde 2");
        Schrijf(Pad(naam + ".nieuw"), "ronde 3");
    }
    Schrijf(Pad("07TORL.JNL"), "speelronde 3\n07BMLNUP.FIL.nieuw\t07BMLNUP.FIL\neinde\n");

    EXPECT_EQ(QubicaLeagueBestanden::Herstellen(datamap.path()),
              QDir::toNativeSeparators(Pad("07TORL.JNL"))
                  + ": het journaal noemt niet alle bestanden van de groep; er is niets hersteld");

    EXPECT_EQ(QDir(datamap.path()).entryList(QDir::Files).size(), 7);
    for (const QString& naam : namen) {
        EXPECT_EQ(Inhoud(Pad(naam)), "ronde 2") << naam.toStdString();
        EXPECT_EQ(Inhoud(Pad(naam + ".nieuw")), "ronde 3") << naam.toStdString();
    }
}

// The next write finishes the stopped one first, then puts its own round in place.
TEST_F(QubicaLeagueBestandenTest, DeVolgendeRondeRuimtEenGestopteOpEnSchrijftZelfHeel)
{
    Schrijf(Pad("04BMLNUP.FIL.nieuw"), "half");
    Schrijf(Pad("04TORL.JNL"), "speelronde 2\n04BMLNUP.FIL.nieuw\t04BMLNUP.FIL\n");

    ASSERT_TRUE(QubicaLeagueBestanden::QubicaBestandenKlaarzetten("3", banen, datamap.path()));
    EXPECT_EQ(QDir(datamap.path()).entryList(QDir::Files), (QStringList{"04BMLNUP.FIL", "04BMMEMS.FIL", "04TORL.KDV"}));
    EXPECT_EQ(Inhoud(Pad("04BMLNUP.FIL")), Opbouwen(3, banen)->lineUp);
}
