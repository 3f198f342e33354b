/*
 * Connects the game to SDL: it starts the window, fonts, renderer and sound, turns SDL events into
 * pointer, key and text input, and shows or saves frames. Init comes first and registers this
 * object with the engine's text input and application services; Shutdown withdraws it and ends
 * things in dependent order. The renderer is created on first need, so headless runs may do
 * without one. Window points, pixels and screen coordinates differ, and pixelScale_ links the
 * first two.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/AudioDevice.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/PngWriter.h"
#include "engine/Screen.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlDrawer.h"

namespace {

// None stands for a key the game does not use, and callers drop it.
KeyCode KeyOf(SDL_Keycode k) {
    if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return KeyCode::Escape;
    if (k == SDLK_SPACE) return KeyCode::Space;
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER) return KeyCode::Return;
    // Relies on the letters being consecutive in both enumerations: SDLK_c is 2 past SDLK_a, so it
    // gives A plus 2. The digits below work the same way.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    return KeyCode::None;
}

}  // namespace

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() { Shutdown(); }

// On failure error_ holds the reason, and whatever was already started stays for Shutdown, which
// checks each part before ending it.
bool SdlPlatform::Init(const SdlConfig& config) {
    config_ = config;
    if (config.headless) {
        // Must be in place before SDL_Init reads them.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The CPU draws the frames; without this SDL backs the window with an OpenGL texture, loading (and
        // at exit unloading) the whole Mesa stack for nothing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a finger drives the pointer once, not twice
    // The Back button then arrives as the key SDLK_AC_BACK, which KeyOf maps to Escape.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Audio is left out because SdlAudioDevice starts that subsystem itself, so a machine without
    // sound can still run the game.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (config.headless ? SDL_WINDOW_HIDDEN : 0);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height, flags);
    if (!window_) {
        error_ = std::string("No window: ") + SDL_GetError();
        return false;
    }
    std::vector<std::string> searched;
    fonts_ = FontFinder::Find(&searched);
    if (fonts_.regular.empty()) {
        error_ = "DejaVuSans.ttf not found (install fonts-dejavu-core or set HOLDLINE_FONT_DIR); looked in:";
        for (auto& s : searched) error_ += " " + s;
        return false;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return false;
    }
    ttfStarted_ = true;
    // A window shows a frame at once; headless, a frame is drawn only for a screenshot, often never, and the
    // renderer's window surface (a whole frame of memory) waits for it.
    if (!config.headless && !EnsureRenderer()) return false;

    // A device that does not open is dropped without failing Init, and the engine keeps the audio
    // device it had.
    if (config.audio) {
        audio_ = std::make_unique<SdlAudioDevice>();
        if (audio_->Open())
            AudioDevice::Set(audio_.get());
        else
            audio_.reset();
    }
    // SDL starts with text input on; the input fields switch it on when they need it.
    SDL_StopTextInput();
    // Registered after the last step that can fail, so a failed Init leaves no pointer to this
    // object in these services.
    TextInput::SetService(this);
    Application::SetPlatform(this);
    Application::SetSystemLocale(PreferredLocale());
    float ddpi = 0;
    // The density stays as it was when SDL cannot tell it or reports zero.
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::SetDpi(ddpi);
    UpdateScreenSize();
    return true;
}

// The device must be abandoned before Shutdown, which reads that state to choose how SDL is ended.
void SdlPlatform::ShutdownForExit() {
    if (audio_) audio_->Abandon();
    Shutdown();
}

// May run more than once, as after ShutdownForExit and again from the destructor: pointers and
// flags are cleared as their parts end.
void SdlPlatform::Shutdown() {
    // Typing ends while this object is still the registered service.
    if (TextInput::active()) TextInput::Stop();
    TextInput::SetService(nullptr);
    Application::SetPlatform(nullptr);
    if (audio_) {
        // The engine was given a plain pointer to audio_, so it is reset before the object is
        // freed.
        AudioDevice::Reset();
        // Kept in a member, because the device is gone by the time SDL is ended below.
        audioAbandoned_ = audio_->abandoned();
        audio_.reset();
    }
    // The drawer's textures belong to the renderer, so the drawer goes first, then the renderer,
    // then the window it draws to.
    drawer_.reset();
    if (ttfStarted_) TTF_Quit();
    ttfStarted_ = false;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlStarted_) {
        // SDL_Quit would close an abandoned audio device after all; the rest of SDL is ended as usual.
        if (audioAbandoned_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        else
            SDL_Quit();
    }
    sdlStarted_ = false;
}

// Does nothing once a renderer exists, so Init, Render and ReadFrame can each call it. False
// leaves the reason in error_.
bool SdlPlatform::EnsureRenderer() {
    if (renderer_) return true;
    // Headless frames are drawn by the CPU, the same on every machine; a real window tries the GPU first.
    if (!config_.headless)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Serves headless runs and is also the fallback when no accelerated renderer could be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("No renderer: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // The drawer follows what SDL actually created, not what was asked for, so a window that fell
    // back to software also draws on the CPU.
    drawer_ = std::make_unique<SdlDrawer>(renderer_, fonts_, (info.flags & SDL_RENDERER_SOFTWARE) != 0);
    return true;
}

bool SdlPlatform::audioOpen() const { return audio_ && audio_->isOpen(); }

void SdlPlatform::UpdateScreenSize() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Without a renderer yet (headless), the window's size in pixels, which its software renderer draws.
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    else
        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // On a high-density display a window 800 points wide may have 1600 pixels, which gives 2. A
    // width of zero gives 1 and avoids the division.
    pixelScale_ = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    Screen::SetWindowSize(pw, ph);
}

// SDL reports the mouse in window points, while Screen was told the size in pixels: at scale 2, x
// 100 becomes pixel 200 before the conversion.
Vector2 SdlPlatform::WindowPointToScreen(float x, float y) const {
    return Screen::WindowToScreen({x * pixelScale_, y * pixelScale_});
}

void SdlPlatform::PumpEvents() {
    bool keepAwake = Screen::sleepTimeout() == Screen::NEVER_SLEEP;
    // SDL is told only when the setting changes, not on every pump.
    if (keepAwake != screenSaverOff_) {
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        screenSaverOff_ = keepAwake;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void SdlPlatform::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            // The pixel scale and the Screen size are both refreshed, so pointer events that
            // follow are converted with the new values.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN)
                LoseTheUser(AppEvent::FocusLost);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            LoseTheUser(AppEvent::Background);
            break;
        case SDL_APP_TERMINATING:
            LoseTheUser(AppEvent::Terminate);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes out of touches are skipped, as the finger cases below
            // handle those.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::PointerDown(
                    WindowPointToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::PointerMove(
                    WindowPointToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::PointerUp(
                    WindowPointToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only the first finger down is the pointer, until it lifts.
            if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerDown_ = true;
                primaryFinger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != primaryFinger_) {
                break;
            }
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            // Finger positions are fractions of the window: 0.5 across a width of 800 is point
            // 400.
            Vector2 p = WindowPointToScreen(e.tfinger.x * static_cast<float>(ww),
                                            e.tfinger.y * static_cast<float>(wh));
            if (e.type == SDL_FINGERDOWN) Input::PointerDown(p);
            if (e.type == SDL_FINGERMOTION) Input::PointerMove(p);
            if (e.type == SDL_FINGERUP) {
                Input::PointerUp(p);
                // Frees the role of pointer for the next finger that goes down; one already
                // resting on the screen does not take over.
                fingerDown_ = false;
            }
            break;
        }
        case SDL_KEYDOWN: {
            // A held key counts as one press for the game; repeats are used only to go on deleting
            // text.
            if (e.key.repeat) {
                if (TextInput::active() && e.key.keysym.sym == SDLK_BACKSPACE) TextInput::Backspace();
                break;
            }
            SDL_Keycode k = e.key.keysym.sym;
            if (TextInput::active()) {
                // Typing is not a development shortcut: only Escape, Back and Return still reach the game.
                if (k == SDLK_BACKSPACE) TextInput::Backspace();
                // Return submits the text and then still goes on to the game as a key press.
                if (k == SDLK_RETURN || k == SDLK_KP_ENTER) TextInput::Submit();
                if (k != SDLK_ESCAPE && k != SDLK_AC_BACK && k != SDLK_RETURN && k != SDLK_KP_ENTER) break;
            }
            if (KeyCode code = KeyOf(k); code != KeyCode::None) Input::KeyDown(code);
            break;
        }
        case SDL_KEYUP:
            // Releases are passed on even while typing, so a key pressed before the field opened
            // does not stay down.
            if (KeyCode code = KeyOf(e.key.keysym.sym); code != KeyCode::None) Input::KeyUp(code);
            break;
        case SDL_TEXTINPUT:
            TextInput::Type(e.text.text);
            break;
        default:
            break;
    }
}

// One loss may bring several events, such as minimized and focus lost. The pointer lifts only if
// it is held, but each event is passed on.
void SdlPlatform::LoseTheUser(AppEvent event) {
    // Nobody can be holding the pointer in a window they no longer see: it lifts, as a finger would.
    if (Input::GetMouseButton(0)) Input::PointerUp();
    // Later moves of the old finger are then ignored, and the next finger down becomes the
    // pointer.
    fingerDown_ = false;
    Application::NotifyLifecycle(event);
}

void SdlPlatform::Render(const DrawList& list) {
    // In a headless run the first frame creates the renderer here.
    if (!EnsureRenderer()) {
        Debug::LogError("Could not draw a frame: " + error_);
        return;
    }
    Rect v = Screen::viewport();
    // Fractions are cut off, as SDL takes whole pixels.
    SDL_Rect viewport{static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.width),
                      static_cast<int>(v.height)};
    drawer_->Draw(list, viewport);
}

void SdlPlatform::Present() {
    // Headless there may be no renderer yet, and then there is nothing to show.
    if (renderer_) SDL_RenderPresent(renderer_);
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
    std::vector<Color32> rgba;
    int w = 0, h = 0;
    if (!ReadFrame(rgba, w, h)) {
        Debug::LogError("Could not read the frame for the screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    return PngWriter::Write(path, rgba.data(), w, h);
}

// Copies the whole output, bars included, as RGBA rows of width times 4 bytes. Call it after
// Render and before Present, since SDL does not promise the picture's content after presenting.
bool SdlPlatform::ReadFrame(std::vector<Color32>& rgba, int& width, int& height) {
    if (!EnsureRenderer()) return false;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

bool SdlPlatform::OpenURL(const std::string& url) {
    // Counts as opened, so callers go on as they would with a browser; long addresses are cut to
    // 120 characters in the log.
    if (config_.headless) {
        Debug::Log("Headless, not opened: " + (url.size() > 120 ? url.substr(0, 120) + "..." : url));
        return true;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

bool SdlPlatform::SetClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

void SdlPlatform::Start(const Rect& area) {
    // Screen coordinates count up from the bottom, so the top edge is y plus height: an area at y
    // 100 with height 40 starts at 140.
    Vector2 topLeft = Screen::ScreenToWindow({area.x, area.y + area.height});
    // SDL wants window points, so pixels are divided by the scale, the reverse of
    // WindowPointToScreen: at scale 2, pixel 200 is point 100.
    SDL_Rect r{static_cast<int>(topLeft.x / pixelScale_), static_cast<int>(topLeft.y / pixelScale_),
               static_cast<int>(area.width / pixelScale_), static_cast<int>(area.height / pixelScale_)};
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
}

void SdlPlatform::Stop() { SDL_StopTextInput(); }

// Gives the user's first choice, such as "en-US", or "en" when SDL names no country; empty when
// there is no preference.
std::string SdlPlatform::PreferredLocale() {
    std::string out;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            out = locales[0].language;
            if (locales[0].country) out += std::string("-") + locales[0].country;
        }
        // The strings belong to this one allocation, so they are copied into the result before it
        // is freed.
        SDL_free(locales);
    }
    return out;
}
