/*
 * Tests for the drawing surfaces. A recording surface keeps each drawing step as a Tekenhandeling,
 * in twips by default, and the tests check the pen position it keeps and the text measurements it
 * makes. A printer surface writes a PDF in twips, and a screen widget draws in points and is
 * checked on its pixels. The file also tests the number formats and the scroll range that
 * Lijstvenster computes for a surface larger than its window.
 */
#include "platform/OpnameTekenvlak.h"
#include "platform/PrinterTekenvlak.h"
#include "platform/SchermTekenvlak.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using H = Tekenhandeling;

// Builds the Letter that the recorded text steps are expected to carry, defaulting to not bold and
// not underlined.
Letter Arial(double grootte, bool vet = false, bool onderstreept = false)
{
    return Letter{"Arial", grootte, vet, onderstreept};
}

// Both edges of gebied are inclusive, and a pixel counts as dark below gray 128.
bool HeeftDonkerePixel(const QImage& beeld, const QRect& gebied)
{
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x)
            if (qGray(beeld.pixel(x, y)) < 128)
                return true;
    return false;
}

}  // namespace

TEST(Tekenvlak, OpnameLegtPositiesLettersEnPaginasVast)
{
    OpnameTekenvlak vlak;  // twips
    vlak.ZetX(400);
    vlak.ZetY(400);
    vlak.Schrijf("Stand Heren");
    EXPECT_EQ(vlak.X(), 0);
    // The line height is 1.25 × the font size in twips: 10 pt gives 250, so Y goes from 400 to
    // 650, and X returns to 0 for the next line.
    EXPECT_EQ(vlak.Y(), 650);

    vlak.ZetLettergrootte(12);
    vlak.ZetVet(true);
    vlak.ZetOnderstreept(true);
    vlak.Schrijf("");  // only moves down, in the current font
    EXPECT_EQ(vlak.Y(), 950);
    vlak.ZetX(4150);
    vlak.SchrijfGetal(7);
    vlak.ZetVet(false);
    vlak.ZetOnderstreept(false);

    // The recording surface measures each character as half the font size: 4 × 6 pt × 20 = 480
    // twips, and 2 × 4.125 × 20 = 165 for 8.25 pt.
    EXPECT_EQ(vlak.TekstBreedte("abcd"), 4 * 6 * 20);
    EXPECT_EQ(vlak.TekstBreedte("ab", Letter{"MS Sans Serif", 8.25}), 165);
    EXPECT_EQ(vlak.TekstHoogte(), 300);

    vlak.ZetPenBreedte(6);
    vlak.Lijn(600, 1500, 13700, 1500);
    // A line leaves the position at its end point.
    EXPECT_EQ(vlak.X(), 13700);
    EXPECT_EQ(vlak.Y(), 1500);
    vlak.ZetVulKleur(QColor(210, 210, 210));
    vlak.ZetVullen(true);
    vlak.Kader(600, 1500, 3800, 1800);
    vlak.ZetVullen(false);
    // The zero width is recorded as 1 in the second Kader below.
    vlak.ZetPenBreedte(0);  // never thinner than one dot
    vlak.Kader(3800, 1500, 4300, 1800);
    vlak.NieuwePagina();
    EXPECT_EQ(vlak.X(), 0);
    EXPECT_EQ(vlak.Y(), 0);
    vlak.EindeDocument();

    const std::vector<H> verwacht = {
        H::Tekst(400, 400, "Stand Heren", Arial(10)),
        H::Tekst(4150, 950, " 7 ", Arial(12, true, true)),
        H::Lijn(600, 1500, 13700, 1500, 6),
        H::Kader(600, 1500, 3800, 1800, 6, QColor(210, 210, 210)),
        H::Kader(3800, 1500, 4300, 1800, 1),
        H::Van(H::Soort::NieuwePagina),
        H::Van(H::Soort::EindeDocument),
    };
    EXPECT_EQ(vlak.Handelingen(), verwacht);
    // Of the seven steps, only the two text steps count here.
    EXPECT_EQ(vlak.Teksten().size(), 2u);

    OpnameTekenvlak punten(1);
    punten.ZetLettergrootte(14);
    punten.Schrijf("Titel");
    // With argument 1 the same rules give values twenty times smaller than in twips: 1.25 × 14 =
    // 17.5 for the line and 7 per character.
    EXPECT_EQ(punten.Y(), 17.5);
    EXPECT_EQ(punten.TekstBreedte("00"), 14);
}

