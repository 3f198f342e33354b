// The game scene played with scripted pointer input, frame by frame, as a person would.
#include <string>
#include <vector>

#include "collectibles/CollectibleProgressController.h"
#include "core/RunFixture.h"

namespace {

class HeldRunTest : public RunTest {
  protected:
    enum class Act { Down, DownBeside, Up, Wait };
    struct Step {
        Act act;
        int frames;   // frames to run after the act
        bool drains;  // whether the shield's time runs down meanwhile
        const char* what;
    };

    void Apply(Act act) {
        switch (act) {
            case Act::Down:
                PressOnPlayer();
                break;
            case Act::DownBeside:
                PressOnPlayer(120);
                break;
            case Act::Up:
                Release();
                break;
            case Act::Wait:
                break;
        }
    }
};

TEST_F(HeldRunTest, PowerUpTimersDrainOnlyWhileTheFingerHoldsTheCharacter) {
    const std::vector<Step> script = {
        {Act::Wait, 30, false, "untouched"},    {Act::Down, 60, true, "held on the character"},
        {Act::Up, 45, false, "lifted"},         {Act::DownBeside, 45, false, "pressed beside the character"},
        {Act::Up, 1, false, "lifted again"},    {Act::Down, 30, true, "held again"},
        {Act::Up, 20, false, "lifted at last"},
    };
    StartFirstRun();
    gc.GenericItemCollected("SHIELD");
    CollectibleProgressController& shield = *powerUps.shield;
    for (const Step& s : script) {
        SCOPED_TRACE(s.what);
        Apply(s.act);
        // The press or lift takes effect within its frame; whether that frame already counts depends on the
        // order the components run in, so it is left out.
        Frames(1);
        const float time = shield.TimeLeft, distance = gc.GetDistance();
        Frames(s.frames - 1);
        const float ran = static_cast<float>(s.frames - 1) * FRAME;
        if (s.drains) {
            EXPECT_NEAR(time - shield.TimeLeft, ran, 1e-3f);
            EXPECT_GT(gc.GetDistance(), distance);
        } else {
            EXPECT_EQ(shield.TimeLeft, time);
            EXPECT_EQ(gc.GetDistance(), distance);
        }
        EXPECT_TRUE(shield.ItemActive());
    }
    // 6 s of shield, about 1.5 s of it held: the rest waits for the next hold.
    EXPECT_NEAR(shield.TimeLeft, 6.0f - 1.5f, 0.1f);
}

}  // namespace
