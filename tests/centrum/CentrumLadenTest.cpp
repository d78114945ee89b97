#include "admin/AdminOmgeving.h"

#include "centrum/CentrumDatabase.h"
#include "platform/Grid.h"
#include "platform/Getallen.h"
#include "platform/GridModel.h"
#include "platform/TekstBestand.h"
#include "results/Berekening.h"
#include "results/PuntenTotalen.h"
#include "results/UitslagOpslag.h"
#include "results/UitslagenGrid.h"
#include "results/WedstrijdLaden.h"
#include "schedule/Baanschema.h"
#include "schedule/BaanschemaPagina.h"
#include "schedule/frmBaanSchemas.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

using CentrumDatabase::Wedstrijd;

// The screens that read a league at once (the lane schedule, its page, a match) show on a
// generated centre database exactly what the lookups of one value at a time give.
class CentrumLadenTest : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        Mod1::AantalBanen = 14;
        omvang.eersteSeizoen = 2020;
        omvang.seizoenen = 1;
        omvang.rondes = 8;
        wedstrijden = CentrumDatabase::Maken(omvang);
        CentrumDatabase::WerkLeagueKiezen(wedstrijden.last());
    }

    // The rows of one round of the working league, every value with its type, in sorted order (a
    // save writes them anew in an order of its own).
    QStringList Rijen(int ronde)
    {
        QStringList rijen;
        for (const char* tabel : {"Uitslagen", "SpelerTotalen", "TeamTotalen"}) {
            QSqlQuery query(DE1::Hoofd());
            query.prepare(QString("SELECT * FROM %1 WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = ? "
                                  "ORDER BY rowid")
                              .arg(tabel));
            query.addBindValue(Mod1::WerkLeagueNummer);
            query.addBindValue(Mod1::WerkSeizoen);
            query.addBindValue(ronde);
            EXPECT_TRUE(query.exec());
            while (query.next()) {
                QStringList velden;
                for (int i = 0; i < query.record().count(); ++i)
                    velden << query.value(i).toString() + "/" + query.value(i).metaType().name();
                rijen << QString(tabel) + ": " + velden.join(' ');
            }
        }
        rijen.sort();
        return rijen;
    }

    CentrumDatabase::Omvang omvang;
    QList<Wedstrijd> wedstrijden;
};

