/*
 * Tests the drawing and printing of the fill-in sheets of a schedule round, one sheet per lane
 * that has a team. Invullijsten::Tekenen draws onto an OpnameTekenvlak, which records each box and
 * text with its position in twips, and the helpers below look those records up by kind, row top
 * and text. The SchemaOmgeving fixture puts the league, teams, players and handicaps in the
 * database that the drawing reads. The column layout follows the league's number of games.
 * Afdrukken goes through the scripted dialogs in dialogen, whose recorded messages the tests
 * check.
 */
#include "SchemaOmgeving.h"

#include "platform/GridModel.h"
#include "platform/OpnameTekenvlak.h"
#include "schedule/Invullijsten.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

using Invullijsten::Speelronde;

namespace {

using Vakken = std::vector<std::pair<double, double>>;

// The left and right edges of the boxes whose top is at y, in drawing order.
Vakken VakkenOp(const OpnameTekenvlak& vlak, double y, bool alleenGevuld = false)
{
    // The y is compared exactly, so it must be a row top exactly as drawn, such as the constants
    // below.
    Vakken vakken;
    for (const Tekenhandeling& h : vlak.Handelingen()) {
        if (h.soort == Tekenhandeling::Soort::Kader && h.y1 == y && (!alleenGevuld || h.vulling))
            vakken.emplace_back(h.x1, h.x2);
    }
    return vakken;
}

// Returns the first text record with exactly this text, or nullptr. When the same text is drawn
// twice, only its first occurrence is seen.
const Tekenhandeling* TekstVan(const OpnameTekenvlak& vlak, const QString& tekst)
{
    for (const Tekenhandeling& h : vlak.Handelingen()) {
        if (h.soort == Tekenhandeling::Soort::Tekst && h.tekst == tekst)
            return &h;
    }
    return nullptr;
}

// The texts of the sheet at the row whose top is at y, left to right, each with its x.
std::vector<std::pair<double, QString>> TekstenOp(const OpnameTekenvlak& vlak, double y)
{
    std::vector<std::pair<double, QString>> teksten;
    // Only text records are searched, kept in drawing order and filtered by the exact row top.
    for (const Tekenhandeling& h : vlak.Teksten()) {
        if (h.y1 == y)
            teksten.emplace_back(h.x1, h.tekst);
    }
    return teksten;
}

// The recorder with the widths of the real font, as the printer measures them (at 1440 dots an
// inch, in twips); heights and positions stay the recorder's.
class EchteBreedtes : public OpnameTekenvlak {
protected:
    // The font is measured against m_twips, so the width comes out in that image's pixels, which
    // are twips.
    double MeetBreedte(const QString& tekst, const Letter& letter) const override
    {
        return QFontMetricsF(AlsQFont(letter), &m_twips).horizontalAdvance(tekst);
    }

private:
    // 56693 dots per metre is 1440 dots per inch (1440 / 0.0254 ≈ 56693), so a pixel of this image
    // is one twip.
    QImage m_twips = [] {
        QImage beeld(1, 1, QImage::Format_RGB32);
        beeld.setDotsPerMeterX(56693);
        beeld.setDotsPerMeterY(56693);
        return beeld;
    }();
};

QStringList AlleTeksten(const OpnameTekenvlak& vlak)
{
    QStringList teksten;
    for (const Tekenhandeling& h : vlak.Teksten())
        teksten << h.tekst;
    return teksten;
}

// With the recorder's metrics a 14-point line is 350 twips high, 12 points 300, 10 points 250.
constexpr double Kop = 500, TeamRegel = 850, KopRij1 = 1450, KopRij2 = 1750, Speler1 = 2000;
// Player slots are 300 twips apart from Speler1, so slot 20 spans 7700 to 8000 and ends before the
// individual points row at 8080.
constexpr double IndividuelePunten = 8080, TeamgamesKop = 8680, TeamgamesTitels = 8980, Teamgames = 9230;
constexpr double TeamPunten = 9610, RondePunten = 10210, Handtekening = 11110;

}  // namespace

