#include "StandenUitvoer.h"
#include "admin/AdminOmgeving.h"
#include "lanes/DatabaseInhoud.h"

#include "centrum/CentrumDatabase.h"
#include "platform/SchermTekenvlak.h"
#include "standings/frmStandenlijst.h"
#include "standings/frmStandenlijstPerSpeelronde.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace {

// A league of the made-up centre, eight teams (101 to 108) on eight lanes, four rounds played, and
// the main window active as the user has it.
class TeamNulTest : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        Mod1::OrganisatieNaam = "Bowling";
        Mod1::AantalBanen = 8;
        const QList<CentrumDatabase::Wedstrijd> wedstrijden = CentrumDatabase::Maken({2020, 1, 1, 8, 4, 4242});
        ASSERT_FALSE(wedstrijden.isEmpty());
        CentrumDatabase::WerkLeagueKiezen(wedstrijden.first());
        Mod1::WerkLeagueNaam = Waarde("SELECT LeagueNaam FROM Leagues WHERE LeagueNummer = ? AND Seizoen = ?",
                                      {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen})
                                   .toString();
        hoofd->show();
        QApplication::setActiveWindow(hoofd.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
    }

    using Uitvoeren = std::vector<std::pair<std::string, std::string>>;

    // Every output of both standings windows for round 3, each window opened for it and closed
    // afterwards: what it wrote, or for the screen what it drew.
    Uitvoeren RondeDrieUitvoer()
    {
        Uitvoeren geschreven;
        const auto maken = [&](const std::vector<Uitvoer>& uitvoer) {
            for (const Uitvoer& u : uitvoer)
                geschreven.emplace_back(u.naam, u.maken().toStdString());
        };
        const QString tekst = QString("torlstandenlijst%1.txt").arg(Mod1::WerkLeagueNummer, 3, 10, QChar('0'));
        const QString pagina = QString("torlstandenlijst%1.html").arg(Mod1::WerkLeagueNummer, 3, 10, QChar('0'));

        auto* lijst = Openen<frmStandenlijst>("frmStandenlijst");
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return geschreven;
        lijst->cmbSpeelrondes->setCurrentIndex(lijst->cmbSpeelrondes->findText("003", Qt::MatchStartsWith));
        const auto tekstScherm = [lijst] {
            QTest::mouseClick(lijst->optType[0], Qt::LeftButton);
            return QByteArray::fromStdString(Tekst(lijst->Picture1->Handelingen()));
        };
        maken({
            {"Standenlijst: scherm", tekstScherm, true},
            {"Standenlijst: afdrukken", [&] { return maker.Afdrukken(lijst->cmdAfdrukken); }, true},
            {"Standenlijst: opslaan als tekst", [&] { return maker.Opslaan(lijst->cmdOpslaan, "stand.txt"); }, true},
            {"Standenlijst: naar Internet als tekst", [&] { return maker.Uploaden(lijst->cmdUpload, tekst); }, true},
            {"Standenlijst: opslaan als pagina", [&] { return maker.Opslaan(lijst->cmdOpslaan, "stand.html"); }, false},
            {"Standenlijst: naar Internet als pagina",
             [&] {
                 QTest::mouseClick(lijst->optType[1], Qt::LeftButton);
                 return maker.Uploaden(lijst->cmdUpload, pagina);
             },
             false},
        });
        EXPECT_TRUE(Sluiten(lijst));

        auto* perRonde = Openen<frmStandenlijstPerSpeelronde>("frmStandenlijstPerSpeelronde");
        EXPECT_NE(perRonde, nullptr);
        if (!perRonde)
            return geschreven;
        perRonde->cmbSpeelrondes->setCurrentIndex(perRonde->cmbSpeelrondes->findText("003", Qt::MatchStartsWith));
        const auto rondeScherm = [perRonde] {
            QTest::mouseClick(perRonde->cmdSchermafdruk, Qt::LeftButton);
            return QByteArray::fromStdString(Tekst(perRonde->Picture1->Handelingen()));
        };
        maken({
            {"Per speelronde: scherm", rondeScherm, true},
            {"Per speelronde: afdrukken", [&] { return maker.Afdrukken(perRonde->cmdAfdrukken); }, true},
            {"Per speelronde: opslaan als tekst", [&] { return maker.Opslaan(perRonde->cmdOpslaan, "ronde.txt"); },
             true},
            {"Per speelronde: opslaan als pagina", [&] { return maker.Opslaan(perRonde->cmdOpslaan, "ronde.html"); },
             true},
            {"Per speelronde: voorbeeld", [&] { return maker.Voorbeeld(perRonde->cmdMaakHTML, pagina); }, true},
            {"Per speelronde: naar Internet", [&] { return maker.Uploaden(perRonde->cmdUploadHTML, pagina); }, true},
        });
        EXPECT_TRUE(Sluiten(perRonde));
        return geschreven;
    }

    static void ZelfdeUitvoer(const Uitvoeren& na, const Uitvoeren& voor)
    {
        ASSERT_EQ(na.size(), voor.size());
        for (size_t i = 0; i < voor.size(); ++i) {
            SCOPED_TRACE(voor[i].first);
            EXPECT_EQ(na[i].second, voor[i].second);
        }
    }

    // Team 0 "Reserves", typed into the team screen.
    void TeamNulIntypen()
    {
        ASSERT_NO_FATAL_FAILURE(TeamIntypen("0", "Reserves"));
        EXPECT_EQ(Meldingen(), Teksten{});
        ASSERT_EQ(Waarde("SELECT TeamNaam FROM Teams WHERE LeagueNummer = ? AND Seizoen = ? AND TeamNummer = 0",
                         {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen}),
                  "Reserves")
            << Regels(TabelInhoud("Teams"));
    }

    Uitvoermaker maker{dialogen, map};
};