TEST_F(CentrumLadenTest, BaanschemaEnPaginaZoalsPerCelOpgezocht)
{
    const Wedstrijd& w = wedstrijden.last();
    // A second team under a number: the first one written keeps the name. A round whose team
    // totals are gone shows the game rows' colour.
    Sql("INSERT INTO Teams (LeagueNummer, Seizoen, TeamNummer, TeamNaam) VALUES (?, ?, ?, 'Tweede naam')",
        {w.league, w.seizoen, w.teamLinks});
    Sql("DELETE FROM TeamTotalen WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = 3 AND TeamNummer = ?",
        {w.league, w.seizoen, w.teamRechts});

    const QHash<int, QString> namen = Baanschema::TeamNamen();
    for (int team = -1; team <= omvang.teams + 2; ++team)
        EXPECT_EQ(namen.value(team), Mod1::TeamNaamBijNummer(team)) << team;

    ASSERT_EQ(Waarde("SELECT COUNT(*) FROM BaanSchemas WHERE LeagueNummer = ? AND Seizoen = ?", {w.league, w.seizoen})
                  .toInt(),
              omvang.rondes);
    hoofd->show();
    auto* scherm = Openen<frmBaanSchemas>("frmBaanSchemas");
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(Meldingen(), Teksten{});
    ASSERT_EQ(scherm->Grid1->Rows(), omvang.rondes + 1);
    int uitslagenKleur = 0;
    for (int ronde = 1; ronde <= omvang.rondes; ++ronde) {
        for (int baan = 1; baan <= Mod1::AantalBanen; ++baan) {
            const int kolom = Baanschema::EersteBaanKolom + baan - 1;
            const QString cel = scherm->Grid1->TextMatrix(ronde, kolom);
            const QVariant opgeslagen = Waarde(QString("SELECT B%1 FROM BaanSchemas WHERE LeagueNummer = ? AND "
                                                       "Seizoen = ? AND Speelronde = ?")
                                                   .arg(baan),
                                               {w.league, w.seizoen, ronde});
            SCOPED_TRACE((QString::number(ronde) + " " + cel).toStdString());
            ASSERT_EQ(cel, Baanschema::BaanCel(opgeslagen.toInt()));
            QColor kleur = scherm->Grid1->CellBackColor(ronde, Baanschema::RondeKolom);
            if (Baanschema::UitslagenAanwezig(cel, ronde))
                kleur = Baanschema::TeamTotalenAanwezig(cel, ronde) ? Baanschema::KleurTotalen
                                                                   : Baanschema::KleurUitslagen;
            EXPECT_EQ(scherm->Grid1->CellBackColor(ronde, kolom), kleur);
            uitslagenKleur += kleur == Baanschema::KleurUitslagen;
        }
    }
    EXPECT_GE(uitslagenKleur, 1);

    // Every lane of the page names its team as the lookup by number does.
    const QString pagina = BaanschemaPagina::Tekst(*BaanschemaPagina::Selecteren());
    EXPECT_TRUE(pagina.contains(Baanschema::BaanCel(w.teamLinks)));
    EXPECT_FALSE(pagina.contains("Tweede naam"));
    ASSERT_EQ(namen.size(), omvang.teams);
    for (int team : namen.keys())
        EXPECT_EQ(pagina.count(">" + TekstBestand::HtmlTekst(Baanschema::BaanCel(team)) + "<"), omvang.rondes) << team;

    // The page's cells of the rounds, in order, are the schedule's cells.
    QStringList paginaCellen;
    static const QRegularExpression cel(R"(<font size = "-1" face="Tahoma">(.*?)</font>)");
    for (auto treffer = cel.globalMatch(pagina); treffer.hasNext();)
        paginaCellen << treffer.next().captured(1);
    QStringList schemaCellen;
    for (int ronde = 1; ronde <= omvang.rondes; ++ronde) {
        for (int kolom = 0; kolom < scherm->Grid1->Cols(); ++kolom) {
            const QString tekst = scherm->Grid1->TextMatrix(ronde, kolom);
            schemaCellen << (tekst.isEmpty() ? "&nbsp; " : TekstBestand::HtmlTekst(tekst));
        }
    }
    EXPECT_EQ(paginaCellen, schemaCellen);
}

