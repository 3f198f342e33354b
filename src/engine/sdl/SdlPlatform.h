#pragma once
// The SDL2 side of the game: one resizable, high-DPI aware portrait window (or an offscreen one with the
// dummy audio driver when headless), the renderer, text, audio, and the translation of SDL's events into
// the engine's input. It fills the engine's Screen, Application and TextInput facilities and draws the
// frames the model describes.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/DrawList.h"
#include "engine/TextInput.h"
#include "engine/Texture.h"
#include "engine/sdl/FontFinder.h"

class SdlDrawer;
class SdlAudioDevice;

struct SdlConfig {
    bool headless = false;
    int width = 540, height = 960;  // window size
    std::string title = "Holdline";
    bool audio = true;
};

class SdlPlatform : public PlatformServices, public TextInputService {
  public:
    SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform() override;

    // False (and error() says why) when the window, the renderer or the fonts are not available.
    bool Init(const SdlConfig& config);
    void Shutdown();
    // The same at the end of the program, except that the audio device is silenced and left to the process
    // exit: closing it waits for its thread to wake (some 60 ms with the dummy driver) for nothing.
    void ShutdownForExit();
    const std::string& error() const { return error_; }

    // Takes every pending event: pointer, keys, typed text, window size, quit.
    void PumpEvents();
    // Draws a frame; the picture is shown by Present().
    void Render(const DrawList& list);
    void Present();
    // Writes the frame drawn last (before Present) as a PNG of the whole window.
    bool SaveScreenshot(const std::string& path);
    // The frame drawn last, whole window, top row first.
    bool ReadFrame(std::vector<Color32>& rgba, int& width, int& height);
    // Translates one SDL event, as PumpEvents does for each pending one.
    void HandleEvent(const SDL_Event& e);

    SDL_Window* window() const { return window_; }
    // Headless, the renderer is made at the first frame drawn (or read): most headless runs draw none.
    SDL_Renderer* renderer() {
        EnsureRenderer();
        return renderer_;
    }
    // Drawable pixels per window unit (2 on a doubled high-DPI screen).
    float pixelScale() const { return pixelScale_; }
    bool audioOpen() const;

    // PlatformServices
    // Headless, nothing is opened (no browser or mail program starts); the address is logged.
    bool OpenURL(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    // TextInputService
    void Start(const Rect& area) override;
    void Stop() override;

    // The user's preferred locale from SDL ("de-DE"); "" when SDL does not know.
    static std::string PreferredLocale();

  private:
    // Makes the renderer and the drawer if they are not there yet; false (with error_) when it cannot.
    bool EnsureRenderer();
    void UpdateScreenSize();
    // Focus lost, background, terminate: releases the pointer, then tells the game.
    void LoseTheUser(AppEvent event);
    Vector2 WindowPointToScreen(float x, float y) const;

    SdlConfig config_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    FontFiles fonts_;  // for the drawer, made with the renderer
    std::unique_ptr<SdlAudioDevice> audio_;
    bool audioAbandoned_ = false;
    std::string error_;
    float pixelScale_ = 1;
    SDL_FingerID primaryFinger_ = 0;
    bool fingerDown_ = false;
    bool sdlStarted_ = false, ttfStarted_ = false;
    bool screenSaverOff_ = false;
};