TEST(Tekenvlak, OpnameTeltDePaginasZoalsDePrinterZeDrukt)
{
    const H tekst = H::Tekst(0, 0, "x", Letter{});
    const H pagina = H::Van(H::Soort::NieuwePagina);
    const H einde = H::Van(H::Soort::EindeDocument);
    const std::pair<std::vector<H>, int> gevallen[] = {
        {{einde}, 0},
        {{tekst, einde}, 1},
        {{tekst, pagina, einde}, 1},                  // no empty page after the last
        {{tekst, pagina, tekst, pagina, einde}, 2},
        {{pagina, tekst, einde}, 2},                  // a break before anything leaves an empty page
        {{tekst, pagina, pagina, tekst}, 3},
    };
    // Each case replays its steps on a fresh surface, with text steps as Schrijf calls.
    for (const auto& [handelingen, paginas] : gevallen) {
        OpnameTekenvlak vlak;
        for (const H& h : handelingen) {
            if (h.soort == H::Soort::Tekst)
                vlak.Schrijf(h.tekst);
            else if (h.soort == H::Soort::NieuwePagina)
                vlak.NieuwePagina();
            else
                vlak.EindeDocument();
        }
        EXPECT_EQ(vlak.AantalPaginas(), paginas) << ::testing::PrintToString(handelingen);
    }
}

TEST(Tekenvlak, GetallenKrijgenEenBlankVoorEnNa)
{
    // Non-negative numbers get a leading blank that a minus sign takes the place of, plus a
    // trailing blank. The decimal separator is a comma, 2.1f prints without float noise, and -0.0
    // prints as " 0 ". Cijfers gives the bare digits.
    const std::pair<QString, QString> gevallen[] = {
        {Tekenvlak::Getalvorm(12), " 12 "},
        {Tekenvlak::Getalvorm(0), " 0 "},
        {Tekenvlak::Getalvorm(-3), "-3 "},
        {Tekenvlak::Getalvorm(1234567), " 1234567 "},
        {Tekenvlak::Getalvorm(2.5f), " 2,5 "},
        {Tekenvlak::Getalvorm(2.1f), " 2,1 "},
        {Tekenvlak::Getalvorm(-0.0f), " 0 "},
        {Tekenvlak::Getalvorm(-0.5), "-0,5 "},
        {Tekenvlak::Getalvorm(12345.0), " 12345 "},
        {Tekenvlak::Cijfers(2.1f), "2,1"},
        {Tekenvlak::Cijfers(-17), "-17"},
    };
    for (const auto& [gekregen, verwacht] : gevallen)
        EXPECT_EQ(gekregen, verwacht);
}

