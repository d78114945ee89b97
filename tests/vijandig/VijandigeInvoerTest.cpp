// Hostile names in leagues, teams and members, through every output the program makes of them:
// stored and read back verbatim, escaped on the pages, blanked in the fixed-width records of the
// lanes and the text files of the standings, no record, frame or line longer than its layout,
// drawn verbatim on the score sheets, the standings and the highest games.

#include "lanes/BaanBericht.h"
#include "lanes/OpstellingOmgeving.h"
#include "lanes/QubicaLeagueBestanden.h"
#include "platform/OpnameTekenvlak.h"
#include "platform/TekstBestand.h"
#include "schedule/BaanschemaPagina.h"
#include "schedule/Invullijsten.h"
#include "data/Recordset.h"
#include "highgames/HoogsteGamesVerslag.h"
#include "standings/StandenPerRonde.h"
#include "standings/StandenlijstAfdruk.h"
#include "standings/StandenlijstPagina.h"
#include "standings/StandenlijstScherm.h"
#include "standings/StandenlijstTekst.h"

#include <QDateTime>
#include <QRegularExpression>

#include <tuple>

namespace {

const QStringList Corpus{
    "O'Brien'; DROP TABLE Spelers; --",
    "<script>alert(\"x\")</script>",
    "Tom & Jerry \"de Ballen\"",
    "{00001}{kop",
    "Regel\r\nTwee\tTab\x01",
    "/* commentaar */ %_\\",
    QString::fromUtf8("Łódź 東京 😀"),
    QString(300, u'Ä'),
};

}  // namespace

