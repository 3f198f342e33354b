/*
 * Steps a track scene by whole frames and checks two helpers beside the run: a hint overlay that
 * disappears once the run has covered distance, and an end-of-game panel whose show and hide calls
 * also switch the controller's dialog flag. Both work on the fixture's own controller, and the
 * panel finds it by tag.
 */
#include <gtest/gtest.h>

#include "core/GameFinishedController.h"
#include "core/HintsController.h"
#include "track/TrackFixture.h"

namespace {

class RunCompanionsTest : public TrackTest {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) track.scene.Step(0);
    }

    TrackScene track;
    Controller& gc = *track.controller;
};

TEST_F(RunCompanionsTest, HintsGoForGoodOnceTheFirstRunMoves) {
    GameObject* overlay = track.scene.CreateObject("Hints");
    // The reference is taken while the object lives, so it can be tested after the overlay is
    // destroyed; the raw pointer could not.
    ObjectRef overlayRef = overlay->Ref();
    auto* hints = track.scene.CreateObject("HintsController")->AddComponent<HintsController>();
    hints->hints = overlay;

    gc.InitFirstGame();
    Frames(10);
    EXPECT_TRUE(overlayRef) << "still there while the run has not moved";
    EXPECT_TRUE(hints->areHintsEnabled);

    gc.IsMoving = true;
    Frames(2);
    EXPECT_GT(gc.GetDistance(), 0.0f);
    EXPECT_FALSE(overlayRef);
    EXPECT_FALSE(hints->areHintsEnabled);

    gc.IsMoving = false;
    gc.PlayNewSPGame();
    ASSERT_EQ(gc.GetDistance(), 0.0f);
    Frames(2);
    EXPECT_FALSE(hints->areHintsEnabled) << "a later run does not bring them back";
}

TEST_F(RunCompanionsTest, TheEndOfGamePanelKeepsTheDialogFlag) {
    GameObject* panel = track.scene.CreateObject("GameFinished");
    auto* finished = panel->AddComponent<GameFinishedController>();
    // Starting inactive makes the later active check depend on the show call.
    panel->SetActive(false);

    finished->ShowGameFinishedDialog();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(gc.IsDialogVisible);
    EXPECT_EQ(finished->gc, &gc) << "found on the object tagged GameController";

    finished->HidGameFinishedDialog();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(gc.IsDialogVisible);
}

}  // namespace
