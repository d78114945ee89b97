/*
 * Tests how the lane schedule's date and time cells are turned into a stored value and back, how
 * typed times are normalised, and how a team number is read from a lane cell. DatumCoderen turns a
 * date cell and a time cell into a QVariant, and DatumTonen turns that value back into the two
 * cells. A typed 00:00 is stored as 00:00:01, so it can be told apart from a date that has no
 * time, which is stored at midnight.
 */
#include "schedule/Baanschema.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace Baanschema;

TEST(Baanschema, DatumCoderingHeenEnTerug)
{
    struct Geval {
        QString datumCel;
        QString tijdCel;
        QVariant opgeslagen;
        QString terugTijd;
    };
    // Cases: a typed midnight is stored as the 00:00:01 marker. An empty or out-of-range time is
    // stored as plain midnight and shows no time. An empty date, or one that does not exist such
    // as 31-02, is stored as Null and shows two empty cells.
    const QDate dag(2012, 9, 15);
    const Geval gevallen[] = {
        {"15-09-2012", "19:30", QDateTime(dag, QTime(19, 30)), "19:30"},
        {"15-09-2012", "00:00", QDateTime(dag, QTime(0, 0, 1)), "00:00"},
        {"15-09-2012", "", QDateTime(dag, QTime(0, 0)), ""},
        {"15-09-2012", "25:00", QDateTime(dag, QTime(0, 0)), ""},  // an invalid time left in the cell
        {"", "19:30", QVariant(), ""},
        {"31-02-2012", "19:30", QVariant(), ""},
    };
    for (const Geval& g : gevallen) {
        const QVariant datum = DatumCoderen(g.datumCel, g.tijdCel);
        // The null check is made apart from the date check: both a Null value and an invalid date
        // give an invalid QDateTime, so comparing only the dates would not tell them apart.
        EXPECT_EQ(datum.isNull(), g.opgeslagen.isNull()) << g.datumCel.toStdString() << ' ' << g.tijdCel.toStdString();
        EXPECT_EQ(datum.toDateTime(), g.opgeslagen.toDateTime()) << g.tijdCel.toStdString();
        const DatumCellen terug = DatumTonen(datum);
        EXPECT_EQ(terug.datum, g.opgeslagen.isNull() ? "" : g.datumCel);
        EXPECT_EQ(terug.tijd, g.terugTijd) << g.tijdCel.toStdString();
    }
    // Only 00:00:01 is the midnight marker; other times in the first minute have no time.
    EXPECT_EQ(DatumTonen(QDateTime(dag, QTime(0, 0, 30))).tijd, "");
    // Seconds after a real time are dropped when it is shown: 18:30:01 shows as 18:30.
    EXPECT_EQ(DatumTonen(QDateTime(dag, QTime(18, 30, 1))).tijd, "18:30");
}

TEST(Baanschema, GetypteTijden)
{
    // One-digit hours or minutes are padded to two, as in 7:5 giving 07:05. An hour above 23, a
    // minute above 59, a missing part, a missing colon or an empty string gives nullopt.
    const std::pair<QString, std::optional<QString>> gevallen[] = {
        {"7:5", "07:05"}, {"19:30", "19:30"}, {"0:0", "00:00"},   {"23:59", "23:59"},     {"25:00", std::nullopt},
        {"19:60", std::nullopt}, {"123:45", std::nullopt}, {"19:", std::nullopt}, {":30", std::nullopt},
        {"1930", std::nullopt},  {"", std::nullopt},
    };
    for (const auto& [getypt, verwacht] : gevallen)
        EXPECT_EQ(TijdNormaliseren(getypt), verwacht) << getypt.toStdString();
}

TEST(Baanschema, TeamUitDeBaancelEnDeOpgeslagenBaanwaarde)
{
    // The team number comes from the first four characters, which must all be digits: "12 D" and
    // "-012 x" fail, and "0099 " with no name still gives 99.
    EXPECT_EQ(TeamVanCel("0012 De Ballen"), 12);
    EXPECT_EQ(TeamVanCel("0099 "), 99);
    EXPECT_EQ(TeamVanCel(""), std::nullopt);
    EXPECT_EQ(TeamVanCel("12 D"), std::nullopt);
    EXPECT_EQ(TeamVanCel("-012 x"), std::nullopt);
    // Team 0 is no team on a lane: its cell is an empty lane, stored as one.
    EXPECT_EQ(TeamVanCel("0000 Team Nul"), std::nullopt);

    // A valid team becomes an int, and any cell without one (empty, short number or team 0)
    // becomes an empty string.
    EXPECT_EQ(BaanWaarde("0012 De Ballen"), QVariant(12));
    EXPECT_EQ(BaanWaarde(""), QVariant(QString("")));
    EXPECT_EQ(BaanWaarde("12 De Ballen"), QVariant(QString("")));
    EXPECT_EQ(BaanWaarde("0000 Team Nul"), QVariant(QString("")));

    // Cijfers accepts only a string made up entirely of digits, so a trailing space or an exponent
    // gives nullopt.
    EXPECT_EQ(Cijfers("007"), 7);
    EXPECT_EQ(Cijfers("7 "), std::nullopt);
    EXPECT_EQ(Cijfers("1e3"), std::nullopt);
}
