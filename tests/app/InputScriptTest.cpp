/*
 * Checks that a text script of input events reaches the game in the right frames and at the right
 * screen positions. Most tests parse a script, let Run play it into a scene with a recorder
 * component, and compare one string per frame with the expected list; the last test only parses.
 * Input, Time and Screen are global, so what one run leaves there carries into the next until it
 * is reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"

namespace {

// Writes down what the game would see of the input in each frame.
class InputRecorder : public Component {
  public:
    std::vector<std::string> seen;

  protected:
    // The fixed order of the checks sets the order of the words, not the order of the script:
    // frame 5 of the first test scripts back, down, up and is recorded as "down up back". The
    // checks are independent, so a tap within one frame shows both down and up without held.
    void Update() override {
        std::string f = std::to_string(Time::frameCount()) + ":";
        Vector3 p = Input::mousePosition();
        if (Input::GetMouseButtonDown(0)) f += " down";
        if (Input::GetMouseButton(0)) f += " held";
        if (Input::GetMouseButtonUp(0)) f += " up";
        if (Input::GetKeyDown(KeyCode::Escape)) f += " back";
        if (Input::GetKeyDown(KeyCode::D)) f += " d";
        f += " @" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        seen.push_back(f);
    }
};

class InputScriptTest : public ::testing::Test {
  protected:
    void TearDown() override { ResetGlobals(); }
    std::vector<std::string> Run(const InputScript& script, int frames, float windowToPixels = 1) {
        Scene scene;
        auto* rec = scene.CreateObject("recorder")->AddComponent<InputRecorder>();
        for (int i = 0; i < frames; ++i) {
            // Events go in before the step, under the number of the frame that the step is about
            // to begin; that way Update sees them in that same frame.
            script.Apply(Time::frameCount() + 1, windowToPixels);
            scene.Step(1.0f / 60);
        }
        // Copies the list while the local scene still exists; rec must not be used after it.
        return rec->seen;
    }
};

TEST_F(InputScriptTest, EventsArriveAtTheStartOfTheirFrames) {
    std::string error;
    InputScript script = InputScript::Parse(
        "# drag the character\n"
        "2 down 100 200\n"
        "3 move 110 250   # a comment after an event\n"
        "\n"
        "4 up\n"
        "5 key back\n"
        "5 down 10 20\n"
        "5 up 30 40\n"
        "6 key d\n",
        &error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(script.lastFrame(), 6);
    // A 540 x 960 window is the screen itself: x stays, y counts from the bottom.
    EXPECT_EQ(Run(script, 7), (std::vector<std::string>{
                                  "1: @0,0",
                                  "2: down held @100,760",
                                  "3: held @110,710",
                                  "4: up @110,710",
                                  "5: down up back @30,920",  // a tap inside one frame
                                  "6: d @30,920",
                                  "7: @30,920",
                              }));
}

TEST_F(InputScriptTest, WindowPixelsGoThroughTheLetterBoxAndThePixelScale) {
    Screen::SetWindowSize(900, 600);  // the screen is 338 x 600 at x = 281
    std::string error;
    InputScript script = InputScript::Parse("1 down 281 0\n2 move 450 300\n3 up 10 10\n", &error);
    ASSERT_EQ(error, "");
    // Frame 2: x is 450 - 281 = 169 and y is 600 - 300 = 300. A release left of the screen is not
    // clamped, hence 10 - 281 = -271.
    EXPECT_EQ(Run(script, 3), (std::vector<std::string>{"1: down held @0,600", "2: held @169,300",
                                                        "3: up @-271,590"}));  // released in the bar
    // Without the reset the second Run would count on from frame 4, while its script and expected
    // text name frame 1.
    Input::Reset();
    Time::Reset();
    // A doubled high-DPI window: the drawable has twice the pixels of the window.
    Screen::SetWindowSize(1080, 1920);
    script = InputScript::Parse("1 down 270 480\n", &error);
    // 270 and 480 double to 540 and 960, and y flips to 1920 - 960 = 960.
    EXPECT_EQ(Run(script, 1, 2.0f), (std::vector<std::string>{"1: down held @540,960"}));
}

TEST_F(InputScriptTest, OrderOfLinesDoesNotMatterAcrossFrames) {
    std::string error;
    InputScript script = InputScript::Parse("3 up\n1 down 5 955\n", &error);
    ASSERT_EQ(error, "");
    // The bare "up" keeps the last position, and y is 960 - 955 = 5.
    EXPECT_EQ(Run(script, 3), (std::vector<std::string>{"1: down held @5,5", "2: held @5,5", "3: up @5,5"}));
}

TEST_F(InputScriptTest, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"1 down 1 2\nx down 1 2\n", "line 2: expected a frame number, got \"x\""},
        {"0 down 1 2\n", "line 1: frames count from 1"},
        {"-4 up\n", "line 1: expected a frame number"},
        {"3\n", "line 1: expected down, move, up, key or app"},
        {"3 app nap\n", "line 1: expected \"app focus-lost\""},
        {"3 jump\n", "line 1: unknown event \"jump\""},
        {"3 down 10\n", "line 1: expected \"down X Y\""},
        {"3 move 1 two\n", "line 1: expected \"move X Y\""},
        {"3 up 1\n", "line 1: expected \"up\" alone or \"up X Y\""},
        {"# fine\n\n3 key\n", "line 3: expected \"key NAME\""},
        {"3 key f12\n", "line 1: unknown key \"f12\""},
    };
    for (const Case& c : cases) {
        std::string error;
        InputScript script = InputScript::Parse(c.text, &error);
        // rfind from position 0 matches only a prefix, so a message may go on after the expected
        // text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
        // One bad line empties the whole script, even the valid first line of the first case.
        EXPECT_TRUE(script.events().empty());
    }
}

}  // namespace
