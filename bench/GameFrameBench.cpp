// A whole game frame as the program runs it: the scene the executable builds (track, player, collectibles,
// scenery, power-up column, audio, and whatever the game adds there), played by a finger that presses on the
// character and follows the line, dying now and then and starting again. Prints the logic time of a frame
// (Scene::Step alone, timed by hand, so the finger's own work is left out), heap allocations per frame in
// steady play, and, for the drawing, the time of one software-rendered frame of that scene at 540 x 960.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "app/AppContext.h"
#include "app/GameAppScene.h"
#include "core/Controller.h"
#include "engine/AudioDevice.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/DrawList.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/PngWriter.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"
#include "engine/SpriteMask.h"
#include "engine/Time.h"
#include "engine/sdl/SdlPlatform.h"
#include "player/Autopilot.h"
#include "player/ColorPerPixelDetectionWithRotation.h"
#include "player/MonsterPerPixelDetectionMultiple.h"
#include "player/PlayerController.h"
#include "track/TileContent.h"
#include "track/TileLibrary.h"

namespace {

// The game scene of the program in a fresh data folder, and a finger that plays it.
class GameRun {
  public:
    GameRun()
        : dir_(std::filesystem::temp_directory_path() / ("holdline-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        StartGameWorld(audio_, dir_, 7);
        scene_ = std::make_unique<Scene>();
        BuildGameAppScene(*scene_, context_);
    }
    ~GameRun() {
        scene_.reset();
        PlayerPrefs::Reset();
        Files::Reset();
        AudioDevice::Reset();
        Time::Reset();
        Debug::Reset();
        ResetGlobals();
        std::filesystem::remove_all(dir_);
    }

    Scene& scene() { return *scene_; }
    int deaths() const { return deaths_; }

    // The finger's part of a frame, before the frame runs: press on the character when the run waits,
    // follow the line while it moves, and start a new run once the last one ended.
    void Finger() {
        Controller* c = Controller::c;
        PlayerController* player = c ? c->playerController : nullptr;
        const Camera* cam = Camera::main();
        if (!c || !player || !cam) return;
        if (keyDown_) {
            Input::KeyUp(KeyCode::R);
            keyDown_ = false;
        }
        if (player->isPlayerDeath() || c->currentState == UpdateState::PlayerIsDead) {
            if (held_) Input::PointerUp();
            held_ = false;
            // Once the run is over, the developer key R starts the next one, as no dialog does yet.
            if (c->currentState == UpdateState::PlayerIsDead && !counted_) {
                ++deaths_;
                counted_ = true;
                Input::KeyDown(KeyCode::R);
                keyDown_ = true;
            }
            return;
        }
        counted_ = false;
        const Vector3 at = player->transform().position();
        if (!held_) {
            const Vector3 s = cam->WorldToScreenPoint(at);
            Input::PointerDown({s.x, s.y});
            held_ = true;
            return;
        }
        float lineX = 0;
        if (LineCentreAt(at.y, lineX)) {
            const Vector3 s = cam->WorldToScreenPoint({lineX, at.y, at.z});
            Input::PointerMove({s.x, s.y});
        }
    }

  private:
    // The middle of the line's coverage in the row of the mask under world height y.
    bool LineCentreAt(float y, float& x) const {
        for (const SpriteMask* mask : scene_->FindObjectsOfType<SpriteMask>()) {
            if (!mask->sprite || !mask->sprite->texture) continue;
            const Sprite& s = *mask->sprite;
            const Texture& t = *s.texture;
            const Vector3 origin = mask->transform().position();
            const int row = static_cast<int>((y - origin.y) * s.pixelsPerUnit + s.pivot.y);
            if (row < 0 || row >= t.height()) continue;
            double sum = 0, weighted = 0;
            for (int i = 0; i < t.width(); ++i) {
                const double a = t.GetPixel32(i, row).a;
                sum += a;
                weighted += a * (i + 0.5);
            }
            if (sum <= 0) continue;
            x = origin.x + static_cast<float>((weighted / sum - s.pivot.x) / s.pixelsPerUnit);
            return true;
        }
        return false;
    }

    std::filesystem::path dir_;
    NoAudio audio_;
    AppContext context_;
    std::unique_ptr<Scene> scene_;
    bool held_ = false;
    bool keyDown_ = false;
    bool counted_ = false;
    int deaths_ = 0;
};

using Clock = std::chrono::steady_clock;

// A moving frame counts as steady play when the run still moves after it and the pools did not grow in it
// (a pool grows while the first runs meet a tile kind, adaptor or item more often at once than before).
bool SteadyAfter(const Scene& scene, size_t objectsBefore) {
    const Controller* c = Controller::c;
    return c && c->IsMoving && c->currentState == UpdateState::GameIsRunning &&
           scene.ObjectCount() == objectsBefore;
}

void BM_GameFrame(benchmark::State& state) {
    GameRun run;
    // Warm up: the first runs meet every tile kind, adaptor and collectible, and the pools reach their size.
    for (int i = 0; i < 60 * 90; ++i) {
        run.Finger();
        run.scene().Step(0);
    }
    // Steady play: frames in which the run moves under the held finger (not the crash, the end-of-run
    // dialogs or the start of the next run).
    std::int64_t allocations = 0, framesAllocating = 0, frames = 0;
    std::int64_t movingAllocations = 0, movingFramesAllocating = 0, movingFrames = 0;
    std::int64_t steadyAllocations = 0, steadyFramesAllocating = 0, steadyFrames = 0;
    double movingSeconds = 0;
    const int deathsBefore = run.deaths();
    for (auto _ : state) {
        run.Finger();
        const bool moving = Controller::c && Controller::c->IsMoving &&
                            Controller::c->currentState == UpdateState::GameIsRunning;
        const size_t objectsBefore = run.scene().ObjectCount();
        TraceHeapFrom(static_cast<long>(frames));
        const std::int64_t before = HeapAllocations();
        const auto start = Clock::now();
        run.scene().Step(0);
        const auto end = Clock::now();
        TraceHeapEnd();
        const std::int64_t made = HeapAllocations() - before;
        const double seconds = std::chrono::duration<double>(end - start).count();
        allocations += made;
        framesAllocating += made > 0;
        ++frames;
        if (moving) {
            movingAllocations += made;
            movingFramesAllocating += made > 0;
            ++movingFrames;
            movingSeconds += seconds;
            if (SteadyAfter(run.scene(), objectsBefore)) {
                TraceHeapSteady(static_cast<long>(frames) - 1);
                steadyAllocations += made;
                steadyFramesAllocating += made > 0;
                ++steadyFrames;
            }
        }
        state.SetIterationTime(seconds);
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
    const double moved = static_cast<double>(std::max<std::int64_t>(movingFrames, 1));
    state.counters["moving_frames"] = static_cast<double>(movingFrames);
    state.counters["moving_us"] = movingSeconds * 1e6 / moved;
    state.counters["moving_allocs/frame"] = static_cast<double>(movingAllocations) / moved;
    state.counters["moving_frames_allocating"] = static_cast<double>(movingFramesAllocating);
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["steady_allocs/frame"] =
        static_cast<double>(steadyAllocations) / static_cast<double>(std::max<std::int64_t>(steadyFrames, 1));
    state.counters["steady_frames_allocating"] = static_cast<double>(steadyFramesAllocating);
    state.counters["deaths"] = run.deaths() - deathsBefore;
    state.counters["distance"] = Controller::c ? Controller::c->GetDistance() : 0;
}
BENCHMARK(BM_GameFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(60 * 300);

// One frame of the same scene twenty seconds into play (the track with a claw and an obstacle, coins, the
// player's trail, the HUD and the menu buttons), drawn as headless runs draw it: the draw list built from the
// scene and rendered on the CPU (text included), then handed to SDL's offscreen window. With the argument 1
// the autopilot has played until hazards stand on the screen, the run has just crashed there and the
// continue dialog stands over it: the busiest screen of the game.
constexpr int BUSY_SECONDS = 75;

// At least two hazard parts that harm (obstacles, claws, monsters) lie within the camera's view.
bool HazardsOnScreen(const Scene& scene) {
    const Camera* cam = Camera::main();
    if (!cam) return false;
    const float y = cam->transform().position().y, half = cam->orthographicSize;
    int seen = 0;
    auto count = [&](const auto& parts) {
        for (const auto* part : parts)
            if (std::abs(part->transform().position().y - y) < half) ++seen;
    };
    count(scene.FindObjectsOfType<ColorPerPixelDetectionWithRotation>());
    count(scene.FindObjectsOfType<MonsterPerPixelDetectionMultiple>());
    return seen >= 2;
}

// Plays the run to the screen BM_GameFrameDrawn draws: 0 the held run, 1 the busiest screen.
void PlayTo(GameRun& run, std::int64_t screen) {
    if (screen == 0) {
        for (int i = 0; i < 60 * 20; ++i) {
            run.Finger();
            run.scene().Step(0);
        }
        return;
    }
    // The autopilot plays until hazards stand on the screen, at least BUSY_SECONDS.
    Autopilot pilot(std::make_shared<const TileLibrary>(*TileContent::Load()), 7);
    for (int i = 0; i < 60 * BUSY_SECONDS || (i < 60 * 600 && !HazardsOnScreen(run.scene())); ++i) {
        pilot.Feed();
        run.scene().Step(0);
    }
    if (Controller::c) Controller::c->PlayerOffLine();
    for (int i = 0; i < 60 * 2; ++i) run.scene().Step(0);  // the dialog opens after a second
}

void BM_GameFrameDrawn(benchmark::State& state) {
    SdlPlatform platform;
    if (!StartHeadless(platform, state)) return;
    {
        GameRun run;
        PlayTo(run, state.range(0));
        SceneRenderer renderer;
        DrawList list;
        for (auto _ : state) {
            renderer.Build(run.scene(), list);
            platform.Render(list);
            platform.Present();
        }
        state.counters["triangles"] = static_cast<double>(list.TriangleCount());
        if (const char* path = std::getenv("HOLDLINE_BENCH_SCREENSHOT")) platform.SaveScreenshot(path);
    }
    platform.Shutdown();
}
BENCHMARK(BM_GameFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A screenshot of the busiest screen as `--screenshot` takes it: the frame drawn, read back from SDL, encoded
// as a PNG and written to a file. Prints each part's mean time in milliseconds (draw_ms, read_ms, encode_ms,
// write_ms), the encoding's share of the whole (encode_share) and the file's size (png_kb).
void BM_GameScreenshot(benchmark::State& state) {
    SdlPlatform platform;
    if (!StartHeadless(platform, state)) return;
    {
        GameRun run;
        PlayTo(run, 1);
        SceneRenderer renderer;
        DrawList list;
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("holdline-bench-" + std::to_string(::getpid()) + ".png");
        double draw = 0, read = 0, encode = 0, write = 0;
        size_t bytes = 0;
        std::vector<Color32> rgba;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            renderer.Build(run.scene(), list);
            platform.Render(list);
            platform.Present();
            const auto t1 = Clock::now();
            int w = 0, h = 0;
            if (!platform.ReadFrame(rgba, w, h)) {
                state.SkipWithError("the frame could not be read");
                break;
            }
            const auto t2 = Clock::now();
            const std::vector<std::uint8_t> png = PngWriter::Encode(rgba.data(), w, h);
            const auto t3 = Clock::now();
            if (std::FILE* f = std::fopen(file.c_str(), "wb")) {  // as PngWriter::Write does
                std::fwrite(png.data(), 1, png.size(), f);
                std::fclose(f);
            }
            const auto t4 = Clock::now();
            draw += std::chrono::duration<double>(t1 - t0).count();
            read += std::chrono::duration<double>(t2 - t1).count();
            encode += std::chrono::duration<double>(t3 - t2).count();
            write += std::chrono::duration<double>(t4 - t3).count();
            bytes = png.size();
        }
        std::filesystem::remove(file);
        const double n = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
        state.counters["draw_ms"] = draw * 1e3 / n;
        state.counters["read_ms"] = read * 1e3 / n;
        state.counters["encode_ms"] = encode * 1e3 / n;
        state.counters["write_ms"] = write * 1e3 / n;
        state.counters["encode_share"] = encode / std::max(draw + read + encode + write, 1e-12);
        state.counters["png_kb"] = static_cast<double>(bytes) / 1024.0;
    }
    platform.Shutdown();
}
BENCHMARK(BM_GameScreenshot)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
