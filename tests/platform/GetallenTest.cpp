/*
 * Tests number parsing and formatting in Getallen, and the Windows-1252 conversion and writing in
 * TekstBestand. Parsing accepts only the default locale's decimal separator. Rounding and flooring
 * clamp to the int range. Texts follow the QLocale default in force at each call, so tests that
 * change it put back the Dutch default that main sets.
 */
#include "platform/Getallen.h"
#include "platform/TekstBestand.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Getallen, IsGetal)
{
    // Under the Dutch default only the comma separates decimals. So 2.5, 1.000 and exponents are
    // rejected, while a bare leading comma as in ,5 is accepted.
    const std::pair<const char*, bool> gevallen[] = {
        {"12", true},    {" 12 ", true},  {"-3", true},     {"2,5", true},    {",5", true},  {"+7", true},
        {"", false},     {" ", false},    {"2.5", false},   {"1.000", false}, {"1e5", false}, {"2,5,1", false},
        {"12a", false},  {"-", false},    {",", false},     {"1 2", false},
    };
    for (const auto& [tekst, verwacht] : gevallen)
        EXPECT_EQ(Getallen::IsGetal(tekst), verwacht) << tekst;
    EXPECT_DOUBLE_EQ(Getallen::TekstNaarGetal("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(Getallen::TekstNaarGetal("-,5"), -0.5);
    // Text that is not a number gives 0 rather than an error.
    EXPECT_DOUBLE_EQ(Getallen::TekstNaarGetal("abc"), 0.0);
}

// Whole numbers are read without the locale, numbers with a separator through it.
TEST(Getallen, TekstNaarGetal)
{
    // Whole numbers beyond 2^53 land on the nearest double: 9007199254740993 reads as
    // 9007199254740992, and twenty nines read as 1e20. Misplaced or doubled signs give 0.
    const std::pair<const char*, double> gevallen[] = {
        {"187", 187},          {" -12 ", -12},        {"+7", 7},         {"\t300\n", 300},  {"007", 7},
        {"2,5", 2.5},          {"+,5", 0.5},          {" -2,25 ", -2.25}, {"2,", 2},           {"1234567890123", 1234567890123.0},
        {"9007199254740993", 9007199254740992.0},    {"99999999999999999999", 1e20},        {"+-1", 0},
        {"1-", 0},             {"2.5", 0},            {"", 0},            {"B150", 0},
    };
    for (const auto& [tekst, verwacht] : gevallen)
        EXPECT_DOUBLE_EQ(Getallen::TekstNaarGetal(tekst), verwacht) << tekst;
    // -0 keeps its sign bit, unlike plain 0.
    EXPECT_TRUE(std::signbit(Getallen::TekstNaarGetal("-0")));
    EXPECT_FALSE(std::signbit(Getallen::TekstNaarGetal("0")));
}

// The texts follow the user's locale also when it changes while the program runs.
TEST(Getallen, TekstenVolgenDeTaal)
{
    // A default-constructed QLocale copies the default in force now, the Dutch one from main, so
    // it can be restored at the end for the tests that follow.
    const QLocale nederlands;
    EXPECT_EQ(Getallen::SingleTekst(1234.5f), "1234,5");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Getallen::SingleTekst(1234.5f), "1234.5");
    EXPECT_EQ(Getallen::TweeDecimalen(2.5), "2.50");
    EXPECT_TRUE(Getallen::IsGetal("2.5"));
    EXPECT_DOUBLE_EQ(Getallen::TekstNaarGetal("2.5"), 2.5);
    QLocale::setDefault(nederlands);
    EXPECT_EQ(Getallen::SingleTekst(1234.5f), "1234,5");
    EXPECT_FALSE(Getallen::IsGetal("2.5"));
}

TEST(Getallen, AfrondenEnDelen)
{
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and 0.5 gives 0.
    const std::pair<double, int> gevallen[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {2.6, 3}, {0.5, 0}, {1.5, 2}};
    for (const auto& [waarde, verwacht] : gevallen)
        EXPECT_EQ(Getallen::AfrondenNaarInt(waarde), verwacht) << waarde;
    // Floor goes down, not toward zero, so -0.5 gives -1. DelenZonderRest truncates toward zero,
    // so -7 / 2 gives -3.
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
    // Every value past either end clamps to that end, for rounding and flooring alike.
    // 2147483647.4 comes down to the maximum and 2147483648.0 is clamped to it. Infinities go to
    // the nearest end and NaN gives 0.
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
    // Dividing the int minimum by -1 does not fit in an int; here it clamps to the maximum.
    EXPECT_EQ(Getallen::DelenZonderRest(laagste, -1), hoogste);
}

TEST(Getallen, Teksten)
{
    EXPECT_EQ(Getallen::SingleTekst(2.1f), "2,1");
    EXPECT_EQ(Getallen::SingleTekst(2.5f), "2,5");
    // SingleTekst keeps seven significant digits, as the 'g', 7 comparison in the next test shows.
    // So the float sum 0.1f + 0.2f prints as 0,3, and 3.0f prints without decimals.
    EXPECT_EQ(Getallen::SingleTekst(0.1f + 0.2f), "0,3");
    EXPECT_EQ(Getallen::SingleTekst(1234.5f), "1234,5");
    EXPECT_EQ(Getallen::SingleTekst(3.0f), "3");
    // 2000 / 12 is 166.666..., which rounds to two decimals as 166,67.
    EXPECT_EQ(Getallen::TweeDecimalen(2000.0 / 12), "166,67");
    EXPECT_EQ(Getallen::TweeDecimalen(0.5), "0,50");
    EXPECT_EQ(Getallen::TweeDecimalen(12345.678), "12345,68");
    EXPECT_EQ(Getallen::Decimaalteken(), QChar(','));
    EXPECT_EQ(Getallen::MetNullen(7, 3), "007");
    EXPECT_EQ(Getallen::MetNullen(54321, 5), "54321");
}

// Whole numbers take a way of their own: their texts must stay the locale's, also where the
// locale writes other digits or another minus.
TEST(Getallen, SingleTekstAlsDeTaal)
{
    const QLocale nederlands;
    const float waarden[] = {0.0f, -0.0f, 1.0f, -1.0f, 7.0f, 150.0f, 1023.0f, 1024.0f, -1024.0f, 9999999.0f,
                             -9999999.0f, 1e7f, -1e7f, 12345678.0f, 3e9f, -3e9f, 1e30f, 0.5f, -0.5f, 2.25f,
                             1234.5f, 1e-8f, std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    // The four locales differ in separators, and for Arabic in Egypt in digits too. Each float
    // must print exactly as that locale's own 'g' format with seven digits and no group
    // separators, including -0, infinity and NaN.
    for (const QLocale& taal : {QLocale(QLocale::Dutch, QLocale::Netherlands), QLocale::c(),
                                QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(taal);
        QLocale zonderGroepen = taal;
        zonderGroepen.setNumberOptions(QLocale::OmitGroupSeparator);
        for (const float waarde : waarden)
            EXPECT_EQ(Getallen::SingleTekst(waarde), zonderGroepen.toString(double(waarde), 'g', 7))
                << taal.name().toStdString() << " " << waarde;
    }
    QLocale::setDefault(nederlands);
    EXPECT_EQ(Getallen::SingleTekst(-0.0f), QLocale().toString(-0.0, 'g', 7));
    EXPECT_EQ(Getallen::Tekst(1023), "1023");
    EXPECT_EQ(Getallen::Tekst(-5), "-5");
}

TEST(TekstBestand, Windows1252HeenEnTerug)
{
    // The text holds characters that Windows-1252 stores in 0x80 to 0x9F, whose bytes differ from
    // their Unicode values, and it must survive the round trip. A character outside the code page
    // becomes a question mark.
    const QString tekst = QString::fromUtf8("Café € „x” – Œ ÿ");
    const QByteArray bytes = TekstBestand::NaarWindows1252(tekst);
    EXPECT_EQ(bytes, QByteArray("Caf\xE9 \x80 \x84x\x94 \x96 \x8C \xFF"));
    EXPECT_EQ(TekstBestand::VanWindows1252(bytes), tekst);
    EXPECT_EQ(TekstBestand::NaarWindows1252(QString::fromUtf8("日")), "?");
    // Long plain texts go by blocks: one other character anywhere among them, at a block's edges too.
    for (const int plaats : {0, 31, 32, 33, 63, 64, 95, 99}) {
        // The positions sit on both sides of multiples of 32 and at both ends, so a character at
        // any block edge is caught.
        QString lang(100, u'a');
        lang[plaats] = QChar(0x20AC);
        QByteArray verwacht(100, 'a');
        verwacht[plaats] = '\x80';
        EXPECT_EQ(TekstBestand::NaarWindows1252(lang), verwacht) << plaats;
    }
}

TEST(TekstBestand, Windows1252VanElkeUtf16Eenheid)
{
    // Every UTF-16 unit in one text: each becomes one byte, its own below 0x80 and from 0xA0 to
    // 0xFF (control characters included), the byte VanWindows1252 reads back as it for the 27
    // others of Windows-1252, "?" for the rest (the two halves of a pair each).
    QString tekst(0x10000, Qt::Uninitialized);
    for (int eenheid = 0; eenheid < 0x10000; ++eenheid)
        tekst[eenheid] = QChar(char16_t(eenheid));
    // Maps each character that a byte from 0x80 to 0x9F decodes to, where it differs from the
    // byte, back to that byte. The 27 entries form the reverse table the output is checked
    // against.
    QHash<char16_t, char> bovenste;
    for (int byte = 0x80; byte < 0xA0; ++byte) {
        const QString teken = TekstBestand::VanWindows1252(QByteArray(1, char(byte)));
        if (teken.at(0).unicode() != byte)
            bovenste.insert(teken.at(0).unicode(), char(byte));
    }
    ASSERT_EQ(bovenste.size(), 27);
    const QByteArray bytes = TekstBestand::NaarWindows1252(tekst);
    // One byte per UTF-16 unit, so the two halves of a surrogate pair each become their own
    // question mark.
    ASSERT_EQ(bytes.size(), tekst.size());
    int fout = 0;
    // Reporting stops after ten mismatches, so a broken conversion cannot flood the output with up
    // to 65536 failures.
    for (int eenheid = 0; eenheid < 0x10000 && fout < 10; ++eenheid) {
        const char verwacht = eenheid < 0x80 || (eenheid >= 0xA0 && eenheid <= 0xFF) ? char(eenheid)
                                                                                     : bovenste.value(eenheid, '?');
        if (bytes[eenheid] != verwacht) {
            ADD_FAILURE() << "U+" << QString::number(eenheid, 16).toStdString() << ": "
                          << int(static_cast<unsigned char>(bytes[eenheid])) << " instead of "
                          << int(static_cast<unsigned char>(verwacht));
            ++fout;
        }
    }
    EXPECT_EQ(TekstBestand::NaarWindows1252(QString()), QByteArray());
    EXPECT_EQ(TekstBestand::NaarWindows1252(QString::fromUtf8("a\r\n\tb")), QByteArray("a\r\n\tb"));
}

TEST(TekstBestand, SchrijvenVervangtHetBestandInEenKeer)
{
    QTemporaryDir map;
    const QString pad = map.filePath("lijst.txt");
    // Schrijven returns an empty string on success and a message otherwise. The text is stored as
    // Windows-1252, one byte per é, with CR LF kept as written.
    EXPECT_EQ(TekstBestand::Schrijven(pad, QString::fromUtf8("één\r\ntwee")), "");
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(bestand.readAll(), QByteArray("\xE9\xE9n\r\ntwee"));
    // A path whose directory does not exist must fail with a non-empty message.
    EXPECT_NE(TekstBestand::Schrijven(map.filePath("bestaat/niet.txt"), "x"), "");
}
