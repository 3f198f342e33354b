#include "app/App.h"

#include <SDL.h>

#include <filesystem>
#include <future>
#include <iostream>
#include <memory>

#include "app/InputScript.h"
#include "engine/Application.h"
#include "engine/Crypto.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/DrawList.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/sdl/SdlPlatform.h"
#include "storage/IOUtils.h"
#include "texts/Resources.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The start-up's worker threads (masks, sounds) would each get a heap of their own and keep its freed
// temporaries resident; one heap for all, and the pages freed by the start-up handed back after the first
// frame, keep the program's resident memory near what it really holds.
void UseOneHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}
void ReturnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

constexpr float HEADLESS_STEP = 1.0f / 60.0f;

std::string DefaultDataDir() {
    std::string dir;
    if (char* pref = SDL_GetPrefPath("Holdline", "holdline")) {
        dir = pref;
        SDL_free(pref);
    }
    return dir;
}

// The SDL event the platform sends when the player leaves the game in the way a script names.
SDL_Event ScriptedAppEvent(ScriptEvent::AppKind kind) {
    SDL_Event e{};
    switch (kind) {
        case ScriptEvent::AppKind::FocusLost:
        case ScriptEvent::AppKind::Minimised:
            e.type = SDL_WINDOWEVENT;
            e.window.event = kind == ScriptEvent::AppKind::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST
                                                                     : SDL_WINDOWEVENT_MINIMIZED;
            break;
        case ScriptEvent::AppKind::Background:
            e.type = SDL_APP_WILLENTERBACKGROUND;
            break;
        case ScriptEvent::AppKind::Terminate:
            e.type = SDL_APP_TERMINATING;
            break;
    }
    return e;
}

void PaceFrame(Uint64 frameStart, int targetFps) {
    if (targetFps <= 0) return;
    const double budget = 1.0 / targetFps;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / freq;
        double left = budget - elapsed;
        if (left <= 0) return;
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
    }
}

}  // namespace

int RunApp(const AppOptions& options, const SceneBuilder& build) {
    UseOneHeap();
    // The secured settings' OpenSSL context takes milliseconds to set up (loading its providers): it is made
    // on a thread of its own while the platform starts and the scene is built; the first secured value read
    // or written waits for it if need be.
    auto crypto = std::async(std::launch::async, Crypto::Prepare);
    InputScript script;
    if (!options.inputFile.empty()) {
        auto text = Files::ReadAllText(options.inputFile);
        if (!text) {
            std::cerr << "holdline: cannot read the input script " << options.inputFile << "\n";
            return 2;
        }
        std::string error;
        script = InputScript::Parse(*text, &error);
        if (!error.empty()) {
            std::cerr << "holdline: " << options.inputFile << ": " << error << "\n";
            return 2;
        }
        script.DeferFirstFramePointerEvents();
    }

    // An output that cannot be written is said before the run, not after it.
    for (const std::string* output : {&options.reportPath, &options.screenshot}) {
        if (output->empty()) continue;
        const std::filesystem::path folder = std::filesystem::path(*output).parent_path();
        std::error_code ec;
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
            std::cerr << "holdline: the folder of " << *output << " does not exist\n";
            return 2;
        }
    }

    // Where the texts, word lists and tiles come from: the option, else the search Resources makes.
    if (!options.contentDir.empty()) Resources::SetFolder(options.contentDir);
    if (std::error_code error; !std::filesystem::is_directory(Resources::Folder(), error)) {
        std::cerr << "holdline: no content folder at " << Resources::Folder()
                  << "; name one with --content-dir DIR or " << Resources::FOLDER_VARIABLE << "\n";
        return 2;
    }

    SdlPlatform platform;
    SdlConfig config;
    config.headless = options.headless;
    config.width = options.width;
    config.height = options.height;
    if (!platform.Init(config)) {
        std::cerr << "holdline: " << platform.error() << "\n";
        return 1;
    }

    std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    // Without a data folder nothing the player earns could be kept: say so instead of playing on.
    if (dataDir.empty()) {
        std::cerr << "holdline: no per-user data folder is available (" << SDL_GetError()
                  << "); name one with --data-dir\n";
        return 1;
    }
    if (!Files::CreateDirectories(dataDir)) {
        std::cerr << "holdline: cannot create the data folder " << dataDir << "\n";
        return 1;
    }
    Files::SetDataPath(dataDir);
    IOUtils::RemoveStaleTemporaries();
    PlayerPrefs::Open(dataDir);
    if (!options.lang.empty()) Application::SetSystemLocale(options.lang);
    if (options.seed) Random::Seed(*options.seed);
    // Headless frames are not paced, so their wall time says nothing: they last 1/60 s unless told.
    Time::SetFixedStep(options.fixedDt > 0 ? options.fixedDt : options.headless ? HEADLESS_STEP : 0.0f);
    Screen::SetSleepTimeout(Screen::NEVER_SLEEP);
    if (options.now) DateTime::StartGameClock(*options.now);

    AppContext context;
    context.options = options;
    // Placeholders, so these two come first whatever the builder adds; filled in at exit.
    context.report.Set("frames", 0);
    context.report.Set(
        "size", std::vector<double>{static_cast<double>(options.width), static_cast<double>(options.height)});
    std::error_code ignored;
    context.report.Set("contentDir",
                       std::filesystem::absolute(Resources::Folder(), ignored).lexically_normal().string());
    auto scene = std::make_unique<Scene>();
    build(*scene, context);

    SceneRenderer sceneRenderer;
    DrawList drawList;
    int status = 0;
    Uint64 previous = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        platform.PumpEvents();
        const long long frame = Time::frameCount() + 1;
        script.Apply(frame, platform.pixelScale(), [&platform](ScriptEvent::AppKind kind) {
            platform.HandleEvent(ScriptedAppEvent(kind));
        });
        if (context.beforeFrame) context.beforeFrame();
        scene->Step(static_cast<float>(static_cast<double>(frameStart - previous) / frequency));
        if (frame == 1) ReturnFreedPages();
        previous = frameStart;
        const bool last = Application::quitRequested() || (options.frames > 0 && frame >= options.frames);
        if (!options.headless || (last && !options.screenshot.empty())) {
            sceneRenderer.Build(*scene, drawList);
            platform.Render(drawList);
            if (last && !options.screenshot.empty() && !platform.SaveScreenshot(options.screenshot))
                status = 1;
            platform.Present();
        }
        if (last) break;
        if (!options.headless) PaceFrame(frameStart, Time::targetFrameRate());
    }

    int w = 0, h = 0;
    SDL_GetWindowSize(platform.window(), &w, &h);
    context.report.Set("frames", static_cast<std::int64_t>(Time::frameCount()));
    context.report.Set("size", std::vector<double>{static_cast<double>(w), static_cast<double>(h)});
    context.report.Set("screen", std::vector<double>{static_cast<double>(Screen::width()),
                                                     static_cast<double>(Screen::height())});
    Rect v = Screen::viewport();
    context.report.Set("viewport", std::vector<double>{v.x, v.y, v.width, v.height});
    if (!options.reportPath.empty()) {
        context.report.Collect();
        if (!context.report.Write(options.reportPath)) {
            std::cerr << "holdline: cannot write the report " << options.reportPath << "\n";
            status = 1;
        }
    }
    Application::NotifyLifecycle(AppEvent::Quit);
    scene.reset();  // its audio sources stop their voices while the mixer still exists
    // Whatever the game stored in the settings store since its last flush is kept, as on a platform quit.
    if (!PlayerPrefs::Save()) status = 1;
    platform.ShutdownForExit();
    return status;
}
