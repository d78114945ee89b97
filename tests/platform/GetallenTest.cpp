#include "platform/Getallen.h"
#include "platform/TekstBestand.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

TEST(Getallen, IsGetal)
{
    const std::pair<const char*, bool> gevallen[] = {
        {"12", true},    {" 12 ", true},  {"-3", true},     {"2,5", true},    {",5", true},  {"+7", true},
        {"", false},     {" ", false},    {"2.5", false},   {"1.000", false}, {"1e5", false}, {"2,5,1", false},
        {"12a", false},  {"-", false},    {",", false},     {"1 2", false},
    };
    for (const auto& [tekst, verwacht] : gevallen)
        EXPECT_EQ(Getallen::IsGetal(tekst), verwacht) << tekst;
    EXPECT_DOUBLE_EQ(Getallen::TekstNaarGetal("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(Getallen::TekstNaarGetal("-,5"), -0.5);
    EXPECT_DOUBLE_EQ(Getallen::TekstNaarGetal("abc"), 0.0);
}

TEST(Getallen, AfrondenEnDelen)
{
    const std::pair<double, int> gevallen[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {2.6, 3}, {0.5, 0}, {1.5, 2}};
    for (const auto& [waarde, verwacht] : gevallen)
        EXPECT_EQ(Getallen::AfrondenNaarInt(waarde), verwacht) << waarde;
    EXPECT_EQ(Getallen::Floor(-0.5), -1);
    EXPECT_EQ(Getallen::Floor(2.99), 2);
    EXPECT_EQ(Getallen::DelenZonderRest(7, 2), 3);
    EXPECT_EQ(Getallen::DelenZonderRest(-7, 2), -3);
}

// Stored settings and typed values can hold any number text; what does not fit in an int
// ends at the nearest end of its range instead of being converted unchecked.
TEST(Getallen, BuitenHetIntBereik)
{
    constexpr int hoogste = std::numeric_limits<int>::max();
    constexpr int laagste = std::numeric_limits<int>::min();
    const std::pair<double, int> gevallen[] = {
        {4.4e66, hoogste}, {-4.4e66, laagste}, {2147483647.4, hoogste}, {2147483648.0, hoogste},
        {-2147483648.6, laagste}, {std::numeric_limits<double>::infinity(), hoogste},
        {-std::numeric_limits<double>::infinity(), laagste}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [waarde, verwacht] : gevallen) {
        EXPECT_EQ(Getallen::AfrondenNaarInt(waarde), verwacht) << waarde;
        EXPECT_EQ(Getallen::Floor(waarde), verwacht) << waarde;
    }
    EXPECT_EQ(Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(QString(70, '9'))), hoogste);
    EXPECT_EQ(Getallen::DelenZonderRest(laagste, -1), hoogste);
}

TEST(Getallen, Teksten)
{
    EXPECT_EQ(Getallen::SingleTekst(2.1f), "2,1");
    EXPECT_EQ(Getallen::SingleTekst(2.5f), "2,5");
    EXPECT_EQ(Getallen::SingleTekst(0.1f + 0.2f), "0,3");
    EXPECT_EQ(Getallen::SingleTekst(1234.5f), "1234,5");
    EXPECT_EQ(Getallen::SingleTekst(3.0f), "3");
    EXPECT_EQ(Getallen::TweeDecimalen(2000.0 / 12), "166,67");
    EXPECT_EQ(Getallen::TweeDecimalen(0.5), "0,50");
    EXPECT_EQ(Getallen::TweeDecimalen(12345.678), "12345,68");
    EXPECT_EQ(Getallen::Decimaalteken(), QChar(','));
    EXPECT_EQ(Getallen::MetNullen(7, 3), "007");
    EXPECT_EQ(Getallen::MetNullen(54321, 5), "54321");
}

TEST(TekstBestand, Windows1252HeenEnTerug)
{
    const QString tekst = QString::fromUtf8("Café € „x” – Œ ÿ");
    const QByteArray bytes = TekstBestand::NaarWindows1252(tekst);
    EXPECT_EQ(bytes, QByteArray("Caf\xE9 \x80 \x84x\x94 \x96 \x8C \xFF"));
    EXPECT_EQ(TekstBestand::VanWindows1252(bytes), tekst);
    EXPECT_EQ(TekstBestand::NaarWindows1252(QString::fromUtf8("日")), "?");
}

TEST(TekstBestand, SchrijvenVervangtHetBestandInEenKeer)
{
    QTemporaryDir map;
    const QString pad = map.filePath("lijst.txt");
    EXPECT_EQ(TekstBestand::Schrijven(pad, QString::fromUtf8("één\r\ntwee")), "");
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(bestand.readAll(), QByteArray("\xE9\xE9n\r\ntwee"));
    EXPECT_NE(TekstBestand::Schrijven(map.filePath("bestaat/niet.txt"), "x"), "");
}
