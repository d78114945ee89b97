/*
 * Tests CSV reading in its stages. Decoderen turns bytes into text as UTF-8 or Windows-1252.
 * Splitsen cuts text into records of fields, each with the physical line it starts on. Lezen does
 * both, from bytes or from a path. Problems come back as a Dutch message in fout rather than as a
 * failure, so each test compares records, line numbers and exact message texts.
 */
#include "platform/CsvLezer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CsvLezer, VeldenEnRegels)
{
    struct Geval {
        const char* invoer;
        QList<QStringList> velden;
        QList<int> regels;
    };
    const Geval gevallen[] = {
        {"a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}, {1, 2}},
        {"a,,\r\n,b", {{"a", "", ""}, {"", "b"}}, {1, 2}},
        {"\"x, y\",\"zei \"\"hoi\"\"\",z", {{"x, y", "zei \"hoi\"", "z"}}, {1}},
        {"\"twee\nregels\",b\nvolgende", {{"twee\nregels", "b"}, {"volgende"}}, {1, 3}},
        {"a\n\n  \nb\r\rc", {{"a"}, {"b"}, {"c"}}, {1, 4, 6}},
        {"ab\"c,\"d\"e", {{"ab\"c", "de"}}, {1}},
        {"\"a\r\nb\rc\",d\r\ne", {{"a\r\nb\rc", "d"}, {"e"}}, {1, 4}},
    };
    for (const Geval& geval : gevallen) {
        const CsvLezer::Bestand bestand = CsvLezer::Lezen(QByteArray(geval.invoer));
        EXPECT_TRUE(bestand.fout.isEmpty()) << geval.invoer;
        ASSERT_EQ(bestand.records.size(), geval.velden.size()) << geval.invoer;
        for (qsizetype i = 0; i < bestand.records.size(); ++i) {
            EXPECT_EQ(bestand.records[i].velden, geval.velden[i]) << geval.invoer;
            EXPECT_EQ(bestand.records[i].regel, geval.regels[i]) << geval.invoer;
        }
    }
}

TEST(CsvLezer, ZonderAanhalingstekensTeltElkeKomma)
{
    const CsvLezer::Bestand bestand = CsvLezer::Splitsen("\"a,b\",c\r\n\r\n\"d\n", false);
    EXPECT_TRUE(bestand.fout.isEmpty());
    ASSERT_EQ(bestand.records.size(), 2);
    EXPECT_EQ(bestand.records[0].velden, QStringList({"\"a", "b\"", "c"}));
    EXPECT_EQ(bestand.records[1].velden, QStringList({"\"d"}));
    EXPECT_EQ(bestand.records[1].regel, 3);
}

TEST(CsvLezer, TekenCoderingUtf8OfWindows1252)
{
    // This is the decoder's message for otherwise valid UTF-8 that holds a stray byte; %1 is the
    // line number.
    const QString fout = "Regel %1 bevat tekens die geen UTF-8 zijn, terwijl de rest van het bestand UTF-8 is. "
                         "Sla het bestand op als UTF-8 en probeer het opnieuw.";
    const struct {
        QByteArray bytes;
        QString tekst;
        QString fout;
    } gevallen[] = {
        {"\xEF\xBB\xBFM\xC3\xBCller", QString::fromUtf8("Müller"), ""},
        {"M\xFCller \x80", QString::fromUtf8("Müller €"), ""},
        // Overlong forms and surrogates are no UTF-8 characters: the file is Windows-1252.
        {"\xC0\xAF\xED\xA0\x80", QString::fromUtf8("\u00C0\u00AF\u00ED\u00A0\u20AC"), ""},
        // Valid UTF-8 and a stray byte: the stray byte's line is named, counting CR LF, LF and CR.
        {"Zo\xC3\xAB\r\nb\rc\n\xEB" "d\n\xFF", "", fout.arg(4)},
        {"\xF0\x9F\x8E\xB3 \xE9", "", fout.arg(1)},
    };
    for (const auto& geval : gevallen) {
        const CsvLezer::Tekst tekst = CsvLezer::Decoderen(geval.bytes);
        EXPECT_EQ(tekst.tekst, geval.tekst) << geval.bytes.toHex().toStdString();
        EXPECT_EQ(tekst.fout, geval.fout) << geval.bytes.toHex().toStdString();
    }
}

TEST(CsvLezer, EindeBestandTekenNaDeLaatsteRegel)
{
    // A trailing 0x1A byte is dropped whether or not a line break comes before it. The same byte
    // inside the text makes the whole file count as not text.
    const CsvLezer::Bestand bestand = CsvLezer::Lezen(QByteArray("a,b\r\nc,d\r\n\x1A"));
    EXPECT_TRUE(bestand.fout.isEmpty());
    ASSERT_EQ(bestand.records.size(), 2);
    EXPECT_EQ(bestand.records[1].velden, QStringList({"c", "d"}));
    EXPECT_EQ(CsvLezer::Lezen(QByteArray("a,b\x1A")).records.at(0).velden, QStringList({"a", "b"}));
    EXPECT_EQ(CsvLezer::Lezen(QByteArray("a\x1A,b\r\n")).fout, "Het bestand is geen tekstbestand.");
}

// However many commas a line holds, a record keeps the fields asked for.
TEST(CsvLezer, HoogstensHetGevraagdeAantalVelden)
{
    // 100000 commas make a line far longer than three fields. With quote handling on and off, the
    // third argument caps the first record at three fields, and the line after it is still read.
    const QString kommas(100000, ',');
    for (const bool metAanhalingstekens : {true, false}) {
        const CsvLezer::Bestand bestand = CsvLezer::Splitsen("a,\"b\"" + kommas + "\nc", metAanhalingstekens, 3);
        ASSERT_EQ(bestand.records.size(), 2);
        EXPECT_EQ(bestand.records[0].velden.size(), 3);
        EXPECT_EQ(bestand.records[0].velden[0], "a");
        EXPECT_EQ(bestand.records[1].velden, QStringList({"c"}));
    }
    // EersteRegel skips the whitespace-only and empty lines but keeps the leading space of the
    // first line with content.
    EXPECT_EQ(CsvLezer::EersteRegel(" \r\n\r\n a,b\r\nc"), " a,b");
    // Citaat cuts a text longer than 40 characters to its first 40 plus an ellipsis. 45 nines
    // become 40 nines and three dots; exactly 40 stay whole.
    EXPECT_EQ(CsvLezer::Citaat(QString(45, '9')), QString(40, '9') + "...");
    EXPECT_EQ(CsvLezer::Citaat(QString(40, '9')), QString(40, '9'));
}

TEST(CsvLezer, TeGrootBestandWordtNietGelezen)
{
    QTemporaryDir map;
    QFile bestand(map.filePath("groot.csv"));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // One byte over MaximumGrootte gives the size message. At exactly that size the size check
    // passes and the content is judged instead.
    ASSERT_TRUE(bestand.resize(CsvLezer::MaximumGrootte + 1));
    bestand.close();
    EXPECT_EQ(CsvLezer::TekstLezen(bestand.fileName()).fout, "Het bestand is groter dan 50 MB en wordt niet ingelezen.");
    ASSERT_TRUE(bestand.resize(CsvLezer::MaximumGrootte));
    EXPECT_EQ(CsvLezer::TekstLezen(bestand.fileName()).fout, "Het bestand is geen tekstbestand.");
}

TEST(CsvLezer, Fouten)
{
    EXPECT_EQ(CsvLezer::Lezen(QByteArray("a,b\n\"open,c\n")).fout, "Regel 2: een aanhalingsteken wordt niet gesloten.");
    // The explicit length 6 keeps the zero bytes, which a plain C string would cut off.
    EXPECT_EQ(CsvLezer::Lezen(QByteArray("PK\x03\x04\0\0", 6)).fout, "Het bestand is geen tekstbestand.");
    QTemporaryDir map;
    const QString pad = map.filePath("weg.csv");
    // A file in a fresh temporary directory does not exist, and the message repeats the full path.
    EXPECT_EQ(CsvLezer::Lezen(pad).fout, "Het bestand " + pad + " kan niet worden geopend.");
}
