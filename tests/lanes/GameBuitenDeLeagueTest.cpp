/*
 * Checks that lane results for a game number above league 4's three games are refused as a whole,
 * by both the Pelko poller and the Qubica menu import, and that the league's own games still go
 * through. Each refused case snapshots the whole database first and expects the identical dump
 * afterwards, plus exactly one error message. WedstrijdWerkt then proves the round-7 match still
 * opens and saves. A final valid game-3 import proves the path is not blocked.
 */
#include "GamesOmgeving.h"
#include "PelkoRecord.h"
#include "QubicaInlezen.h"

#include "lanes/PelkoInlezer.h"

#include <QDir>
#include <QFile>

using namespace QubicaOpmaak;

// Results from the lanes for a game that league 4 (three games) does not have are refused whole,
// so the match they belong to still opens; the results of the league's own games go through.
class GameBuitenDeLeagueTest : public GamesOmgeving {
protected:
    void SetUp() override
    {
        // The base setup comes first so the season values below land on top of the league and
        // match it creates.
        GamesOmgeving::SetUp();
        Mod1::HoogsteSeizoen = 2026;
        Mod1::InkomendSeizoenOpslaan(2012);
    }

    // The messages shown, as Meldingen gives them, each with its icon.
    Teksten MeldingenMetIcoon() const
    {
        // The trailing " | !" marks a Waarschuwing icon and " | ?" marks any other icon, so a
        // wrong icon fails the comparison.
        Teksten teksten;
        for (const auto& m : dialogen.Meldingen())
            teksten.push_back((m.tekst + " | " + m.titel).toStdString()
                              + (m.icoon == Dialogen::Icoon::Waarschuwing ? " | !" : " | ?"));
        return teksten;
    }
};

TEST_F(GameBuitenDeLeagueTest, PollerZetEenGameBovenDeLeagueApart)
{
    const auto pad = [](const QString& map, const QString& naam) { return QDir(map).filePath(naam); };
    // Each record holds league 4, round 7, team 12, with member 101 bowling score and member 102
    // bowling score + 10.
    const auto schrijven = [&](const QString& naam, int game, int score) {
        QFile bestand(pad(PelkoInlezer::InkomendeMap(), naam));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(PelkoRecord::Record(4, 7, 12, game, {{101, score, 20, 201}, {102, score + 10, 20, 202}}));
    };
    ASSERT_TRUE(QDir().mkpath(PelkoInlezer::BackupMap()));
    PelkoInlezer poller;

    // Both 4 and 99 exceed the league's 3 games, so each must be rejected the same way.
    for (int game : {4, 99}) {
        SCOPED_TRACE(game);
        const QString naam = QString("game%1.plk").arg(game);
        schrijven(naam, game, 170);
        // The snapshot is taken after the file is written but before the tick, so only the
        // poller's own effect is compared.
        const Teksten voor = DatabaseInhoud();
        // Clearing the messages keeps the previous iteration's message out of the expected
        // single-element list.
        dialogen.berichten.clear();

        poller.Tik();

        EXPECT_EQ(DatabaseInhoud(), voor) << Regels(DatabaseInhoud());
        EXPECT_EQ(MeldingenMetIcoon(),
                  Teksten{QString("Het uitslagbestand %1 kan niet worden ingelezen: het gamenummer %2 ligt boven het "
                                  "aantal games van league 4 (3).\nHet bestand is verplaatst naar %3. | Fout | !")
                              .arg(naam)
                              .arg(game)
                              .arg(QDir::toNativeSeparators(pad(PelkoInlezer::FoutMap(), naam)))
                              .toStdString()});
        EXPECT_TRUE(QFile::exists(pad(PelkoInlezer::FoutMap(), naam)));
        EXPECT_FALSE(QFile::exists(pad(PelkoInlezer::InkomendeMap(), naam)));
    }
    // Running this between the refusals and the valid file shows the refused files left nothing
    // behind that stops the match from being saved.
    WedstrijdWerkt();

    schrijven("game3.plk", 3, 200);
    dialogen.berichten.clear();
    poller.Tik();
    EXPECT_EQ(Meldingen(), Teksten{});
    EXPECT_TRUE(QFile::exists(pad(PelkoInlezer::BackupMap(), "game3.plk")));
    // Score 200 gives 200 for member 101 and 210 for member 102, so exactly one row carries both.
    EXPECT_EQ(TabelInhoud("Uitslagen", "Speelronde = 7 AND TeamNummer = 12 AND Game = 3 AND SpelerGame1 = '200' "
                                       "AND SpelerGame2 = '210'")
                  .size(),
              1u)
        << Regels(DatabaseInhoud());
    WedstrijdOpent();
}