class VijandigeInvoerTest : public OpstellingOmgeving {
protected:
    // League 4 with one team per name of the corpus (teams 11, 12, ...), each with one member of
    // that name, on lanes 1 to 8 in round 1.
    void Vullen(const QStringList& namen)
    {
        League({});
        Sql("UPDATE Leagues SET LeagueNaam = ?", {namen.last()});
        Mod1::WerkLeagueNaam = namen.last();
        QVariantList baanWaarden{4, 2012, 1, QDateTime(QDate(2012, 9, 12), QTime(19, 30))};
        for (int i = 0; i < namen.size(); ++i) {
            SpelerToevoegen(100 + i, namen[i], namen[(i + 1) % namen.size()]);
            Team(11 + i, namen[i], {100 + i});
            baanWaarden << 11 + i;
        }
        Sql("INSERT INTO BaanSchemas (LeagueNummer, Seizoen, Speelronde, Datum, B1, B2, B3, B4, B5, B6, B7, B8) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            baanWaarden);
    }

    QList<std::optional<int>> Banen() const
    {
        QList<std::optional<int>> banen;
        for (int i = 0; i < Corpus.size(); ++i)
            banen << 11 + i;
        return banen;
    }

    // The standings after round 1 of players 100, 101, ... (men and women in turn) and teams
    // 11, 12, ..., named by namen as Vullen names them: the scratch tables written, the lists
    // read back with their names.
    Standen::Lijsten Standen(const QStringList& namen)
    {
        QList<Standen::SpelerStand> heren, dames;
        QList<Standen::TeamStand> teams;
        for (int i = 0; i < namen.size(); ++i) {
            const Standen::SpelerStand speler{100 + i, 1, 3, 540 + i, 2, 3, 540 + i, 2, 180 + i / 3.0, 10, {}};
            (i % 2 ? dames : heren) << speler;
            teams << Standen::TeamStand{11 + i, 1, 3, 2100 + i, 2, 3, 2100 + i, 2, {}};
        }
        Standen::TabellenSchrijven(heren, dames, teams);
        return Standen::LijstenLezen(4, 2012, 0, 0);
    }

    // The cumulative report and the report of one round over those lists, with the names also
    // in the header and footer texts, the lanes and the round's highest games.
    Standen::Rapport Rapport(const QStringList& namen)
    {
        Standen::Rapport rapport;
        rapport.titel = namen.last();
        rapport.ronde = 1;
        rapport.datum = "12-09-2012";
        rapport.koptekst = namen[1];
        rapport.voettekst = namen[4];
        rapport.rondeGegevens.heeftSchema = true;
        for (int i = 0; i < namen.size(); ++i)
            rapport.rondeGegevens.banen << Standen::Baan{11 + i, namen[i], 2.0f};
        rapport.rondeGegevens.heren = {210, 100, namen[0] + " " + namen[1]};
        rapport.rondeGegevens.dames = {205, 101, namen[1] + " " + namen[2]};
        rapport.lijsten = Standen(namen);
        return rapport;
    }

    StandenPerRonde::Rapport RapportPerRonde(const QStringList& namen)
    {
        StandenPerRonde::Rapport rapport;
        rapport.organisatie = namen[3];
        rapport.seizoen = 2012;
        rapport.leagueNummer = 4;
        rapport.leagueNaam = namen.last();
        rapport.datum = QDate(2012, 9, 12);
        rapport.rondeRegel = "001    12-09-2012 19:30";
        rapport.ronde = 1;
        rapport.koptekst = namen[1];
        rapport.voettekst = namen[4];
        rapport.lijsten = Standen(namen);
        return rapport;
    }

    // Each file's lines (split at CR LF) and their lengths.
    static QList<qsizetype> Lengtes(const QByteArray& bestand)
    {
        QList<qsizetype> lengtes;
        for (const QByteArray& regel : bestand.split('\n'))
            lengtes << regel.size();
        return lengtes;
    }
};

TEST_F(VijandigeInvoerTest, NamenVerbatimOpgeslagen)
{
    Vullen(Corpus);
    for (int i = 0; i < Corpus.size(); ++i) {
        EXPECT_EQ(Waarde("SELECT TeamNaam FROM Teams WHERE TeamNummer = ?", {11 + i}).toString(), Corpus[i]);
        EXPECT_EQ(Waarde("SELECT VoorNaam FROM Spelers WHERE SpelerNummer = ?", {100 + i}).toString(), Corpus[i]);
        EXPECT_EQ(Mod1::TeamNaamBijNummer(11 + i), Corpus[i]);
    }
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers").toInt(), Corpus.size());
}

TEST_F(VijandigeInvoerTest, PaginaEscaptElkeNaam)
{
    Vullen(Corpus);
    const QString pagina = BaanschemaPagina::Tekst(*BaanschemaPagina::Selecteren());
    EXPECT_FALSE(pagina.contains("<script>"));
    EXPECT_FALSE(pagina.contains("Jerry \"de"));
    for (const QString& naam : Corpus)
        EXPECT_TRUE(pagina.contains(TekstBestand::HtmlTekst(naam))) << naam.left(40).toStdString();
}

TEST_F(VijandigeInvoerTest, BaanberichtenBlijvenInHunLayout)
{
    Vullen(Corpus);
    for (int i = 0; i < Corpus.size(); ++i) {
        const auto record = BaanBericht::Opbouwen(11 + i, i + 1, 1);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->size(), BaanBericht::Lengte);
        const QByteArray frame = BaanBericht::Frame(*record, i + 1);
        EXPECT_LE(frame.size(), BaanBericht::Lengte + 7);
        EXPECT_TRUE(frame.startsWith('{') && frame.endsWith('}'));
        EXPECT_EQ(frame.count('{') + frame.count('}'), 2) << i;
        for (const char teken : frame)
            EXPECT_GE(static_cast<unsigned char>(teken), 0x20) << i;
    }
}

