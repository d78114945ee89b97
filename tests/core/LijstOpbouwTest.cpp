#include "core/LijstOpbouw.h"

#include <gtest/gtest.h>

TEST(LijstOpbouwTest, EenOpbouwTegelijkEnVrijNaAfloop)
{
    EXPECT_FALSE(LijstOpbouw::Bezig());
    {
        LijstOpbouw eerste;
        EXPECT_TRUE(eerste.Genomen());
        EXPECT_TRUE(LijstOpbouw::Bezig());
        {
            LijstOpbouw tweede;
            EXPECT_FALSE(tweede.Genomen());
        }
        // The refused second build does not free the first one's guard.
        EXPECT_TRUE(LijstOpbouw::Bezig());
    }
    EXPECT_FALSE(LijstOpbouw::Bezig());
    LijstOpbouw daarna;
    EXPECT_TRUE(daarna.Genomen());
}