class InvullijstenTest : public SchemaOmgeving {
protected:
    // Round "5" over the given lanes. By default it has a date and a 19:30 time, which the header
    // line then shows.
    Speelronde Ronde(const QStringList& banen, const QString& datum = "12-09-2014", const QString& tijd = "19:30")
    {
        return {"5", datum, tijd, banen};
    }
};

TEST(InvullijstKolommen, LinkerrandenEnBreedtes)
{
    // For three games: the left edges of columns 1 to 18, starting at the 600-twip margin.
    const Invullijsten::Kolommen drie = Invullijsten::InvullijstKolommen(3);
    const int verwacht[] = {600,  3800, 4300, 5000,  5700,  6300,  6700,  7400, 8100,
                            8700, 9100, 9800, 10500, 11100, 11500, 12400, 13300, 13700};
    for (int kolom = 1; kolom <= 18; ++kolom)
        EXPECT_EQ(drie.x[kolom], verwacht[kolom - 1]) << kolom;
    // Columns past the last used one all sit at its right edge with zero width, so they take no
    // room when ruled.
    for (int kolom = 18; kolom <= 50; ++kolom) {
        EXPECT_EQ(drie.x[kolom], 13700) << kolom;
        EXPECT_EQ(drie.w[kolom], 0) << kolom;
    }

    // Each game adds 2400 twips: three games end at 600 + 3700 + 3 × 2400 + 2200 = 13700, and four
    // games end at 16100.
    const Invullijsten::Kolommen vier = Invullijsten::InvullijstKolommen(4);
    EXPECT_EQ(vier.x[19], 13900);
    EXPECT_EQ(vier.x[22], 16100);
    EXPECT_EQ(vier.x[50], 16100);

    // Eleven games fill all 50 columns; more are laid out as eleven.
    EXPECT_EQ(Invullijsten::InvullijstKolommen(11).x[50], 600 + 3700 + 11 * 2400 + 2200 - 0);
    // Any count above eleven gives exactly the eleven-game layout.
    EXPECT_EQ(Invullijsten::InvullijstKolommen(14).x, Invullijsten::InvullijstKolommen(11).x);
}

