#include <gtest/gtest.h>
#include <cstdint>

extern "C" int32_t IQUARN(int32_t, int32_t);

TEST(Iquarn, WrongVersionPairReturnsOne)
{
    EXPECT_EQ(IQUARN(8, 11), 1);
    EXPECT_EQ(IQUARN(7, 12), 1);
}
