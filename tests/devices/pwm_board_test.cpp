/*
 * Checks PwmBoard's memory per port: a later Set on a port replaces its earlier setting, other
 * ports keep theirs, and a port never set yields an empty result.
 */
#include "board.h"

#include <gtest/gtest.h>

TEST(PwmBoard, EachPortKeepsTheLastSettingItWasGiven) {
    simboard::PwmBoard board;
    board.Set(3, {1, 1000, 50});
    board.Set(5, {0, 20000, 10});
    board.Set(3, {0, 500, 75});

    auto port3 = board.Setting(3);
    ASSERT_TRUE(port3);
    EXPECT_EQ(port3->enable, 0);
    EXPECT_EQ(port3->frequency, 500);
    EXPECT_EQ(port3->duty, 75);
    auto port5 = board.Setting(5);
    ASSERT_TRUE(port5);
    EXPECT_EQ(port5->frequency, 20000);
    EXPECT_FALSE(board.Setting(7));
}
