// The reminder manager: what it asks of the platform when it is created, what it logs and tells the loading
// screen; and in the real game scene, a start after a reminder came due greeted with the bonus that pays.
#include <gtest/gtest.h>

#include "FreshGlobals.h"
#include "app/GameScene.h"
#include "core/Controller.h"
#include "core/RunFixture.h"
#include "engine/Button.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/UiLayout.h"
#include "notifications/LocalRetentionNotifications.h"
#include "notifications/LrnManager.h"
#include "notifications/LrnMediatorDesktop.h"
#include "notifications/RecordingLrnPlatform.h"
#include "player/PlayerTemplate.h"
#include "progression/CurrencyController.h"
#include "texts/Texts.h"
#include "ui/DialogController.h"
#include "ui/UIController.h"
#include "ui/UiServices.h"

namespace {

class LrnManagerTest : public ::testing::Test {
  protected:
    LrnManagerTest() { Debug::Capture(); }

    // Ownership passes to LocalRetentionNotifications. The returned pointer is for the assertions
    // and must not be used once the platform is replaced, by another call here or by ResetGlobals.
    RecordingLrnPlatform* InstallRecorder(bool launched) {
        auto recorder = std::make_unique<RecordingLrnPlatform>();
        recorder->launched = launched;
        RecordingLrnPlatform* raw = recorder.get();
        LocalRetentionNotifications::SetPlatformSpecifics(std::move(recorder));
        return raw;
    }

    FreshGlobals fresh;
    Scene scene;
};

TEST_F(LrnManagerTest, OnCreationItReschedulesWithTheTextTableThenAsksAndLogsTheAnswer) {
    struct Case {
        const char* language;
        bool launched;
        const char* title;
        const char* log;
    } cases[] = {
        {"English", false, "We miss you!", "STARTED FROM NOTIFICATION: False"},
        {"German", true, "Wir vermissen dich!", "STARTED FROM NOTIFICATION: True"},
    };
    for (const Case& c : cases) {
        // The reset comes first because it also puts back the default platform and clears the
        // stored answer, so a recorder installed earlier would be lost. The language is set before
        // Create, since the title in the series sent from there depends on it.
        ResetGlobals();
        Debug::Capture();
        Texts::SetDeviceLanguage(c.language);
        RecordingLrnPlatform* platform = InstallRecorder(c.launched);
        LrnManager* manager = LrnManager::Create(scene, LrnNotificationConfiguration::ForDesktop());
        // The order is checked along with the calls: the launch question comes after the series
        // has been replaced.
        EXPECT_EQ(platform->calls, (std::vector<std::string>{"Reschedule", "WasLaunchedByNotification"}));
        ASSERT_EQ(platform->rescheduled.size(), 1u);
        const LrnNotificationConfiguration& sent = platform->rescheduled[0];
        EXPECT_EQ(sent.Title, c.title);
        EXPECT_EQ(sent.Message, Texts::ReengagementMsg());
        EXPECT_EQ(sent.FirstDelay, 24 * 60 * 60);
        EXPECT_EQ(sent.RepeatCount, 3);
        EXPECT_EQ(sent.RepeatInterval, 24 * 60 * 60);
        // Compared as an optional, so an unset answer would not pass for false.
        EXPECT_EQ(LrnManager::WasLaunchedByNotification, std::optional<bool>(c.launched));
        EXPECT_TRUE(Debug::Contains(c.log)) << c.language;
        EXPECT_EQ(UiServices::Get().launchedFromNotification(), c.launched);
        manager->Unschedule();
        EXPECT_EQ(platform->unscheduled, std::vector<int>{3});
    }
}

// An absent platform leaves the optional empty, while the log line and UiServices both report that
// as false.
TEST_F(LrnManagerTest, WithoutAPlatformNothingHappensAndTheAnswerStaysUnset) {
    LocalRetentionNotifications::SetPlatformSpecifics(nullptr);
    LrnManager* manager = LrnManager::Create(scene, {});
    manager->Unschedule();
    EXPECT_FALSE(LrnManager::WasLaunchedByNotification.has_value());
    EXPECT_FALSE(LocalRetentionNotifications::WasLaunchedByNotification().has_value());
    EXPECT_TRUE(Debug::Contains("STARTED FROM NOTIFICATION: False"));
    EXPECT_FALSE(UiServices::Get().launchedFromNotification());
    // ResetGlobals brings back the default platform, which keeps its series in memory, and forgets the
    // answer.
    LrnManager::WasLaunchedByNotification = true;
    ResetGlobals();
    EXPECT_FALSE(LrnManager::WasLaunchedByNotification.has_value());
    ASSERT_NE(dynamic_cast<LrnMediatorDesktop*>(LocalRetentionNotifications::PlatformSpecifics()), nullptr);
    // Nothing was scheduled before this series, so nothing has come due: the answer is now a set
    // false, unlike the empty one above.
    LocalRetentionNotifications::Reschedule({});
    EXPECT_EQ(LocalRetentionNotifications::WasLaunchedByNotification(), std::optional<bool>(false));
}

// The game scene as the program builds it, over a data folder whose series was scheduled two days ago: the
// loading screen ends with the bonus dialog, and its button, pressed through the input, pays 5 gems.
class LrnManagerSceneTest : public ::testing::Test {
  protected:
    const std::int64_t T0 = DateTime(2027, 5, 1, 12, 0, 0, DateTimeKind::Utc).Ticks();