// The team screen stores team 0 (its number box takes 0, as the lane cells show 0000). Not on a
// lane of the schedule, the team plays no match and has no totals: every output of the
// standings of a round with a lane schedule, its lane lines as well, stays what it was.
TEST_F(TeamNulTest, TeamNulOpgeslagenVeranderdGeenUitvoerVanDeStanden)
{
    const auto voor = RondeDrieUitvoer();
    ASSERT_EQ(Meldingen(), Teksten{});
    // Round 3 has its lane lines: the text file shows lane 1's team in four digits.
    const QString baanEen =
        Waarde("SELECT B1 FROM BaanSchemas WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = 3",
               {Mod1::WerkLeagueNummer, Mod1::WerkSeizoen})
            .toString();
    ASSERT_FALSE(baanEen.isEmpty());
    const auto tekst = std::find_if(voor.begin(), voor.end(),
                                    [](const auto& u) { return u.first == "Standenlijst: opslaan als tekst"; });
    ASSERT_NE(tekst, voor.end());
    ASSERT_NE(tekst->second.find("\r\n" + baanEen.rightJustified(4, u'0').toStdString() + ' '), std::string::npos)
        << tekst->second;
    for (const auto& [naam, inhoud] : voor)
        ASSERT_FALSE(inhoud.empty()) << naam;

    ASSERT_NO_FATAL_FAILURE(TeamNulIntypen());

    const auto na = RondeDrieUitvoer();
    EXPECT_EQ(Meldingen(), Teksten{});
    ZelfdeUitvoer(na, voor);
}

// A 0 that another program stored on a lane is no team on it, also with team 0 stored: every
// output of the standings of the round is what it is with that lane empty. Lanes 3 and 4 both
// empty have no lane line.
TEST_F(TeamNulTest, NulOpEenBaanIsEenLegeBaanInDeBaanregels)
{
    ASSERT_NO_FATAL_FAILURE(TeamNulIntypen());
    const QVariantList league{Mod1::WerkLeagueNummer, Mod1::WerkSeizoen};
    const QString waar = " WHERE LeagueNummer = ? AND Seizoen = ? AND Speelronde = 3";
    Sql("UPDATE BaanSchemas SET B3 = '', B4 = ''" + waar, league);
    const auto leeg = RondeDrieUitvoer();
    ASSERT_EQ(Meldingen(), Teksten{});
    for (const auto& [naam, inhoud] : leeg)
        ASSERT_FALSE(inhoud.empty()) << naam;

    for (const QVariant& nul : {QVariant(0), QVariant("0000")}) {
        SCOPED_TRACE("B3 = " + nul.toString().toStdString());
        Sql("UPDATE BaanSchemas SET B3 = ?" + waar, QVariantList{nul} + league);
        const auto na = RondeDrieUitvoer();
        EXPECT_EQ(Meldingen(), Teksten{});
        ZelfdeUitvoer(na, leeg);
    }
}

}  // namespace