TEST_F(InvullijstenTest, KolommenVolgenHetAantalGamesVanDeLeague)
{
    TeamToevoegen(12, "De Ballen", {123});
    SpelerToevoegen(123, "Jan", "Jansen");
    struct Geval {
        bool leagueRij;
        Vakken kop;
        Vakken totaalvak;
        double labelX;
    };
    // The total label ends 100 twips before the left edge of column 15 (12400 for three games,
    // 14800 for four). Its width is its 33 characters at 120 twips each in the recorder's 12-point
    // metrics.
    const Geval gevallen[] = {
        // Three games (the league row), and four when the league has no row for the season.
        {true,
         {{600, 4300}, {4300, 6700}, {6700, 9100}, {9100, 11500}, {11500, 13700}},
         {{12850, 13700}},
         12400 - 33 * 120 - 100},
        {false,
         {{600, 4300}, {4300, 6700}, {6700, 9100}, {9100, 11500}, {11500, 13900}, {13900, 16100}},
         {{15250, 16100}},
         14800 - 33 * 120 - 100},
    };
    for (const Geval& g : gevallen) {
        // The league row is removed, so the second case has no row and the drawing falls back to
        // four games.
        Sql("DELETE FROM Leagues");
        if (g.leagueRij)
            LeagueToevoegen(4, "Woensdag");
        OpnameTekenvlak vlak;
        Invullijsten::Tekenen(vlak, Ronde({"0012 De Ballen"}), 1);
        SCOPED_TRACE(g.leagueRij);

        EXPECT_EQ(VakkenOp(vlak, KopRij1, true), g.kop);
        EXPECT_EQ(VakkenOp(vlak, IndividuelePunten), g.totaalvak);
        EXPECT_EQ(VakkenOp(vlak, TeamPunten), g.totaalvak);
        EXPECT_EQ(VakkenOp(vlak, RondePunten), g.totaalvak);
        EXPECT_EQ(TekstenOp(vlak, IndividuelePunten),
                  (std::vector<std::pair<double, QString>>{{g.labelX, "Totaal aantal individuele punten:"}}));

        // The player rows are ruled over the 21 boxes of a four-game table.
        const Vakken spelerVakken = VakkenOp(vlak, Speler1);
        // Even with three games, the player rows have 21 boxes. Columns 19 to 22 then all sit at
        // 13700, so the boxes past the table have no width.
        ASSERT_EQ(spelerVakken.size(), 21u);
        const Invullijsten::Kolommen k = Invullijsten::InvullijstKolommen(g.leagueRij ? 3 : 4);
        for (int kolom = 1; kolom <= 21; ++kolom)
            EXPECT_EQ(spelerVakken[kolom - 1], std::make_pair(double(k.x[kolom]), double(k.x[kolom + 1])));
    }

    // Three games: the titles centred in their boxes, the team games split in halves.
    LeagueToevoegen(4, "Woensdag");
    OpnameTekenvlak vlak;
    Invullijsten::Tekenen(vlak, Ronde({"0012 De Ballen"}), 1);
    // Two leading boxes, four per game and three after them.
    EXPECT_EQ(VakkenOp(vlak, KopRij2).size(), 2u + 3 * 4 + 3);
    // Centred in the 4300–6700 box, whose half is 1200. In the recorder, "Game 1" is 6 × 120 twips
    // wide at 12 points, so half of it is 360.
    EXPECT_EQ(TekstVan(vlak, "Game 1")->x1, 4300 + 1200 - 360);
    // Centred in the 3800–4300 column, whose half is 250. "Hcp" is 3 × 100 twips at 10 points, so
    // half of it is 150.
    EXPECT_EQ(TekstVan(vlak, "Hcp")->x1, 3800 + 250 - 150);  // 10 points
    for (const Tekenhandeling& h : vlak.Handelingen()) {
        if (h.soort == Tekenhandeling::Soort::Kader) {
            // The boxes of the individual and team points rows are drawn with pen 6, the round
            // points boxes with pen 8, and every other box with pen 4.
            EXPECT_EQ(h.pen, h.y1 == IndividuelePunten || h.y1 == TeamPunten ? 6 : h.y1 == RondePunten ? 8 : 4);
        }
    }
    // The last filled box of the team games header spans the last two columns, 11500 to 13700, and
    // is titled "Serie".
    EXPECT_EQ(VakkenOp(vlak, TeamgamesKop, true).back(), std::make_pair(11500.0, 13700.0));
    EXPECT_EQ(TekstenOp(vlak, TeamgamesKop).back().second, "Serie");
    const Vakken teamgames = VakkenOp(vlak, Teamgames);
    // Each team games box has a title box above it, except the first one, which holds the row
    // label.
    EXPECT_EQ(VakkenOp(vlak, TeamgamesTitels), Vakken(teamgames.begin() + 1, teamgames.end()));
    EXPECT_EQ(Vakken(teamgames.begin(), teamgames.begin() + 4),
              (Vakken{{600, 4300}, {4300, 5350}, {5350, 6300}, {6300, 6700}}));
    // The team cell is drawn in bold Tahoma, and the "Teamgames:" label is not bold.
    const Tekenhandeling* teamCel = TekstVan(vlak, "0012 De Ballen");
    ASSERT_TRUE(teamCel);
    EXPECT_TRUE(teamCel->letter.vet);
    EXPECT_EQ(teamCel->letter.naam, "tahoma");
    EXPECT_FALSE(TekstVan(vlak, "Teamgames:")->letter.vet);
}

