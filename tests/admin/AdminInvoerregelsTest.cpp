/*
 * Checks the input rules as plain functions, with no screen: key filters, number and date
 * normalising, and finding the first free number.
 */
#include "admin/Invoerregels.h"

#include <gtest/gtest.h>

using namespace Invoerregels;

TEST(AdminInvoerregelsTest, Toetsregels)
{
    struct Geval {
        const char* regel;
        int uit;
        int verwacht;
    };
    // Each rule runs once, as the array is built. A returned character means the key is taken,
    // possibly changed, as '.' becomes ','; 0 means it is refused; 8 stands for backspace.
    const Geval gevallen[] = {
        {"cijfer", Cijfers('5', "1234", 5), '5'},
        {"cijfer vol", Cijfers('5', "12345", 5), 0},
        {"backspace vol", Cijfers(8, "12345", 5), 8},
        {"letter", Cijfers('a', "", 0), 0},
        {"cijfer zonder grens", Cijfers('1', "123456789012", 0), '1'},
        {"punt wordt komma", Punten('.', "2"), ','},
        {"tweede scheiding", Punten(',', "2,5"), 0},
        {"min in punten", Punten('-', ""), 0},
        {"procent vol", Cijfers('1', "100", 3), 0},
        {"procent met alles geselecteerd", Cijfers('1', "", 3), '1'},
        {"min eenmaal", Compensatie('-', "-1"), 0},
        {"vijfde teken", Compensatie('1', "-100"), 0},
        {"vijfde backspace", Compensatie(8, "-100"), 8},
        {"m", Geslacht('m'), 'M'},
        {"hoofdletter V", Geslacht('V'), 'V'},
        {"hoofdletter M", Geslacht('M'), 'M'},
        {"w", Geslacht('w'), 0},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(g.uit, g.verwacht) << g.regel;
}

TEST(AdminInvoerregelsTest, NormaliserenDatumEnVrijNummer)
{
    EXPECT_EQ(Normaliseren("007"), "7");
    EXPECT_EQ(Normaliseren("2,50"), "2,5");
    EXPECT_EQ(Normaliseren("abc"), "abc");
    // A time alone is given the date 30-12-1899.
    EXPECT_EQ(DatumOfTijd("19:30"), QDateTime(QDate(1899, 12, 30), QTime(19, 30)));
    EXPECT_EQ(DatumOfTijd("7-3-2012"), QDateTime(QDate(2012, 3, 7), QTime(0, 0)));
    EXPECT_FALSE(DatumOfTijd("25:00"));
    EXPECT_FALSE(DatumOfTijd("half acht"));
    // A full range up to the limit gives 0, as {1, 2, 3} with limit 3 shows; an empty list gives
    // 1.
    EXPECT_EQ(EersteVrijNummer({}, 999), 1);
    EXPECT_EQ(EersteVrijNummer({1, 2, 3, 5}, 999), 4);
    EXPECT_EQ(EersteVrijNummer({1, 2, 3}, 3), 0);
}