TEST_F(GameBuitenDeLeagueTest, ImportWeigertEenSetMetMeerGamesDanDeLeague)
{
    Mod1::ScoreSysteemOpslaan("Qubica");
    const QDir qubica(map.filePath("qubica"));
    ASSERT_TRUE(qubica.mkpath("."));
    Mod1::DataMapOpslaan(qubica.path());
    // Round 7: team 12 on lane 3 (members 120 and 121 on the lanes), team 5 on lane 4 (050, 051).
    const QList<QByteArray> conversie{"S12000101020", "S12100102020", "S05000201030", "S05100202030"};
    const auto schrijven = [&](int games) {
        QList<QByteArray> scores;
        // lid.left(2) turns "120" into team "12" and "050" into team "05" for ScoreRegel.
        for (const QByteArray lid : {"120", "121", "050", "051"}) {
            QList<QByteArray> blokken;
            for (int game = 1; game <= games; ++game)
                blokken << lid + "R" + QByteArray::number(150 + 10 * game);
            scores << ScoreRegel(lid.left(2), blokken);
        }
        QubicaInlezen::BestandenSchrijven(
            qubica, {LeagueRegel("04", QByteArray::number(games), "07"), TeamRegel("12", "03"), TeamRegel("05", "04")},
            scores, conversie);
    };

    // Both 4 and 9 exceed 3 and are still a single digit for position 39.
    for (int games : {4, 9}) {
        SCOPED_TRACE(games);
        schrijven(games);
        const Teksten voor = DatabaseInhoud();
        // A fresh script with one Ja answer is set for each pass, so no answer is left over from
        // the previous pass.
        dialogen = GescripteDialogen();
        dialogen.Antwoorden({Dialogen::Antwoord::Ja});

        QubicaInlezen::MenuKlikken(dialogen, *hoofd);

        EXPECT_EQ(DatabaseInhoud(), voor) << Regels(DatabaseInhoud());
        // Said instead of the question whether to overwrite the round's results.
        EXPECT_EQ(dialogen.berichten.size(), 1);
        EXPECT_EQ(MeldingenMetIcoon(),
                  Teksten{QString("04BMLNUP.FIL, regel 1: het aantal games op positie 39-39 (\"%1\") is groter dan "
                                  "het aantal games van league 4 (3).\nEr is niets ingelezen. | Fout | !")
                              .arg(games)
                              .toStdString()});
    }
    WedstrijdWerkt();

    schrijven(3);
    dialogen = GescripteDialogen();
    dialogen.Antwoorden({Dialogen::Antwoord::Ja});
    QubicaInlezen::MenuKlikken(dialogen, *hoofd);
    EXPECT_EQ(Meldingen(), Teksten{"Uitslagen zijn ingelezen. | Klaar"});
    // With three games, every member scores 180 in game 3, and the two teams give the two matching
    // rows.
    EXPECT_EQ(TabelInhoud("Uitslagen", "Speelronde = 7 AND Game = 3 AND SpelerGame1 = '180'").size(), 2u)
        << Regels(DatabaseInhoud());
    WedstrijdOpent();
}
