/*
 * Runs the SDL platform layer headless: draw lists are rendered and read back as pixels, and
 * hand-made SDL events go through HandleEvent to see what reaches Input, TextInput and
 * Application. Start has to come before drawing or events, and Draw before Pixel, which reads the
 * frame once and keeps it until the next Draw. The engine's screen has its origin at the bottom
 * left, while window pixels and SDL mouse events count from the top left, so most expected
 * positions are flipped. The audio device is tested apart from the fixture, on SDL's dummy driver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSynth.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"
#include "engine/TextInput.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlPlatform.h"

namespace {

class SdlPlatformTest : public ::testing::Test {
  protected:
    // Not done in SetUp because tests need different window sizes, and one starts the platform
    // several times.
    void Start(int w = 540, int h = 960) {
        SdlConfig config;
        config.headless = true;
        config.width = w;
        config.height = h;
        config.audio = false;
        ASSERT_TRUE(platform.Init(config)) << platform.error();
    }
    void TearDown() override {
        platform.Shutdown();
        ResetGlobals();
    }
    // Window pixel, top-left origin.
    Color32 Pixel(int x, int y) {
        // Reading back a whole frame is slow and some tests look at every pixel, so it is read
        // once per Draw. Calling platform.Render directly would leave the old frame in place.
        if (frame.empty()) platform.ReadFrame(frame, fw, fh);
        return frame[static_cast<size_t>(y) * fw + x];
    }
    void Draw(const DrawList& list) {
        frame.clear();
        platform.Render(list);
    }

    SdlPlatform platform;
    std::vector<Color32> frame;
    int fw = 0, fh = 0;
};

// A 2 x 2 texture, bottom row red and green, top row blue and white, over screen pixels 100 ... 300.
std::shared_ptr<Texture> Quadrants() {
    auto t = std::make_shared<Texture>(2, 2, "quadrants");
    t->SetPixel32(0, 0, {255, 0, 0, 255});
    t->SetPixel32(1, 0, {0, 255, 0, 255});
    t->SetPixel32(0, 1, {0, 0, 255, 255});
    t->SetPixel32(1, 1, {255, 255, 255, 255});
    return t;
}

// Corners and texture coordinates run in the same order, counter-clockwise from the bottom left
// with y up, so v = 0 is the texture's row 0 at the bottom.
void AddSquare(DrawList& list, const std::shared_ptr<Texture>& t, float x, float y, float size) {
    const Vector2 p[4] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(t, p, uv, {255, 255, 255, 255});
}

TEST_F(SdlPlatformTest, DrawsTexturesTheRightWayUpAndUploadsChanges) {
    Start();
    auto t = Quadrants();
    DrawList list;
    list.clearColor = Color::FromBytes(10, 20, 30);
    AddSquare(list, t, 100, 100, 200);
    // Each texel covers 100 x 100 pixels, and the samples lie 10 pixels in from the outer corners,
    // far from the edges between texels.
    Draw(list);
    // Screen y 100 ... 300 from the bottom is window y 660 ... 860 from the top.
    EXPECT_EQ(Pixel(110, 850), (Color32{255, 0, 0, 255}));  // bottom-left texel
    EXPECT_EQ(Pixel(290, 850), (Color32{0, 255, 0, 255}));  // bottom-right
    EXPECT_EQ(Pixel(110, 670), (Color32{0, 0, 255, 255}));  // top-left
    EXPECT_EQ(Pixel(290, 670), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(50, 50), (Color32{10, 20, 30, 255}));

    t->SetPixel32(0, 0, {255, 255, 0, 255});  // the upload follows the texture's version
    // The same list and texture object are drawn again, so a renderer that kept its first upload
    // would still show red.
    Draw(list);
    EXPECT_EQ(Pixel(110, 850), (Color32{255, 255, 0, 255}));
}

TEST_F(SdlPlatformTest, WideWindowGetsBarsAndThePortraitScreenInTheMiddle) {
    Start(900, 600);
    // 600 * 9 / 16 = 337.5, rounded to 338. The rest is split into two bars of (900 - 338) / 2 =
    // 281 pixels, so the screen covers window columns 281 to 618.
    EXPECT_EQ(Screen::width(), 338);
    auto t = Quadrants();
    DrawList list;
    list.clearColor = Color::FromBytes(10, 20, 30);
    AddSquare(list, t, 0, 0, 20);  // the screen's bottom-left corner
    Draw(list);
    EXPECT_EQ(Pixel(100, 300), (Color32{0, 0, 0, 255}));  // left bar
    EXPECT_EQ(Pixel(800, 300), (Color32{0, 0, 0, 255}));  // right bar
    EXPECT_EQ(Pixel(450, 300), (Color32{10, 20, 30, 255}));
    // Two pixels in from the left bar and near the window's last row, 599: inside the 10 x 10
    // pixels of the red bottom-left texel.
    EXPECT_EQ(Pixel(281 + 2, 597), (Color32{255, 0, 0, 255}));
}

// Headless, the renderer is made at the first frame drawn or read: the screen's size is known before, a frame
// read before any drawing is the whole window, and the first drawing after it shows.
TEST_F(SdlPlatformTest, HeadlessTheFirstFrameReadOrDrawnMakesTheRenderer) {
    Start(900, 600);
    EXPECT_EQ(Screen::width(), 338);
    EXPECT_EQ(Screen::height(), 600);
    std::vector<Color32> before;
    int w = 0, h = 0;
    // Goes to the platform directly, as no Draw has happened yet. The size is the window's 900,
    // bars included, and not the screen's 338.
    ASSERT_TRUE(platform.ReadFrame(before, w, h));
    EXPECT_EQ(w, 900);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(before.size(), 900u * 600u);
    DrawList list;
    list.clearColor = Color::FromBytes(10, 20, 30);
    Draw(list);
    EXPECT_EQ(Pixel(450, 300), (Color32{10, 20, 30, 255}));
    platform.Present();
}

TEST_F(SdlPlatformTest, TextShowsUmlautsInsideItsBox) {
    Start();
    auto litRows = [&](const char* text) {
        DrawList list;
        list.clearColor = Color::black();
        DrawText d;
        d.text = text;
        d.fontSize = 60;
        d.rect = {100, 400, 340, 160};
        d.color = {255, 255, 255, 255};
        d.alignment = TextAnchor::MiddleCenter;
        list.AddText(d);
        Draw(list);
        // The start values lie outside the frame on either side, so the first lit pixel sets both
        // top and bottom.
        int top = 960, bottom = -1, lit = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x)
                if (Pixel(x, y).r > 128) {
                    ++lit;
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    // The box covers y 400 to 560 from the bottom, which is window rows 400 to 559
                    // here because it sits in the middle of the 960.
                    EXPECT_TRUE(x >= 100 && x < 440 && y >= 960 - 560 && y < 960 - 400) << x << "," << y;
                }
        EXPECT_GT(lit, 200) << text;
        return std::make_pair(top, bottom);
    };
    auto plain = litRows("AOU");
    auto umlauts = litRows("ÄÖÜ");
    // A smaller row number is higher up, so the umlauts have to reach more than 3 rows above the
    // plain capitals, while both texts stand on about the same baseline.
    EXPECT_LT(umlauts.first, plain.first - 3);  // the dots stand above the capitals
    EXPECT_NEAR(umlauts.second, plain.second, 3);
}

// The font objects are shared by every size: a text rendered after texts of other sizes and weights looks
// exactly as it does when it is the first one a fresh platform renders.
TEST_F(SdlPlatformTest, TextLooksTheSameWhateverSizesWereRenderedBefore) {
    // Returns a copy of the frame, because the next call overwrites the shared one.
    auto frameOf = [&](float size, bool bold, float wrapBox) {
        DrawList list;
        list.clearColor = Color::black();
        DrawText d;
        d.text = "Größe Hg";
        d.fontSize = size;
        d.bold = bold;
        // A new wrap width renders the text anew; on one line the picture is the same.
        d.rect = {20, 500, wrapBox, 300};
        d.color = {255, 255, 255, 255};
        d.alignment = TextAnchor::UpperLeft;
        list.AddText(d);
        Draw(list);
        platform.ReadFrame(frame, fw, fh);
        return frame;
    };
    // Regular 30 comes twice, with larger, smaller and bold texts in between, and 70 and 30 appear
    // in both weights, so a size or style left over from an earlier text would show.
    const std::vector<std::pair<float, bool>> sizes = {{30, false}, {70, true}, {12, false}, {70, false},
                                                       {30, false}, {44, true}, {30, true}};
    std::vector<std::vector<Color32>> alone;
    for (auto [size, bold] : sizes) {
        // A fresh platform for each text gives the reference picture. The loop below then renders
        // them all on a single platform, with wrap widths 400 to 406.
        Start();
        alone.push_back(frameOf(size, bold, 400));
        platform.Shutdown();
    }
    Start();
    for (size_t i = 0; i < sizes.size(); ++i)
        EXPECT_TRUE(frameOf(sizes[i].first, sizes[i].second, 400 + static_cast<float>(i)) == alone[i])
            << sizes[i].first << (sizes[i].second ? " bold" : "") << ", text " << i;
}

TEST_F(SdlPlatformTest, MouseTouchAndKeysDriveTheEngineInput) {
    Start();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    platform.HandleEvent(e);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Window y 200 from the top is 960 - 200 = 760 from the bottom.
    EXPECT_EQ(Input::mousePosition().xy(), (Vector2{100, 760}));
    e.type = SDL_MOUSEBUTTONUP;
    platform.HandleEvent(e);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Clears the mouse's button state, so the finger checks below cannot pass because of it.
    Input::Reset();

    // Only the first finger is the pointer.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window: 0.5 * 540 = 270 across, and (1 -
    // 0.25) * 960 = 720 from the bottom.
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    platform.HandleEvent(f);
    EXPECT_EQ(Input::mousePosition().xy(), (Vector2{270, 720}));
    SDL_Event second = f;
    // The second finger goes down at x 486 and up again while the first is held. It must neither
    // move the pointer nor release it.
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.9f;
    platform.HandleEvent(second);
    second.type = SDL_FINGERUP;
    platform.HandleEvent(second);
    EXPECT_EQ(Input::mousePosition().xy(), (Vector2{270, 720}));
    EXPECT_TRUE(Input::GetMouseButton(0));
    f.type = SDL_FINGERMOTION;
    f.tfinger.y = 0.5f;
    platform.HandleEvent(f);
    EXPECT_EQ(Input::mousePosition().xy(), (Vector2{270, 480}));
    f.type = SDL_FINGERUP;
    platform.HandleEvent(f);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    struct KeyCase {
        SDL_Keycode sym;
        KeyCode key;
    };
    for (KeyCase k : {KeyCase{SDLK_ESCAPE, KeyCode::Escape}, KeyCase{SDLK_AC_BACK, KeyCode::Escape},
                      KeyCase{SDLK_d, KeyCode::D}, KeyCase{SDLK_7, KeyCode::Alpha7}}) {
        // Two of the cases map to Escape, so without the reset the second could pass on the first
        // one's key press.
        Input::Reset();
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = k.sym;
        platform.HandleEvent(key);
        EXPECT_TRUE(Input::GetKeyDown(k.key)) << k.sym;
    }

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    platform.HandleEvent(quit);
    EXPECT_TRUE(Application::quitRequested());
}

// Whatever takes the player away lifts a held finger and tells the game, which saves at once.
TEST_F(SdlPlatformTest, LosingThePlayerReleasesThePointerAndTellsTheGame) {
    Start();
    std::vector<AppEvent> told;
    Application::AddLifecycleListener([&](AppEvent e) { told.push_back(e); });
    struct Case {
        Uint32 type;
        Uint8 window;
        AppEvent event;
    };
    // Only window events carry a sub-type; the app events are told apart by their type alone,
    // hence the 0.
    for (const Case& c : {Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, AppEvent::FocusLost},
                          Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, AppEvent::FocusLost},
                          Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, AppEvent::FocusLost},
                          Case{SDL_APP_WILLENTERBACKGROUND, 0, AppEvent::Background},
                          Case{SDL_APP_DIDENTERBACKGROUND, 0, AppEvent::Background},
                          Case{SDL_APP_TERMINATING, 0, AppEvent::Terminate}}) {
        SCOPED_TRACE(c.type);
        told.clear();
        // Ends the frame so that the button-up seen in the previous round does not count for this
        // one.
        Input::EndFrame();
        SDL_Event down{};
        down.type = SDL_FINGERDOWN;
        down.tfinger.fingerId = 3;
        down.tfinger.x = 0.5f;
        down.tfinger.y = 0.5f;
        platform.HandleEvent(down);
        ASSERT_TRUE(Input::GetMouseButton(0));
        // No SDL_FINGERUP is sent in any round, so the release has to come from this event.
        SDL_Event leave{};
        leave.type = c.type;
        leave.window.event = c.window;
        platform.HandleEvent(leave);
        EXPECT_FALSE(Input::GetMouseButton(0));
        EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the game sees a lifted finger";
        // Comparing the whole list also catches an event reported twice.
        EXPECT_EQ(told, std::vector<AppEvent>{c.event});
    }
    SDL_Event gained{};
    gained.type = SDL_WINDOWEVENT;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    told.clear();
    platform.HandleEvent(gained);
    EXPECT_TRUE(told.empty());
}

TEST_F(SdlPlatformTest, TypingGoesToTheFieldAndNotToTheDevelopmentKeys) {
    Start();
    // Reaches SDL through the text service the platform installs, which the next check confirms.
    TextInput::Start({0, 0, 100, 40});
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_d;
    platform.HandleEvent(key);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's event holds the text in a fixed char array, so the copy is bounded by its size.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "dü");
    platform.HandleEvent(text);
    key.key.keysym.sym = SDLK_BACKSPACE;
    platform.HandleEvent(key);
    key.key.keysym.sym = SDLK_RETURN;
    platform.HandleEvent(key);
    auto events = TextInput::TakeEvents();
    // The key press of d must not add an event of its own: SDL delivers typed characters
    // separately as SDL_TEXTINPUT, and counting both would enter the letter twice.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].text, "dü");
    EXPECT_EQ(events[1].kind, TextInput::Event::Kind::Backspace);
    EXPECT_EQ(events[2].kind, TextInput::Event::Kind::Submit);
    TextInput::Stop();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(SdlAudioDeviceTest, PlaysSilentlyOnTheDummyDriver) {
    // Has to be set before the audio subsystem starts, because SDL picks its driver then.
    // SDL_Init(0) starts no subsystem, so bringing up audio is left to Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    {
        // The inner scope destroys the device before SDL_Quit shuts SDL down.
        SdlAudioDevice device;
        ASSERT_TRUE(device.Open());
        auto music = AudioSynth::Tune("tune", {{60, 1}, {64, 1}}, {}, 120);
        VoiceId loop = device.Play(music, 0.5f, true);
        ASSERT_NE(loop, 0u);
        EXPECT_TRUE(device.IsPlaying(loop));
        device.SetVolume(loop, 0.1f);
        VoiceId blip = device.Play(AudioSynth::Blip("blip", 440, 660, 0.05f), 1, false);
        EXPECT_NE(blip, 0u);
        EXPECT_NE(blip, loop);
        device.Stop(loop);
        EXPECT_FALSE(device.IsPlaying(loop));
        device.Stop(loop);  // twice is harmless

        // The mixer runs on the driver's thread: a one-shot ends by itself and frees its voice, a loop
        // goes on.
        VoiceId again = device.Play(music, 0.5f, true);
        // The blip lasts 0.05 seconds. The wait polls every 10 ms and gives up after 3 seconds, so
        // a voice that does not end fails the test instead of hanging it.
        for (int waited = 0; device.IsPlaying(blip) && waited < 3000; waited += 10) SDL_Delay(10);
        EXPECT_FALSE(device.IsPlaying(blip));
        EXPECT_TRUE(device.IsPlaying(again));
    }
    SDL_Quit();
}

}  // namespace
