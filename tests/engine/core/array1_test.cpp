#include "core/array1.h"
#include "core/layers.h"

#include <gtest/gtest.h>

using namespace quarn::engine;

TEST(Array1, IndexesFromOneAndRefusesOutside)
{
    Array1<int, 3> a;
    a(1) = 10;
    a(3) = 30;
    EXPECT_EQ(a.data()[0], 10);
    EXPECT_EQ(a.data()[2], 30);
    EXPECT_THROW(a(0), StorageError);
    EXPECT_THROW(a(4), StorageError);
}

TEST(Layers, StartsZeroWithBlankMarks)
{
    Layers l;
    EXPECT_EQ(l.XBOT(50), 0.0f);
    EXPECT_EQ(l.GAMMA.bot(2), 0.0f);
    EXPECT_EQ(l.ESTMARK(7)[11], "     ");
}