TEST_F(InvullijstenTest, KopTeamregelEnHandtekening)
{
    LeagueToevoegen(4, "Woensdag");
    TeamToevoegen(12, "De Ballen");
    TeamToevoegen(7, "Strike");
    // Lanes are paired 1–2, 3–4 and 5–6: an odd lane plays the next one, and an even lane plays
    // the one before. Team 3 has no Teams row, lane 4 is empty, and lane 5's partner lies past the
    // list.
    const QStringList banen{"0012 De Ballen", "0007 Strike", "0003 ", "", "0012 De Ballen"};
    // The signature line used when there is no opponent, or when the opponent has no name to show.
    const QString zonder = "Handtekening teamcaptain tegenstander: .......................................";
    struct Geval {
        Speelronde ronde;
        int baan;
        QString kop, teamRegel, handtekening;
    };
    const Geval gevallen[] = {
        {Ronde(banen), 1, "League 4 Woensdag. Speelronde 5. Datum 12-09-2014 19:30.",
         "Team 12 De Ballen begint op baan 1 en speelt tegen team 7 Strike op baan 2.",
         "Handtekening teamcaptain Strike : ......................................."},
        {Ronde(banen), 2, "League 4 Woensdag. Speelronde 5. Datum 12-09-2014 19:30.",
         "Team 7 Strike begint op baan 2 en speelt tegen team 12 De Ballen op baan 1.",
         "Handtekening teamcaptain De Ballen : ......................................."},
        // A team without a Teams row, its partner lane empty.
        {Ronde(banen, "", ""), 3, "League 4 Woensdag. Speelronde 5. Datum  .",
         "Team 3  begint op baan 3 en speelt zonder tegenstander.", zonder},
        // The last lane of an odd number: its partner lies beyond the schedule.
        {Ronde(banen, "12-09-2014", ""), 5, "League 4 Woensdag. Speelronde 5. Datum 12-09-2014 .",
         "Team 12 De Ballen begint op baan 5 en speelt zonder tegenstander.", zonder},
    };
    for (const Geval& g : gevallen) {
        OpnameTekenvlak vlak;
        Invullijsten::Tekenen(vlak, g.ronde, g.baan);
        SCOPED_TRACE(g.baan);
        // The header, team line and signature are each one text at the 600-twip left margin. The
        // header is drawn in 14 points.
        EXPECT_EQ(TekstenOp(vlak, Kop), (std::vector<std::pair<double, QString>>{{600, g.kop}}));
        EXPECT_EQ(TekstVan(vlak, g.kop)->letter.grootte, 14);
        EXPECT_EQ(TekstenOp(vlak, TeamRegel), (std::vector<std::pair<double, QString>>{{600, g.teamRegel}}));
        EXPECT_EQ(TekstenOp(vlak, Handtekening), (std::vector<std::pair<double, QString>>{{600, g.handtekening}}));
    }

    // A team whose opponent has no Teams row: the signature names nobody.
    OpnameTekenvlak vlak;
    // Team 99 has no Teams row. The team line shows its number with an empty name, and the
    // signature falls back to the line without a name.
    Invullijsten::Tekenen(vlak, Ronde({"0012 De Ballen", "0099 "}), 1);
    EXPECT_EQ(TekstenOp(vlak, TeamRegel).front().second,
              "Team 12 De Ballen begint op baan 1 en speelt tegen team 99  op baan 2.");
    EXPECT_EQ(TekstenOp(vlak, Handtekening).front().second, zonder);
}

