#include "platform/CsvLezer.h"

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
    EXPECT_EQ(CsvLezer::Decoderen("\xEF\xBB\xBFM\xC3\xBCller"), QString::fromUtf8("Müller"));
    EXPECT_EQ(CsvLezer::Decoderen("M\xFCller \x80"), QString::fromUtf8("Müller €"));
}

TEST(CsvLezer, Fouten)
{
    EXPECT_EQ(CsvLezer::Lezen(QByteArray("a,b\n\"open,c\n")).fout, "Regel 2: een aanhalingsteken wordt niet gesloten.");
    EXPECT_EQ(CsvLezer::Lezen(QByteArray("PK\x03\x04\0\0", 6)).fout, "Het bestand is geen tekstbestand.");
    QTemporaryDir map;
    const QString pad = map.filePath("weg.csv");
    EXPECT_EQ(CsvLezer::Lezen(pad).fout, "Het bestand " + pad + " kan niet worden geopend.");
}