TEST_F(VijandigeInvoerTest, QubicaBestandenHebbenDeLengtesVanGewoneNamen)
{
    Vullen(QStringList(Corpus.size(), "Gewoon"));
    const auto gewoon = QubicaLeagueBestanden::Opbouwen(1, Banen());
    Sql("DELETE FROM Spelers");
    Sql("DELETE FROM Teams");
    Sql("DELETE FROM BaanSchemas");
    Sql("DELETE FROM Leagues");
    Vullen(Corpus);
    const auto vijandig = QubicaLeagueBestanden::Opbouwen(1, Banen());
    ASSERT_TRUE(gewoon && vijandig);
    EXPECT_EQ(Lengtes(vijandig->lineUp), Lengtes(gewoon->lineUp));
    EXPECT_EQ(Lengtes(vijandig->leden), Lengtes(gewoon->leden));
    EXPECT_EQ(Lengtes(vijandig->conversie), Lengtes(gewoon->conversie));
    for (const QByteArray* bestand : {&vijandig->lineUp, &vijandig->leden, &vijandig->conversie})
        EXPECT_EQ(bestand->count('\r'), bestand->count('\n'));
}

TEST_F(VijandigeInvoerTest, InvullijstenTonenDeNamenVerbatim)
{
    Vullen(Corpus);
    Invullijsten::Speelronde ronde{"1", "12-09-2012", "19:30", {}};
    for (int i = 0; i < Corpus.size(); ++i)
        ronde.banen << QString("%1 %2").arg(11 + i, 4, 10, QChar('0')).arg(Corpus[i]);
    const std::vector<Invullijsten::Blad> bladen = Invullijsten::Bladen(ronde, 0);
    ASSERT_EQ(bladen.size(), size_t(Corpus.size()));
    OpnameTekenvlak vlak;
    Invullijsten::Tekenen(vlak, bladen);
    EXPECT_EQ(vlak.AantalPaginas(), Corpus.size());
    QStringList teksten;
    for (const Tekenhandeling& h : vlak.Teksten())
        teksten << h.tekst;
    const QString alles = teksten.join('\n');
    for (int i = 0; i < Corpus.size(); ++i) {
        // The player cell is cut to its column, never changed.
        const QString speler = QString("%1 %2 %3").arg(100 + i, 5, 10, QChar('0')).arg(Corpus[i], Corpus[(i + 1) % Corpus.size()]);
        EXPECT_EQ(bladen[i].rijen[0].speler, speler.left(26));
        EXPECT_TRUE(alles.contains(Corpus[i])) << i;
    }
}

TEST_F(VijandigeInvoerTest, HoogsteGamesTonenDeNamenVerbatim)
{
    Vullen(Corpus);
    Mod1::OrganisatieNaam = Corpus[1];
    for (int i = 0; i < Corpus.size(); ++i)
        Sql("INSERT INTO HGames (SpelerNummer, MV, Seizoen, LeagueNummer, Speelronde, Game, HCP) "
            "VALUES (?, ?, 2012, 4, 1, ?, 0)",
            {100 + i, i % 2 ? "V" : "M", 200 + i});
    for (const bool afdrukken : {false, true}) {
        OpnameTekenvlak vlak;
        const HoogsteGamesKop kop{Sorteervolgorde::Scratch, 1, "12-09-2012"};
        afdrukken ? HoogsteGamesVerslag::Afdrukken(vlak, kop) : HoogsteGamesVerslag::OpScherm(vlak, kop);
        QStringList teksten;
        for (const Tekenhandeling& h : vlak.Teksten())
            teksten << h.tekst;
        const QString alles = teksten.join('\n');
        for (int i = 0; i < Corpus.size(); ++i)
            EXPECT_TRUE(alles.contains(Corpus[i])) << afdrukken << " " << i;
    }
}