TEST_F(InvullijstenTest, SpelersMetHunLaatsteHandicapVoorDeRonde)
{
    LeagueToevoegen(4, "Woensdag");
    SpelerToevoegen(123, "Jan", "Jansen");
    SpelerToevoegen(45678, "Maximiliaan", "Vandenberghe-Oosterhout");
    // Slot 3 empty, slot 4 a member missing from Spelers.
    TeamToevoegen(12, "De Ballen", {123, 45678, 0, 9});
    // Member 123 has handicaps after rounds 0, 3 and 5. Round 5 shows round 3's 15, because round
    // 5's own value is not counted, and round 1 shows round 0's 20.
    HandicapOpslaan(123, 0, 20);
    HandicapOpslaan(123, 3, 15);
    HandicapOpslaan(123, 5, 10);
    HandicapOpslaan(45678, 0, 31);
    HandicapOpslaan(45678, 2, 27);
    // Another league's row of the same member does not count.
    Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, BerekendeHandicap) "
        "VALUES (5, 2012, 4, 123, 1)");

    // The row top of a player slot, 300 twips per slot from Speler1.
    auto rijY = [](int slot) { return Speler1 + 300 * (slot - 1); };
    using Teksten = std::vector<std::pair<double, QString>>;
    struct Geval {
        QString ronde;
        bool qubica;
        Teksten slot1, slot2, slot4;
    };
    const Geval gevallen[] = {
        {"5", false,
         {{600, "00123 Jan Jansen"}, {3800, " 15"}},
         {{600, "45678 Maximiliaan Vandenbe"}, {3800, " 27"}},
         {{600, "00009 "}}},
        {"1", false,
         {{600, "00123 Jan Jansen"}, {3800, " 20"}},
         {{600, "45678 Maximiliaan Vandenbe"}, {3800, " 31"}},
         {{600, "00009 "}}},
        {"5", true,
         {{600, "00123 Jan Jansen"}, {3490, "120"}, {3800, " 15"}},
         {{600, "45678 Maximiliaan Vanden"}, {3490, "121"}, {3800, " 27"}},
         {{600, "00009 "}, {3490, "123"}}},
    };
    for (const Geval& g : gevallen) {
        // With Qubica scoring, each filled slot also gets a number at x 3490, and the name is cut
        // shorter (24 characters here) so it ends before that number.
        Mod1::ScoreSysteemOpslaan(g.qubica ? "Qubica" : "Pelko");
        OpnameTekenvlak vlak;
        // A round with an empty date and time and lane 1 only.
        Invullijsten::Tekenen(vlak, {g.ronde, "", "", {"0012 De Ballen"}}, 1);
        SCOPED_TRACE(g.ronde.toStdString() + (g.qubica ? " Qubica" : ""));

        auto rij = [&](int slot) {
            Teksten teksten = TekstenOp(vlak, rijY(slot));
            // The Qubica number stands 80 twips lower, in 8 points.
            for (const auto& [x, tekst] : TekstenOp(vlak, rijY(slot) + 80)) {
                EXPECT_EQ(TekstVan(vlak, tekst)->letter.grootte, 8);
                teksten.emplace_back(x, tekst);
            }
            // The two text rows of a slot are merged and ordered by x.
            std::sort(teksten.begin(), teksten.end());
            return teksten;
        };
        EXPECT_EQ(rij(1), g.slot1);
        EXPECT_EQ(rij(2), g.slot2);
        EXPECT_EQ(rij(3), Teksten{});
        EXPECT_EQ(rij(4), g.slot4);
        // Slots 5 to 20 hold no text but are still ruled with all 21 boxes.
        for (int slot = 5; slot <= 20; ++slot) {
            EXPECT_EQ(rij(slot), Teksten{}) << slot;
            EXPECT_EQ(VakkenOp(vlak, rijY(slot)).size(), 21u) << slot;
        }
        EXPECT_EQ(TekstVan(vlak, "00123 Jan Jansen")->letter.grootte, 12);
    }
}

// The lanes' member number stands beside the name, 310 twips left of the Hcp column: a name is
// cut to the room before it by its drawn width, and stays whole where it fits.
TEST(InvullijstSpelerregel, NaamEindigtVoorHetLidnummerVanDeBanen)
{
    struct Geval {
        QString speler, getekend;
    };
    const Geval gevallen[] = {
        {"00457 Kees Klaassen-Vermeulen", "00457 Kees Klaassen-Verm"},
        {"00123 Jan Jansen", "00123 Jan Jansen"},
    };
    for (const Geval& g : gevallen) {
        Invullijsten::Blad blad;
        // A sheet drawn straight from a Blad: the player text, the lanes' member number and the
        // handicap.
        blad.rijen[0] = {g.speler, "122", 15};
        OpnameTekenvlak vlak;
        Invullijsten::Tekenen(vlak, {blad});
        SCOPED_TRACE(g.speler.toStdString());

        EXPECT_EQ(TekstenOp(vlak, Speler1), (std::vector<std::pair<double, QString>>{{600, g.getekend}, {3800, " 15"}}));
        const Tekenhandeling* naam = TekstVan(vlak, g.getekend);
        const Tekenhandeling* nummer = TekstVan(vlak, "122");
        ASSERT_TRUE(naam && nummer);
        EXPECT_EQ(nummer->x1, 3490);
        // The name's right edge, measured in the recorder's widths, must not pass the member
        // number at 3490.
        EXPECT_LE(naam->x1 + vlak.TekstBreedte(naam->tekst, naam->letter), nummer->x1);
    }
}

