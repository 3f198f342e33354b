#include <gtest/gtest.h>

#include <vector>

#include "PowerUpFixture.h"

namespace {

using SpeedCurveTest = PowerUpTest;

// Haste and snail both last 6 s at level 0; their factors ease over the first and the last second.
TEST_F(SpeedCurveTest, HasteAndSnailEaseInAndOutOverOneSecond) {
    struct Row {
        float moved;  // seconds of movement since both were picked up
        float haste, snail;
    };
    const std::vector<Row> table = {
        {0.0f, 1.0f, 1.0f}, {0.25f, 1.125f, 0.875f}, {0.5f, 1.25f, 0.75f}, {1.0f, 1.5f, 0.5f},
        {3.0f, 1.5f, 0.5f}, {5.0f, 1.5f, 0.5f},      {5.5f, 1.25f, 0.75f}, {5.75f, 1.125f, 0.875f},
    };
    ui->ActivateHaste(-1);
    ui->ActivateSnail(-1);
    float moved = 0;
    for (const Row& r : table) {
        Seconds(r.moved - moved);
        moved = r.moved;
        EXPECT_FLOAT_EQ(ui->haste->GetSpeedFactor(), r.haste) << "after " << r.moved << " s";
        EXPECT_FLOAT_EQ(ui->snail->GetSpeedFactor(), r.snail) << "after " << r.moved << " s";
    }
    Seconds(0.25f);
    EXPECT_FALSE(ui->haste->ItemActive());
    EXPECT_FALSE(ui->snail->ItemActive());
}

// The run controller multiplies the speed factor by both; each curve runs on its own item's clock.
TEST_F(SpeedCurveTest, OverlappingHasteAndSnailKeepTheirOwnCurves) {
    ui->ActivateHaste(-1);
    Seconds(2);
    ui->ActivateSnail(-1);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ui->haste->GetSpeedFactor(), 1.5f);
    EXPECT_FLOAT_EQ(ui->snail->GetSpeedFactor(), 0.75f);
    Seconds(3.5f);  // haste has 0 s left and is gone, snail 2 s
    EXPECT_FALSE(ui->haste->ItemActive());
    EXPECT_FLOAT_EQ(ui->snail->GetSpeedFactor(), 0.5f);
}

TEST_F(SpeedCurveTest, ARestartedHasteRisesAgainFromOne) {
    ui->ActivateHaste(-1);
    Seconds(3);
    ASSERT_FLOAT_EQ(ui->haste->GetSpeedFactor(), 1.5f);
    ui->ActivateHaste(-1);
    EXPECT_FLOAT_EQ(ui->haste->GetSpeedFactor(), 1.0f);
}

}  // namespace
