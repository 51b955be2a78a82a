#include "run/iquarn.h"

#include <gtest/gtest.h>

TEST(Iquarn, WrongVersionPairReturnsOne)
{
    EXPECT_EQ(IQUARN(8, 11), 1);
    EXPECT_EQ(IQUARN(7, 12), 1);
    EXPECT_EQ(IQUARN(12, 8), 1);
}