TEST(Tekenvlak, PrinterSchrijftEenPdfInTwips)
{
    QTemporaryDir map;
    // Expected sizes in twips: 10 zeros × 0.556 em × 10 pt × 20 = 1112, and the line height is
    // 1.117 × 10 × 20 ≈ 223, so Y goes from 400 to about 623.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(map.filePath("lijst.pdf"));
    {
        PrinterTekenvlak vlak(printer);
        vlak.ZetLiggend(true);
        vlak.ZetLettergrootte(10);
        // Arial's digits are 0.556 em wide and its line 1.117 em high.
        EXPECT_NEAR(vlak.TekstBreedte("0000000000"), 1112, 25);
        EXPECT_NEAR(vlak.TekstHoogte(), 223, 12);
        // A face the system lacks falls back to Arial's metrics, not to a wider default face.
        EXPECT_NEAR(vlak.TekstBreedte("0000000000", Letter{"tahoma", 10}), 1112, 25);

        vlak.ZetX(400);
        vlak.ZetY(400);
        vlak.Schrijf("Pagina een");
        EXPECT_NEAR(vlak.Y(), 623, 12);
        vlak.ZetVullen(true);
        vlak.ZetVulKleur(QColor(210, 210, 210));
        vlak.Kader(600, 1000, 3800, 1300);
        vlak.NieuwePagina();
        vlak.Schrijf("Pagina twee");
        vlak.NieuwePagina();
        vlak.EindeDocument();
        EXPECT_TRUE(vlak.Gelukt());
    }
    QFile pdf(map.filePath("lijst.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString inhoud = QString::fromLatin1(pdf.readAll());
    EXPECT_TRUE(inhoud.startsWith("%PDF"));
    // Two page objects despite two NieuwePagina calls, because a break after the last page adds no
    // page.
    EXPECT_EQ(inhoud.count(QRegularExpression("/Type\\s*/Page(?!s)")), 2);
    const QRegularExpressionMatch vak = QRegularExpression("/MediaBox\\s*\\[\\s*0 0 ([\\d.]+) ([\\d.]+)").match(inhoud);
    ASSERT_TRUE(vak.hasMatch());
    // Landscape: the media box is wider than it is high.
    EXPECT_GT(vak.captured(1).toDouble(), vak.captured(2).toDouble());

    QPrinter leeg(QPrinter::HighResolution);
    leeg.setOutputFormat(QPrinter::PdfFormat);
    leeg.setOutputFileName(map.filePath("leeg.pdf"));
    // A document ended with nothing drawn leaves no file behind.
    PrinterTekenvlak(leeg).EindeDocument();
    EXPECT_FALSE(QFile::exists(map.filePath("leeg.pdf")));
}

TEST(Tekenvlak, SchermHoudtZijnTekeningInPunten)
{
    SchermTekenvlak vlak;
    vlak.ZetBreedte(300);
    vlak.ZetHoogte(150);
    EXPECT_EQ(vlak.Hoogte(), 150);
    // The widget is 4/3 pixel per point: 300 × 150 points become 400 × 200 pixels.
    EXPECT_EQ(vlak.size(), QSize(400, 200));

    vlak.ZetLettergrootte(10);
    EXPECT_NEAR(vlak.TekstBreedte("0000000000"), 55.6, 4);
    EXPECT_NEAR(vlak.TekstHoogte(), 11.2, 1.5);
    vlak.Schrijf("Hoogste games");
    EXPECT_EQ(vlak.Y(), vlak.TekstHoogte());
    vlak.ZetPenBreedte(2);
    vlak.Lijn(0, 120, 300, 120);
    ASSERT_EQ(vlak.Handelingen().size(), 2u);

    const QImage beeld = vlak.grab().toImage();
    EXPECT_TRUE(HeeftDonkerePixel(beeld, QRect(0, 0, 60, 16)));
    // The 2-point line at 120 points lands at pixel row 160, about 2.7 pixels thick.
    EXPECT_TRUE(HeeftDonkerePixel(beeld, QRect(200, 159, 1, 3)));
    // The band between the text and the line must stay blank.
    EXPECT_FALSE(HeeftDonkerePixel(beeld, QRect(0, 20, 400, 130)));

    vlak.ZetY(50);
    // Wissen drops the recorded steps and resets Y to 0.
    vlak.Wissen();
    EXPECT_EQ(vlak.Y(), 0);
    EXPECT_TRUE(vlak.Handelingen().empty());
    EXPECT_FALSE(HeeftDonkerePixel(vlak.grab().toImage(), QRect(0, 0, 400, 200)));
}

TEST(Tekenvlak, LijstvensterSchuifregel)
{
    struct Geval {
        double vlak, venster;
        Lijstvenster::Bereik verwacht;
    };
    // The cases fit the following rule. The maximum is the overflow plus 10, rounded half to even
    // and capped at 32767, the big step is about a fifth of it, and the small step is a tenth. For
    // example, 100 → 110, 22, 11. No overflow leaves the steps unset.
    const Geval gevallen[] = {
        {500, 400, {110, 22, 11, true}},
        {400, 400, {0, 0, 0, false}},
        {300, 400, {0, 0, 0, false}},
        {400.25, 400, {10, 2, 1, true}},
        {412.5, 400, {22, 4, 2, true}},   // 22.5 rounds to the even 22
        {413.5, 400, {24, 5, 2, true}},   // 23.5 to 24
        {415, 400, {25, 5, 2, true}},     // small step 2.5 to 2
        {425, 400, {35, 7, 4, true}},     // small step 3.5 to 4
        {40000, 0, {32767, 6553, 3277, true}},
    };
    for (const Geval& g : gevallen) {
        const Lijstvenster::Bereik b = Lijstvenster::BerekenBereik(g.vlak, g.venster);
        EXPECT_EQ(b.maximum, g.verwacht.maximum) << g.vlak;
        EXPECT_EQ(b.grotePas, g.verwacht.grotePas) << g.vlak;
        EXPECT_EQ(b.kleinePas, g.verwacht.kleinePas) << g.vlak;
        EXPECT_EQ(b.passenGezet, g.verwacht.passenGezet) << g.vlak;
    }

    QWidget venster;
    // 300 pixels × 3/4 = 225 points.
    venster.resize(400, 300);  // 225 points
    SchermTekenvlak vlak(&venster);
    QScrollBar balk(Qt::Vertical, &venster);
    Lijstvenster::Koppel(balk, vlak);
    vlak.ZetHoogte(400);
    Lijstvenster::PasAan(balk, vlak, venster);
    // 400 − 225 = 175 points of overflow, plus 10, gives 185, with 37 as the big step and 18.5
    // rounded to 18 as the small step.
    EXPECT_EQ(balk.maximum(), 185);
    EXPECT_EQ(balk.pageStep(), 37);
    EXPECT_EQ(balk.singleStep(), 18);
    balk.setValue(185);
    // 185 points × 4/3 ≈ 246.7, so the surface moves up 247 pixels.
    EXPECT_EQ(vlak.y(), -247);

    vlak.ZetHoogte(100);
    Lijstvenster::PasAan(balk, vlak, venster);
    EXPECT_EQ(balk.maximum(), 0);
    // The surface now fits, so the maximum drops to 0 while the old page step stays, since no
    // steps are set.
    EXPECT_EQ(balk.pageStep(), 37);
    EXPECT_EQ(vlak.y(), 0);
}