// Each match of the last round loaded as the results form loads it, calculated and saved again,
// leaves the stored rows as they were: the load shows every stored value.
TEST_F(CentrumLadenTest, GeladenWedstrijdOpslaanLaatDeRijenGelijk)
{
    const Wedstrijd& laatste = wedstrijden.last();
    const QStringList voor = Rijen(laatste.ronde);
    ASSERT_FALSE(voor.isEmpty());
    int geladen = 0;
    for (const Wedstrijd& w : wedstrijden) {
        if (w.league != laatste.league || w.seizoen != laatste.seizoen || w.ronde != laatste.ronde)
            continue;
        SCOPED_TRACE(w.wedstrijdRegel.toStdString());
        GridModel modelLinks, modelRechts;
        UitslagenGrid links(modelLinks), rechts(modelRechts);
        WedstrijdLaden laden(links, rechts);
        ASSERT_TRUE(laden.Laden(w.speelrondeRegel, w.wedstrijdRegel));
        ASSERT_TRUE(Berekening::Berekenen(links, rechts, CentrumDatabase::BerekeningVan(w)).voltooid);
        ASSERT_TRUE(UitslagOpslag::WedstrijdOpslaan(links, rechts, CentrumDatabase::OpslagVan(w)));
        ++geladen;
    }
    EXPECT_EQ(geladen, omvang.teams / 2);
    EXPECT_EQ(Rijen(laatste.ronde), voor);
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

// Every total a loaded match shows is what adding up the cells it sums gives, as the calculation
// reads them: a player's Scratch and +Hcp series (empty when not above 0) and points (where he has
// a +Hcp series), the team's games and series in the Teamgames row, and the three points rows; also
// with points that seven digits do not write exactly, blind games with and without pins, and a
// score stored as a real number.
TEST_F(CentrumLadenTest, GeladenTotalenZijnDeSommenVanDeCellen)
{
    Sql("UPDATE Uitslagen SET SpelerPunten1 = 0.1, SpelerPunten2 = 1.25, TeamGamePunten = 0.3333333 WHERE "
        "Speelronde = 2");
    Sql("UPDATE Uitslagen SET SpelerGame3 = 'B', SpelerGame4 = 'B0', SpelerPunten4 = 0.7 WHERE Speelronde = 3 AND "
        "Game = 2");
    Sql("UPDATE Uitslagen SET SpelerGame1 = 201.0, TeamSeriePunten = 2.1 WHERE Speelronde = 4");

    const auto som = [](const UitslagenGrid& grid, int rij, int kolom, bool scratch) {
        const QString tekst = grid.Tekst(rij, kolom);
        if (scratch)
            return UitslagenGrid::ScratchWaarde(tekst);
        return grid.IsGetal(rij, kolom) ? Getallen::AfrondenNaarInt(grid.Getal(rij, kolom)) : 0;
    };
    const auto tekst = [](int waarde) { return waarde > 0 ? QString::number(waarde) : QString(); };
    int geladen = 0;
    for (const Wedstrijd& w : wedstrijden) {
        SCOPED_TRACE((w.speelrondeRegel + " " + w.wedstrijdRegel).toStdString());
        CentrumDatabase::WerkLeagueKiezen(w);
        GridModel modelLinks, modelRechts;
        UitslagenGrid links(modelLinks), rechts(modelRechts);
        WedstrijdLaden laden(links, rechts);
        ASSERT_TRUE(laden.Laden(w.speelrondeRegel, w.wedstrijdRegel));
        ++geladen;
        for (const UitslagenGrid* grid : {&links, &rechts}) {
            const int n = grid->AantalGames();
            for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid->LaatsteSpelerRij(); ++rij) {
                int scratch = 0, metHcp = 0;
                for (int game = 1; game <= n; ++game) {
                    scratch += som(*grid, rij, UitslagenGrid::ScratchKolom(game), true);
                    metHcp += som(*grid, rij, UitslagenGrid::PlusHcpKolom(game), false);
                }
                EXPECT_EQ(grid->Tekst(rij, grid->ScratchTotaalKolom()), tekst(scratch)) << rij;
                EXPECT_EQ(grid->Tekst(rij, grid->PlusHcpTotaalKolom()), tekst(metHcp)) << rij;
            }
            for (int game = 1; game <= n + 1; ++game) {
                int scratch = 0, metHcp = 0;
                for (int rij = UitslagenGrid::EersteSpelerRij; rij <= grid->LaatsteSpelerRij(); ++rij) {
                    scratch += som(*grid, rij, UitslagenGrid::ScratchKolom(game), true);
                    metHcp += som(*grid, rij, UitslagenGrid::PlusHcpKolom(game), false);
                }
                EXPECT_EQ(grid->Tekst(grid->TeamgamesRij(), UitslagenGrid::ScratchKolom(game)), tekst(scratch)) << game;
                EXPECT_EQ(grid->Tekst(grid->TeamgamesRij(), UitslagenGrid::PlusHcpKolom(game)), tekst(metHcp)) << game;
            }
            // The points totals as the calculation brings them up to date from the cells.
            GridModel kopie(grid->Model());
            UitslagenGrid bijgewerkt(kopie);
            PuntenTotalenBijwerken(bijgewerkt);
            const int totaal = grid->PntTotaalKolom();
            for (int rij = 0; rij < grid->Rows(); ++rij)
                EXPECT_EQ(bijgewerkt.Tekst(rij, totaal), grid->Tekst(rij, totaal)) << rij;
        }
    }
    EXPECT_EQ(geladen, omvang.leagues * omvang.teams / 2 * omvang.rondes);
}
