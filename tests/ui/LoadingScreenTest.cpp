// The loading screen: its second with the filling bar, the first run set up once when it ends, the back
// key doing nothing meanwhile, and the greeting that follows.
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "core/Controller.h"
#include "core/RunFixture.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "player/PlayerTemplate.h"
#include "texts/Texts.h"
#include "ui/DialogController.h"
#include "ui/LoadingDialogController.h"
#include "ui/UIController.h"
#include "ui/UiServices.h"

namespace {

// Builds the game scene with its loading screen and steps it by sixtieths of a second to watch the
// first run being started, by the timer or by a direct StartGame call. The scene, the controller
// and the UI services are shared by the fixture's helpers and tests. The services are global, so
// they are reset before the build and again on destruction, and a test replaces one only after the
// fixture is built.
class LoadingScreenTest : public ::testing::Test {
  protected:
    ~LoadingScreenTest() override { UiServices::Reset(); }

    GameSceneObjects BuildScene() {
        UiServices::Reset();
        PlayerTemplate::Register(scene);
        GameSceneOptions options;
        options.withLoadingScreen = true;
        return GameScene::Build(scene, RunLibrary(), options);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60.0f);
    }
    std::vector<std::string> VisibleDialogs() const {
        std::vector<std::string> out;
        for (const auto& f : UIController::uic->Fields())
            if (f.dialog && f.dialog->IsVisible()) out.push_back(f.name);
        return out;
    }

    // Members are initialised in this order, and it matters: the build needs the scene, and
    // Controller::c is read only after the build.
    FreshWorld fresh;
    Scene scene;
    GameSceneObjects objects = BuildScene();
    Controller& gc = *Controller::c;
};

TEST_F(LoadingScreenTest, TheGameStartsInTheFirstFrameAfterOneSecondWithTheBarFull) {
    LoadingDialogController* loading = objects.ui.loading;
    ASSERT_NE(loading, nullptr);
    ASSERT_EQ(LoadingDialogController::ldc, loading);
    EXPECT_FALSE(loading->tipText->text.empty());
    // 30 frames of 1/60 s are half of the second, so the bar stands at 0.5.
    Frames(30);
    EXPECT_NEAR(loading->Progress(), 0.5f, 0.02f);
    // The back key while it shows asks nothing.
    Input::KeyDown(KeyCode::Escape);
    Frames(1);
    Input::KeyUp(KeyCode::Escape);
    // 30 + 1 + 29 = 60 frames: the second is full and so is the bar, but the run begins only in
    // frame 61.
    Frames(29);
    EXPECT_TRUE(VisibleDialogs().empty());
    EXPECT_EQ(gc.playerController, nullptr) << "no run before the second is over";
    EXPECT_EQ(gc.currentState, UpdateState::InMainMenu);
    EXPECT_NEAR(loading->Progress(), 1.0f, 1e-3f);
    Frames(1);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    Frames(1);
    EXPECT_EQ(LoadingDialogController::ldc, nullptr) << "the screen is gone for good";
    EXPECT_TRUE(VisibleDialogs().empty()) << "no greeting without a reminder or a link";
}

TEST_F(LoadingScreenTest, ALaunchFromAReminderIsGreetedWithTheBonus) {
    UiServices::Get().launchedFromNotification = [] { return true; };
    // 70 frames pass the start in frame 61 and leave time for the greeting to open.
    Frames(70);
    EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"reengagementBonusDialog"});
    EXPECT_TRUE(gc.IsDialogVisible);
}

TEST_F(LoadingScreenTest, ConsentGivenStartsTheGameOnce) {
    UIController::uic->ShowCookiesConsentDialog();
    // Only a sixth of the second has passed, so the running game below comes from StartGame and
    // not from the timer.
    Frames(10);
    objects.ui.loading->StartGame();
    // The repeated call must not disturb the run that the first one started.
    objects.ui.loading->StartGame();
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    Frames(2);
    EXPECT_EQ(LoadingDialogController::ldc, nullptr);
    EXPECT_TRUE(VisibleDialogs().empty());
}

TEST(LoadingTip, NoTipsShowTheHoldHintInstead) {
    ResetGlobals();
    Texts::EnsureInitialised();
    Texts::LoadTips(Json::Parse("[]").value);
    ASSERT_TRUE(Texts::Tips().empty());
    EXPECT_EQ(LoadingDialogController::TipOrFallback(), Texts::PressAndHoldToMove());
    // The emptied tip list is global, so it is reset for the tests that follow.
    ResetGlobals();
}

}  // namespace
