#include "lanes/OpstellingOmgeving.h"

#include "lanes/BaanBericht.h"
#include "lanes/VantryLink.h"

using BaanBericht::Frame;
using BaanBericht::Opbouwen;

namespace {

// Slots i to 8 of a team that carry only their empty roster number.
QByteArray AlleenNummer(int aantal)
{
    QByteArray spelers;
    for (int i = 0; i < aantal; ++i)
        spelers += "    0" + QByteArray(45, ' ');
    return spelers;
}

}  // namespace

// Expected records are written out field by field as the record's layout gives them: positions
// 1-5 lane code, 6-12 blanks, 13-16 team, 17-39 team name, 40-42 league, 43-45 round, 46 play
// mode, 47-50 blanks, 51-52 players, 53-54 games, 55 "1", 56-75 blanks, 76 "2", then eight
// player slots of 50 (number 5, name 21, handicap 2, blanks 22) and 39 blanks.
class BaanBerichtTest : public OpstellingOmgeving {};

TEST_F(BaanBerichtTest, VolledigTeamMetHandicapsVanVoorDeRonde)
{
    League({});
    Team(12, "De Ballen", {101, 102, 103, 104});
    SpelerToevoegen(101, "Anna", "de Vries", 0, "V");
    SpelerToevoegen(102, "Bert", "Jansen");
    SpelerToevoegen(103, "Cor", "van den Berg-Hoogstraten");
    SpelerToevoegen(104, "Dirk", "Bos");
    Totalen(101, 0, 150, 12);
    Totalen(101, 1, 160, 14);
    Totalen(102, 0, 180, 5);
    Totalen(102, 2, 170, 40);  // the round being sent: not yet
    Totalen(103, 1, 90, 105);  // too wide for two digits
    Totalen(104, 1, 140, 33, 5);
    Totalen(104, 1, 140, 34, 4, 2011);

    const auto record = Opbouwen(12, 3, 2);
    ASSERT_TRUE(record);

    const QByteArray kop = "00001" + B(7) + "  12" + "De Ballen" + B(14) + "  4" + "  2" + "1" + B(4) + " 4" + " 3" +
                           "1" + B(20) + "2";
    const QByteArray spelers = "  101" + QByteArray("Anna de Vries") + B(8) + "14" + B(22) +  //
                             "  102" + "Bert Jansen" + B(10) + " 5" + B(22) +                 //
                             "  103" + "Cor van den Berg-Hoog" + "99" + B(22) +               //
                             "  104" + "Dirk Bos" + B(13) + "00" + B(22) +                    //
                             AlleenNummer(4);
    EXPECT_EQ(*record, kop + spelers + B(39));
    EXPECT_EQ(record->size(), 515);
    // Lane 3: code 00001 and pair 02, then the record up to its last non-blank.
    EXPECT_EQ(Frame(*record, 3), "{0000102" + kop + spelers.chopped(45) + "}");
}

// A league of 4: slots 1 to 3 without a member are blind, slot 4 and on carry their number.
TEST_F(BaanBerichtTest, BlindeSlotsTotOnderHetAantalSpelers)
{
    League({});
    Team(7, "De Pinnen", {201, 202});
    SpelerToevoegen(201, "Gert", "Smit");
    SpelerToevoegen(202, "Hans", "Kok");
    Totalen(201, 0, 150, 7);
    Totalen(201, 1, 150, 20);

    const auto record = Opbouwen(7, 2, 1);
    ASSERT_TRUE(record);

    const QByteArray kop = "00002" + B(7) + "   7" + "De Pinnen" + B(14) + "  4" + "  1" + "1" + B(4) + " 4" + " 3" +
                           "1" + B(20) + "2";
    const QByteArray spelers = "  201" + QByteArray("Gert Smit") + B(12) + " 7" + B(22) +  //
                             "  202" + "Hans Kok" + B(13) + "00" + B(22) +                //
                             "    0" + "Blind" + B(16) + " 0" + B(22) +                   //
                             AlleenNummer(5);
    EXPECT_EQ(*record, kop + spelers + B(39));
    EXPECT_EQ(Frame(*record, 2), "{0000201" + kop + spelers.chopped(45) + "}");
}

// A roster number without a member below the team size is blind with its number; a member in
// a slot above the team size is still sent; roster slots above 8 are not.
TEST_F(BaanBerichtTest, AlleenNummersOnbekendeLedenEnHooguitAchtSlots)
{
    League({.aantalSpelers = 4, .aantalGames = 2, .speelWijze = 1});
    Team(21, "Strike Out", {301, 88888, 303, 0, 305, 0, 0, 0, 309});
    SpelerToevoegen(301, "Ina", "Mol");
    SpelerToevoegen(303, "Jan", "Ree");
    SpelerToevoegen(305, "Kees", "Dam");
    SpelerToevoegen(309, "Lia", "Os");

    const auto record = Opbouwen(21, 26, 5);
    ASSERT_TRUE(record);

    const QByteArray kop = "00002" + B(7) + "  21" + "Strike Out" + B(13) + "  4" + "  5" + "2" + B(4) + " 4" + " 2" +
                           "1" + B(20) + "2";
    const QByteArray spelers = "  301" + QByteArray("Ina Mol") + B(14) + "00" + B(22) +  //
                             "88888" + "Blind" + B(16) + " 0" + B(22) +                 //
                             "  303" + "Jan Ree" + B(14) + "00" + B(22) +               //
                             AlleenNummer(1) +                                          //
                             "  305" + "Kees Dam" + B(13) + "00" + B(22) +              //
                             AlleenNummer(3);
    EXPECT_EQ(*record, kop + spelers + B(39));
    EXPECT_EQ(Frame(*record, 26), "{0000213" + kop + spelers.chopped(45) + "}");
}