// Without the lanes' member number the name has the room up to the Hcp column. In the real font
// a name of the sheet's 26 characters can need more: it is cut to the room by its drawn width,
// and a name that fits stays whole.
TEST(InvullijstSpelerregel, NaamEindigtVoorDeHcpKolom)
{
    const struct {
        QString speler;
        bool past;
    } gevallen[] = {{"01003 Kees Klaassen-Vermeu", false}, {"00123 Jan Jansen", true}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.speler.toStdString());
        Invullijsten::Blad blad;
        blad.rijen[0] = {g.speler, QString(), 15};
        // The real font's widths are used, so the cut is checked against how the name is actually
        // printed.
        EchteBreedtes vlak;
        Invullijsten::Tekenen(vlak, {blad});

        const std::vector<std::pair<double, QString>> teksten = TekstenOp(vlak, Speler1);
        ASSERT_EQ(teksten.size(), 2u);
        EXPECT_EQ(teksten.back(), std::pair(3800.0, QString(" 15")));
        const auto& [x, naam] = teksten.front();
        const Letter letter = TekstVan(vlak, naam)->letter;
        // The room runs from the name's x to the Hcp column at 3800.
        const double ruimte = 3800 - x;
        ASSERT_EQ(vlak.TekstBreedte(g.speler, letter) <= ruimte, g.past) << vlak.TekstBreedte(g.speler, letter);

        EXPECT_TRUE(g.speler.startsWith(naam)) << naam.toStdString();
        EXPECT_LE(vlak.TekstBreedte(naam, letter), ruimte);
        if (g.past)
            EXPECT_EQ(naam, g.speler);
        else
            EXPECT_GT(vlak.TekstBreedte(g.speler.left(naam.size() + 1), letter), ruimte) << naam.toStdString();
    }
}

TEST_F(InvullijstenTest, EenPaginaPerBaanMetEenTeam)
{
    LeagueToevoegen(4, "Woensdag");
    for (int team = 1; team <= 6; ++team)
        TeamToevoegen(team, "Team " + QString::number(team));

    // The round as the schedule grid shows it: 8 lanes, lanes 1 to 6 taken.
    GridModel schema(2, 11);
    const QStringList rij{"3", "12-09-2014", "19:30", "0001 Team 1", "0002 Team 2", "0003 Team 3",
                          "0004 Team 4", "0005 Team 5", "0006 Team 6", "", ""};
    for (int kolom = 0; kolom < rij.size(); ++kolom)
        schema.SetTextMatrix(1, kolom, rij.at(kolom));
    const Speelronde ronde = Invullijsten::UitSchema(schema, 1);
    EXPECT_EQ(ronde.banen.size(), 8);

    OpnameTekenvlak vlak;
    // Lane 0 draws every lane, and only lanes with a team get a page: 6 pages in lane order, with
    // empty lanes 7 and 8 skipped.
    Invullijsten::Tekenen(vlak, ronde, 0);
    EXPECT_EQ(vlak.AantalPaginas(), 6);
    QStringList teamRegels = AlleTeksten(vlak).filter(QRegularExpression("^Team \\d"));
    EXPECT_EQ(teamRegels.size(), 6);
    for (int baan = 1; baan <= 6; ++baan)
        EXPECT_TRUE(teamRegels.value(baan - 1).contains(QString("begint op baan %1 ").arg(baan))) << baan;

    OpnameTekenvlak een;
    // A single lane with a team gives one page.
    Invullijsten::Tekenen(een, ronde, 4);
    EXPECT_EQ(een.AantalPaginas(), 1);

    // An empty lane prints nothing, and no printer is asked for.
    OpnameTekenvlak leeg;
    Invullijsten::Tekenen(leeg, ronde, 7);
    EXPECT_EQ(leeg.AantalPaginas(), 0);
    EXPECT_FALSE(Invullijsten::Afdrukken(ronde, 7));
    EXPECT_TRUE(dialogen.berichten.isEmpty());
}