    // The body runs after the members are built, so T0 is ready. The clock is shared by the whole
    // process, so the destructor must put it back or later tests would run at T0.
    LrnManagerSceneTest() { DateTime::SetClockForTests(T0); }
    ~LrnManagerSceneTest() override { DateTime::ResetClock(); }

    // Stands for one program start. The mediator works over the same data folder as any earlier
    // one, which is how a previous series is found. Create comes after Build but before a frame is
    // stepped, so the answer is in place when the loading screen gets its first frame.
    void StartWith(std::optional<std::string> link) {
        LocalRetentionNotifications::SetPlatformSpecifics(
            std::make_unique<LrnMediatorDesktop>(Files::DataPath(), std::move(link)));
        UiServices::Reset();
        PlayerTemplate::Register(scene);
        GameSceneOptions options;
        options.withLoadingScreen = true;
        objects = GameScene::Build(scene, RunLibrary(), options);
        LrnManager::Create(scene, LrnNotificationConfiguration::ForDesktop());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60.0f);
    }
    // Presses the first button of that name at the middle of its screen bounds: with x 100 and
    // width 40, at 120. One frame passes between down and up, and 30 more, half a second, let the
    // effects play out. A missing button is recorded as a failure without ending the test.
    void Tap(const std::string& name) {
        for (Button* b : scene.FindObjectsOfType<Button>(true)) {
            if (b->gameObject()->name != name) continue;
            const Rect r = UiLayout::NodeOf(*b->gameObject()).ScreenBounds();
            const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
            Input::PointerDown(centre);
            Frames(1);
            Input::PointerUp(centre);
            Frames(30);
            return;
        }
        ADD_FAILURE() << "no button " << name;
    }

    FreshWorld fresh;
    Scene scene;
    GameSceneObjects objects;
};

TEST_F(LrnManagerSceneTest, AReturnAfterAReminderCameDueIsGreetedWithTheBonusThatPays) {
    {
        // The start two days ago.
        DateTime::SetClockForTests(T0 - 2 * DateTime::TICKS_PER_DAY);
        LrnMediatorDesktop earlier(Files::DataPath(), std::nullopt);
        // The reminders fall due at T0 - 1 day, T0 and T0 + 1 day. One due at the exact moment
        // counts, hence the 2 in the log line checked at the end.
        earlier.Reschedule(LrnNotificationConfiguration::ForDesktop());
        DateTime::SetClockForTests(T0);
    }
    StartWith("holdline://reminder?id=1");
    Frames(70);
    UIController& ui = *UIController::uic;
    ASSERT_TRUE(ui.reengagementBonusDialog->IsVisible());
    // Read before the tap, so the check covers the 5 gems added whatever the starting balance.
    const int gems = CurrencyController::cc().Gems();
    Tap("CollectBonusButton");
    EXPECT_FALSE(ui.reengagementBonusDialog->IsVisible());
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + 5);
    EXPECT_TRUE(Debug::Contains("2 reminder(s) had come due"));
}

// The link names a reminder, but no series was stored before, so the link alone earns no greeting.
// The start still schedules a series of its own, which is why the file exists afterwards.
TEST_F(LrnManagerSceneTest, AFirstStartHasNoGreeting) {
    StartWith("holdline://reminder?id=0");
    Frames(70);
    EXPECT_FALSE(UIController::uic->reengagementBonusDialog->IsVisible());
    EXPECT_EQ(Controller::c->currentState, UpdateState::GameIsRunning);
    EXPECT_TRUE(Files::Exists(Files::DataPath() / "reminders.json"));
}

}  // namespace