// A team that is not in Teams: its number, a blank name and blank slots; the frame ends at
// position 76. The lane code and pair follow the lane.
TEST_F(BaanBerichtTest, OnbekendTeamEnDeBaancodes)
{
    League({});
    const QByteArray kop = "  99" + B(23) + "  4" + "  4" + "1" + B(4) + " 4" + " 3" + "1" + B(20) + "2";

    const struct {
        int baan;
        QByteArray code;
        QByteArray paar;
    } gevallen[] = {{1, "00001", "01"}, {2, "00002", "01"}, {7, "00001", "04"}, {25, "00001", "13"}, {26, "00002", "13"}};
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.baan);
        const auto record = Opbouwen(99, geval.baan, 4);
        ASSERT_TRUE(record);
        EXPECT_EQ(*record, geval.code + B(7) + kop + B(439));
        EXPECT_EQ(Frame(*record, geval.baan), "{" + geval.code + geval.paar + geval.code + B(7) + kop + "}");
    }
}

// Nothing goes out for a lane without a lane code or without the league's row: the link,
// which is down here, would otherwise have said so.
TEST_F(BaanBerichtTest, BanenZonderBaancodeEnOntbrekendeLeagueVersturenNiets)
{
    VantryLink link;
    League({});
    Team(12, "De Ballen");

    for (const int baan : {27, 28}) {
        dialogen.berichten.clear();
        BaanBericht::TeamNaarBaanSturen(link, 12, baan, 1);
        ASSERT_EQ(dialogen.berichten.size(), 1);
        EXPECT_EQ(dialogen.berichten[0].tekst, QString("Baan %1 heeft geen baancode in het bericht aan Vantry. "
                                                       "Er is niets naar deze baan gestuurd.")
                                                   .arg(baan));
        EXPECT_EQ(dialogen.berichten[0].icoon, Dialogen::Icoon::Waarschuwing);
    }

    Sql("DELETE FROM Leagues");
    dialogen.berichten.clear();
    EXPECT_FALSE(Opbouwen(12, 1, 1));
    BaanBericht::TeamNaarBaanSturen(link, 12, 1, 1);
    ASSERT_EQ(dialogen.berichten.size(), 1);
    EXPECT_EQ(dialogen.berichten[0].tekst, "League gegevens niet gevonden.");
    EXPECT_EQ(dialogen.berichten[0].icoon, Dialogen::Icoon::Kritiek);
    EXPECT_EQ(dialogen.berichten[0].titel, "Fout");

    // With the league back, the record reaches the link, which reports that it is down.
    League({});
    dialogen.berichten.clear();
    BaanBericht::TeamNaarBaanSturen(link, 12, 1, 1);
    EXPECT_EQ(dialogen.Teksten(), QStringList{"Geen verbinding met Vantry."});
}

// Braces, line ends and other control characters in names become blanks, a character that
// Windows-1252 cannot hold a "?": the frame keeps its braces at its ends only and every field
// its width in bytes.
TEST_F(BaanBerichtTest, VijandigeNamenBlijvenInHunVeld)
{
    League({.aantalSpelers = 2});
    Team(5, "X}{00002", {401, 402});
    SpelerToevoegen(401, "Jan\r\n}", "{Piet\t");
    SpelerToevoegen(402, QString::fromUtf8("Zo\xC3\xAB"), QString::fromUtf8("\xC5\x81ukasz\xF0\x9F\x98\x80"));

    const auto record = Opbouwen(5, 1, 1);
    ASSERT_TRUE(record);

    const QByteArray kop = "00001" + B(7) + "   5" + "X  00002" + B(15) + "  4" + "  1" + "1" + B(4) + " 2" + " 3" +
                           "1" + B(20) + "2";
    const QByteArray spelers = "  401" + QByteArray("Jan     Piet ") + B(8) + "00" + B(22) +  //
                             "  402" + "Zo\xEB ?ukasz?" + B(10) + "00" + B(22) +         //
                             AlleenNummer(6);
    EXPECT_EQ(*record, kop + spelers + B(39));
    EXPECT_EQ(record->size(), 515);

    const QByteArray frame = Frame(*record, 1);
    EXPECT_EQ(frame, "{0000101" + kop + spelers.chopped(45) + "}");
    EXPECT_EQ(frame.size(), 1 + 7 + 76 + 50 * 7 + 5 + 1);
    EXPECT_EQ(frame.count('{'), 1);
    EXPECT_EQ(frame.count('}'), 1);
    EXPECT_FALSE(frame.contains('\r') || frame.contains('\n') || frame.contains('\t'));
}
