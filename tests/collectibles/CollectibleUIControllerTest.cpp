/*
 * Drives the column of power-up timers frame by frame and checks how long each item runs, where it
 * stands and when it leaves. Activating an item sets its time, frames drain it while the run is
 * moving, and an item that ends is hidden at once but stays in the visible list until the next
 * frame, when the column closes up. Further tests build a column under a camera of their own to
 * check placement and drawing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PowerUpFixture.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"

namespace {

using ColumnTest = PowerUpTest;

TEST_F(ColumnTest, APickupRunsForTheDurationOfTheUpgradeLevel) {
    struct Case {
        const char* name;
        // Holds a pointer to a member function; std::function takes the column as the first
        // argument of the call.
        std::function<void(CollectibleUIController&, float)> activate;
        std::function<CollectibleProgressController*(CollectibleUIController&)> item;
        std::function<void(UpgradesManager&, int)> setLevel;
        float atLevel0, atLevel3;
    };
    const std::vector<Case> cases = {
        {"shield", &CollectibleUIController::ActivateShield, [](auto& c) { return c.shield; },
         &UpgradesManager::SetShieldLevel, 6, 13},
        {"wings", &CollectibleUIController::ActivateWings, [](auto& c) { return c.wings; },
         &UpgradesManager::SetWingsLevel, 5, 12},
        {"haste", &CollectibleUIController::ActivateHaste, [](auto& c) { return c.haste; },
         &UpgradesManager::SetHasteLevel, 6, 14},
        {"score doubler", &CollectibleUIController::ActivateScore, [](auto& c) { return c.scoreX2; },
         &UpgradesManager::SetScoreLevel, 6, 14},
        {"snail", &CollectibleUIController::ActivateSnail, [](auto& c) { return c.snail; },
         &UpgradesManager::SetSnailLevel, 6, 14},
    };
    for (const Case& c : cases) {
        CollectibleProgressController* item = c.item(*ui);
        EXPECT_FALSE(item->ItemActive()) << c.name << " starts hidden";
        // -1 asks for the full duration of the current upgrade level; a positive value, as in the
        // continue test, sets the time left instead.
        c.activate(*ui, -1);
        EXPECT_TRUE(item->ItemActive()) << c.name;
        EXPECT_EQ(item->duration, c.atLevel0) << c.name;
        EXPECT_EQ(item->TimeLeft, c.atLevel0) << c.name;
        EXPECT_EQ(Fill(item), 1.0f) << c.name;
        // The item is still running here, so the second activation has to replace both its
        // duration and its time left.
        c.setLevel(*um, 3);
        c.activate(*ui, -1);
        EXPECT_EQ(item->duration, c.atLevel3) << c.name << " at level 3";
        EXPECT_EQ(item->TimeLeft, c.atLevel3) << c.name << " at level 3";
    }
}

TEST_F(ColumnTest, AContinueGivesThreeSecondsOfShieldAndWingsAfterStoppingEverything) {
    um->SetShieldLevel(2);  // 10 s
    ui->ActivateHaste(-1);
    ui->ActivateScore(-1);
    ui->ActivateShield(-1);
    Seconds(1);

    // NewGame has to come first, since it stops every item and would also end the three-second
    // ones.
    ui->NewGame();
    ui->ActivateShield(3);
    ui->ActivateWings(3);
    EXPECT_FALSE(ui->haste->ItemActive());
    EXPECT_FALSE(ui->scoreX2->ItemActive());
    EXPECT_EQ(ui->shield->TimeLeft, 3.0f);
    // The duration stays that of level 2, so the bar opens at 3 / 10 and not full.
    EXPECT_EQ(ui->shield->duration, 10.0f);
    EXPECT_FLOAT_EQ(Fill(ui->shield), 3.0f / 10);
    EXPECT_EQ(ui->wings->duration, 5.0f);
    EXPECT_FLOAT_EQ(Fill(ui->wings), 3.0f / 5);

    Seconds(2.75f);
    EXPECT_TRUE(ui->shield->ItemActive());
    EXPECT_TRUE(ui->wings->ItemActive());
    Seconds(0.25f);
    EXPECT_FALSE(ui->shield->ItemActive());
    EXPECT_FALSE(ui->wings->ItemActive());
}

TEST_F(ColumnTest, ItemsStackInOrderOfActivationAndCloseUpOneFrameAfterOneEnds) {
    EXPECT_EQ(ui->transform().localPosition, Vector3(0, 1.5f, 0));
    ui->ActivateShield(-1);  // 6 s
    Seconds(2);
    ui->ActivateWings(-1);  // 5 s
    EXPECT_EQ(ui->shield->transform().localPosition, Vector3(-3.5f, 0, 0));
    EXPECT_EQ(ui->wings->transform().localPosition, Vector3(-3.5f, -1.7f, 0));

    // 2 + 4 = 6 s ends the shield, while the wings have 5 - 4 = 1 s left.
    Seconds(4);
    ASSERT_FALSE(ui->shield->ItemActive());
    EXPECT_FLOAT_EQ(Y(ui->wings), -1.7f) << "the column keeps its places in the frame the shield ends";
    EXPECT_EQ(ui->visible.size(), 2u);
    Frames(1);
    EXPECT_EQ(ui->visible, std::vector<CollectibleProgressController*>{ui->wings});
    EXPECT_FLOAT_EQ(Y(ui->wings), 0.0f);
}

TEST_F(ColumnTest, TheColumnStartsOneUnitRightOfTheViewsLeftEdge) {
    struct Case {
        float orthographicSize;
        int width, height;
        // Half the view's width is size * width / height, so 8 * 540 / 960 = 4.5 gives -4.5 + 1 =
        // -3.5, and 10 * 600 / 800 = 7.5 gives -7.5 + 1 = -6.5.
        float x;
    };
    for (const Case& c : std::vector<Case>{{8, 540, 960, -3.5f}, {10, 600, 800, -6.5f}}) {
        // The window is set before the camera and column are built, because the column works out
        // its starting point from the view.
        Screen::SetAspect(0);
        Screen::SetWindowSize(c.width, c.height);
        Scene view;
        auto* camera = view.CreateObject("Camera")->AddComponent<Camera>();
        camera->orthographicSize = c.orthographicSize;
        CollectibleUIController* column = PowerUpColumn::Build(view, &camera->transform());
        EXPECT_FLOAT_EQ(column->initialPoint.x, c.x) << c.width << "x" << c.height;
        column->ActivateWings(-1);
        EXPECT_FLOAT_EQ(column->wings->transform().position().x, c.x);
        EXPECT_FLOAT_EQ(column->wings->transform().position().y, 1.5f);
    }
    // Screen is global, so the size set here would otherwise leak into later tests.
    Screen::Reset();
}

TEST_F(ColumnTest, OnlyActivePowerUpsAreDrawnAtTheLeftEdge) {
    Scene view;
    auto* camera = view.CreateObject("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 8;
    CollectibleUIController* column = PowerUpColumn::Build(view, &camera->transform());
    SceneRenderer renderer;
    DrawList frame;
    renderer.Build(view, frame);
    // The items exist but are hidden, and hidden ones must add no triangles.
    EXPECT_EQ(frame.TriangleCount(), 0u);

    column->ActivateShield(-1);
    renderer.Build(view, frame);
    ASSERT_GT(frame.TriangleCount(), 0u);
    const float pixelsPerUnit = camera->PixelsPerUnit();
    for (const DrawVertex& v : frame.vertices) {
        EXPECT_GE(v.position.x, 0.0f);
        EXPECT_LE(v.position.x, 2 * pixelsPerUnit) << "within two units of the left edge";
    }
}

TEST_F(ColumnTest, CollectingAnActivePowerUpAgainRestartsItInItsPlace) {
    ui->ActivateShield(-1);
    ui->ActivateWings(-1);
    Seconds(3);
    ui->ActivateShield(-1);
    EXPECT_EQ(ui->shield->TimeLeft, 6.0f);
    EXPECT_EQ(Fill(ui->shield), 1.0f);
    // The order stays shield, wings although the shield was activated last; a restart does not
    // move an item to the end.
    EXPECT_EQ(ui->visible, (std::vector<CollectibleProgressController*>{ui->shield, ui->wings}));
    EXPECT_FLOAT_EQ(Y(ui->shield), 0.0f);
    EXPECT_FLOAT_EQ(Y(ui->wings), -1.7f);
}

TEST_F(ColumnTest, TimersStandStillWhileThePlayerIsNotMoving) {
    ui->ActivateShield(-1);
    ui->ActivateWings(-1);
    ui->ActivateHaste(-1);
    ui->ActivateScore(-1);
    ui->ActivateSnail(-1);
    // Only the movement stops; frames still run for 30 s, far longer than the 5 and 6 s these
    // items have.
    run->moving = false;
    Seconds(30);
    for (CollectibleProgressController* item : {ui->shield, ui->wings, ui->scoreX2}) {
        EXPECT_TRUE(item->ItemActive()) << item->gameObject()->name;
        EXPECT_EQ(item->TimeLeft, item->duration) << item->gameObject()->name;
    }
    EXPECT_EQ(ui->haste->GetSpeedFactor(), 1.0f) << "haste has not begun to rise";

    run->moving = true;
    Seconds(1.5f);
    // 6 - 1.5 = 4.5 and, for the wings, 5 - 1.5 = 3.5; the 30 s spent standing have cost nothing.
    EXPECT_EQ(ui->shield->TimeLeft, 4.5f);
    EXPECT_FLOAT_EQ(Fill(ui->shield), 4.5f / 6);
    EXPECT_EQ(ui->wings->TimeLeft, 3.5f);
}

TEST_F(ColumnTest, WithoutARunControllerNothingDrains) {
    // The controller still exists, but without its tag it can no longer be found by tag, which is
    // enough to stop the timers.
    run->gameObject()->tag = "Untagged";
    ui->ActivateShield(-1);
    Seconds(10);
    EXPECT_EQ(ui->shield->TimeLeft, 6.0f);
}

TEST_F(ColumnTest, ANewGameHidesEverythingAndTheColumnEmptiesOnTheNextFrame) {
    struct Case {
        const char* name;
        bool duringTheRunControllersUpdate;
    };
    for (const Case& c : std::vector<Case>{{"between frames", false}, {"inside a frame", true}}) {
        ui->ActivateShield(-1);
        ui->ActivateHaste(-1);
        ui->ActivateSnail(-1);
        Frames(1);
        if (c.duringTheRunControllersUpdate) {
            // Calls NewGame from inside an update, so the items are hidden in the middle of a
            // frame and not between two.
            run->onUpdate = [this] { ui->NewGame(); };
            Frames(1);
            // Without this the next frame would start another new game.
            run->onUpdate = nullptr;
        } else {
            ui->NewGame();
        }
        EXPECT_FALSE(ui->shield->ItemActive()) << c.name;
        EXPECT_FALSE(ui->haste->ItemActive()) << c.name;
        EXPECT_EQ(ui->snail->TimeLeft, 0.0f) << c.name;
        EXPECT_EQ(ui->visible.size(), 3u) << c.name << ": the list lags one frame behind";
        Frames(1);
        EXPECT_TRUE(ui->visible.empty()) << c.name;
    }
}

TEST_F(ColumnTest, ThePowerUpsOfAReportAreTheActiveOnesWithTheirTimeLeft) {
    ui->ActivateSnail(-1);
    ui->ActivateShield(-1);
    Seconds(3.5f);
    std::vector<ActivePowerUp> active = ui->ActivePowerUps();
    ASSERT_EQ(active.size(), 2u);
    // The snail was activated first but the shield is listed first, so the order is not that of
    // activation. Both began with 6 s: 6 - 3.5 = 2.5.
    EXPECT_EQ(active[0].tag, "SHIELD");
    EXPECT_EQ(active[0].timeLeft, 2.5f);
    EXPECT_EQ(active[1].tag, "SLOWER");
    EXPECT_EQ(active[1].timeLeft, 2.5f);
}

TEST_F(ColumnTest, TheSingleInstanceIsClearedWithItsObject) {
    ASSERT_EQ(CollectibleUIController::c, ui);
    scene.DestroyImmediate(ui->gameObject());
    EXPECT_EQ(CollectibleUIController::c, nullptr);
}

}  // namespace