TEST_F(InvullijstenTest, PdfVanDeRondeViaDeAfdrukdialoog)
{
    LeagueToevoegen(4, "Woensdag");
    SpelerToevoegen(123, "Jan", "Jansen");
    for (int team = 1; team <= 6; ++team)
        TeamToevoegen(team, "Team " + QString::number(team), {123});
    HandicapOpslaan(123, 0, 20);
    const Speelronde ronde{"3", "12-09-2014", "19:30",
                           {"0001 Team 1", "0002 Team 2", "0003 Team 3", "0004 Team 4", "0005 Team 5",
                            "0006 Team 6", "", ""}};
    const QString pdf = map.filePath("invullijsten.pdf");

    // Cancelled: nothing printed.
    EXPECT_FALSE(Invullijsten::Afdrukken(ronde, 0));
    EXPECT_FALSE(QFile::exists(pdf));

    // Scripts the file that the print dialog writes to, so the job prints a PDF there.
    dialogen.PdfBestanden({pdf});
    EXPECT_TRUE(Invullijsten::Afdrukken(ronde, 0));
    QFile bestand(pdf);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QString inhoud = QString::fromLatin1(bestand.readAll());
    // Counts /Type /Page but not /Pages: one page per team lane, so 6.
    EXPECT_EQ(inhoud.count(QRegularExpression("/Type\\s*/Page(?!s)")), 6);
    const QRegularExpressionMatch vak = QRegularExpression("/MediaBox\\s*\\[\\s*0 0 ([\\d.]+) ([\\d.]+)").match(inhoud);
    ASSERT_TRUE(vak.hasMatch());
    // The media box is wider than it is high, so the sheets are printed in landscape.
    EXPECT_GT(vak.captured(1).toDouble(), vak.captured(2).toDouble());

    // The second recorded message is the printer dialog with its title, and no notices are shown.
    ASSERT_EQ(dialogen.berichten.size(), 2);
    EXPECT_EQ(dialogen.berichten.at(1).soort, GescripteDialogen::Soort::Printer);
    EXPECT_EQ(dialogen.berichten.at(1).titel, "Invullijsten afdrukken");
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());

    // A job that cannot start says so and leaves no file.
    const QString nergens = map.filePath("bestaat/niet/lijst.pdf");
    dialogen.PdfBestanden({nergens});
    EXPECT_FALSE(Invullijsten::Afdrukken(ronde, 1));
    EXPECT_EQ(Meldingen(), Teksten{"De invullijsten konden niet worden afgedrukt. | Fout"});
    EXPECT_FALSE(QFile::exists(nergens));
}

// A roster slot that holds no member number of five digits at most prints no sheet of the round:
// the message names it before the printer is asked for, and no file is written.
TEST_F(InvullijstenTest, RoosterDatNietHeelGelezenWordtDruktNiets)
{
    LeagueToevoegen(4, "Woensdag");
    SpelerToevoegen(123, "Jan", "Jansen");
    TeamToevoegen(1, "Team 1", {123});
    TeamToevoegen(2, "Team 2", {123, 456});
    const Speelronde ronde{"3", "12-09-2014", "19:30", {"0001 Team 1", "0002 Team 2"}};
    const QString pdf = map.filePath("invullijsten.pdf");
    // The values are six digits, one past five digits, a negative number, text, and a number
    // beyond 32 bits. Numeric values are stored as numbers, and the rest as text.
    for (const char* tekst : {"123456", "100000", "-5", "abc", "2147483648"}) {
        const QString waarde = tekst;
        SCOPED_TRACE(waarde.toStdString());
        bool getal = false;
        const qint64 nummer = waarde.toLongLong(&getal);
        Sql("UPDATE Teams SET SpelerNummer2 = ? WHERE TeamNummer = 2", {getal ? QVariant(nummer) : QVariant(waarde)});
        // The recorded messages are cleared each time, so Meldingen only sees this attempt's
        // messages.
        dialogen.berichten.clear();
        dialogen.PdfBestanden({pdf});
        EXPECT_FALSE(Invullijsten::Afdrukken(ronde, 0));
        EXPECT_EQ(Meldingen(), Teksten{("De waarde " + waarde + " in het veld SpelerNummer2 van tabel Teams is ongeldig. | Fout")
                                           .toStdString()});
        EXPECT_FALSE(QFile::exists(pdf));
    }
}