// The standings as text files: every control character a blank, every row of a list exactly as
// long as with ordinary names (no name pushes a column), each name there as far as its column
// holds it. The title, header and lane lines are free text: they only stay on their line.
TEST_F(VijandigeInvoerTest, StandenTekstenHoudenHunKolommen)
{
    const std::vector<std::pair<const char*, std::function<QString(const QStringList&)>>> teksten{
        {"standenlijst", [&](const QStringList& namen) { return StandenlijstTekst::Maken(Rapport(namen)); }},
        {"per ronde", [&](const QStringList& namen) { return StandenPerRonde::Tekst(RapportPerRonde(namen)); }},
    };
    const QStringList gewoon(Corpus.size(), "Gewoon");
    Vullen(gewoon);
    QList<QStringList> gewoneRegels;
    for (const auto& [wat, tekst] : teksten)
        gewoneRegels << tekst(gewoon).split("\r\n");
    Sql("DELETE FROM Spelers");
    Sql("DELETE FROM Teams");
    Sql("DELETE FROM BaanSchemas");
    Sql("DELETE FROM Leagues");
    Vullen(Corpus);
    const QRegularExpression lijstRij("^ *\\d+ +\\d{4,5} ");
    for (int t = 0; t < int(teksten.size()); ++t) {
        SCOPED_TRACE(teksten[t].first);
        const QString tekst = teksten[t].second(Corpus);
        const QStringList regels = tekst.split("\r\n");
        ASSERT_EQ(regels.size(), gewoneRegels[t].size());
        int rijen = 0;
        for (int i = 0; i < regels.size(); ++i) {
            for (const QChar c : regels[i])
                ASSERT_FALSE(TekstBestand::IsStuurteken(c.unicode())) << i;
            if (lijstRij.match(gewoneRegels[t][i]).hasMatch()) {
                ++rijen;
                EXPECT_EQ(regels[i].size(), gewoneRegels[t][i].size()) << regels[i].toStdString();
            }
        }
        EXPECT_EQ(rijen, 2 * Corpus.size());  // the players and the teams
        for (const QString& naam : Corpus)
            EXPECT_TRUE(tekst.contains(TekstBestand::ZonderStuurtekens(naam).left(15))) << naam.left(40).toStdString();
    }
}

// The standings pages, cumulative and of one round: every name escaped, nothing of it as markup.
TEST_F(VijandigeInvoerTest, StandenPaginasEscapenElkeNaam)
{
    Vullen(Corpus);
    Standen(Corpus);
    for (const QString& pagina : {StandenlijstPagina::Tekst(1, 0, QDate(2012, 9, 12)),
                                  StandenlijstPagina::TekstPerRonde(1, 0, QDate(2012, 9, 12))}) {
        EXPECT_FALSE(pagina.contains("<script>"));
        EXPECT_FALSE(pagina.contains("Jerry \"de"));
        EXPECT_FALSE(pagina.contains('\t') || pagina.contains('\x01'));
        for (const QString& naam : Corpus)
            EXPECT_TRUE(pagina.contains(TekstBestand::HtmlTekst(naam))) << naam.left(40).toStdString();
    }
}

// The standings on screen and on paper, cumulative and of one round: every name drawn verbatim;
// the screen, in points, as far as its surface of 750 points reaches (the start of the long one).
TEST_F(VijandigeInvoerTest, StandenTonenDeNamenVerbatim)
{
    Vullen(Corpus);
    const std::vector<std::tuple<const char*, bool, std::function<void(Tekenvlak&)>>> verslagen{
        {"scherm", true, [&](Tekenvlak& vlak) { StandenlijstScherm::Tekenen(vlak, Rapport(Corpus)); }},
        {"afdruk", false, [&](Tekenvlak& vlak) { StandenlijstAfdruk::Afdrukken(vlak, Rapport(Corpus)); }},
        {"scherm per ronde", true,
         [&](Tekenvlak& vlak) { StandenlijstScherm::TekenenPerRonde(vlak, RapportPerRonde(Corpus)); }},
        {"afdruk per ronde", false, [&](Tekenvlak& vlak) { StandenPerRonde::Afdrukken(vlak, RapportPerRonde(Corpus)); }},
    };
    for (const auto& [wat, scherm, tekenen] : verslagen) {
        SCOPED_TRACE(wat);
        OpnameTekenvlak vlak(scherm ? 1 : Twips::PerPunt);
        tekenen(vlak);
        QStringList teksten;
        for (const Tekenhandeling& h : vlak.Teksten())
            teksten << h.tekst;
        const QString alles = teksten.join('\n');
        for (const QString& naam : Corpus)
            EXPECT_TRUE(alles.contains(scherm ? naam.left(100) : naam)) << naam.left(40).toStdString();
    }
}
