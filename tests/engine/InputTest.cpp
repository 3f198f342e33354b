/*
 * Checks the pointer and key state that the game polls once per frame. Events such as PointerDown
 * and KeyDown change the held state at once and record an edge; EndFrame clears the edges and
 * keeps what is held and the last position. The state is static, so the fixture resets it around
 * each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "engine/SingleInstance.h"

namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
};

TEST_F(InputTest, PressAndReleaseInOneFrameShowBothEdges) {
    Input::PointerDown({10, 20});
    Input::PointerUp();
    // Both edges stay visible until EndFrame although the button is no longer held, so a tap
    // shorter than a frame is not lost.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::EndFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, HeldPointerHasOneDownEdgeAndKeepsItsPosition) {
    Input::PointerDown({10, 20});
    Input::EndFrame();
    Input::PointerDown({11, 21});  // a repeated press while held is no new edge
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::PointerMove({30, 40});
    Input::EndFrame();
    EXPECT_EQ(Input::mousePosition(), (Vector3{30, 40, 0}));
    // A release can carry a position of its own, which replaces the one from the last move.
    Input::PointerUp({35, 45});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::EndFrame();
    EXPECT_EQ(Input::mousePosition(), (Vector3{35, 45, 0})) << "the last position stays after release";
    Input::PointerUp();
    EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "no release without a press";
}

TEST_F(InputTest, OnlyThePrimaryPointerExists) {
    Input::PointerDown({1, 1});
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, KeysHaveADownEdgeOncePerPress) {
    Input::KeyDown(KeyCode::Escape);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F));
    Input::EndFrame();
    Input::KeyDown(KeyCode::Escape);  // key repeat while held
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::KeyUp(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // No EndFrame lies between release and press; the new edge comes from the key being up, since
    // the first edge was cleared earlier.
    Input::KeyDown(KeyCode::Escape);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "pressed again after a release";
}

TEST_F(InputTest, KeyNamesOfInputScripts) {
    struct Case {
        const char* name;
        KeyCode key;
    };
    // Case does not matter, and "back" is another name for Escape. Single letters and digits name
    // their keys, but only as the whole text: "f1" must not be taken for F. Unknown names give
    // None.
    const std::vector<Case> cases = {
        {"back", KeyCode::Escape},   {"Escape", KeyCode::Escape}, {"space", KeyCode::Space},
        {"RETURN", KeyCode::Return}, {"enter", KeyCode::Return},  {"a", KeyCode::A},
        {"F", KeyCode::F},           {"z", KeyCode::Z},           {"0", KeyCode::Alpha0},
        {"9", KeyCode::Alpha9},      {"", KeyCode::None},         {"f1", KeyCode::None},
        {"aa", KeyCode::None},       {"-", KeyCode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(Input::KeyFromName(c.name), c.key) << '"' << c.name << '"';
}

}  // namespace
