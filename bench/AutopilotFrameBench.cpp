// A whole game frame while the autopilot plays: the program's scene (track, hazards, collectibles, dialogs,
// HUD, audio on a device that plays nothing), with the autopilot steering, waiting for hazards, continuing
// through the continue dialog and playing again from the end-of-run dialog. Prints the logic time of a
// frame (Scene::Step alone, timed by hand) and heap allocations per frame after a minute and a half of
// warm-up, over all frames and over the frames of steady play, with the autopilot's deaths and continues
// over the measured frames.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "app/AppContext.h"
#include "app/GameAppScene.h"
#include "core/Controller.h"
#include "engine/AudioDevice.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "player/Autopilot.h"
#include "track/TileLibrary.h"

namespace {

using Clock = std::chrono::steady_clock;

// The run moves under the held finger. A frame that moves before and after and in which the pools did not
// grow (the scene made no new object) is steady play.
bool Moving() {
    const Controller* c = Controller::c;
    return c && c->IsMoving && c->currentState == UpdateState::GameIsRunning;
}

void BM_AutopilotFrame(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("holdline-autopilot-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    NoAudio audio;
    StartGameWorld(audio, dir, 7);
    {
        AppContext context;
        auto scene = std::make_unique<Scene>();
        BuildGameAppScene(*scene, context);
        Autopilot pilot(std::make_shared<const TileLibrary>(*TileContent::Load()), 7);
        for (int i = 0; i < 60 * 90; ++i) {
            pilot.Feed();
            scene->Step(0);
        }
        const int deaths = pilot.deaths(), continues = pilot.continues();
        std::int64_t allocations = 0, framesAllocating = 0, frames = 0;
        std::int64_t steadyAllocations = 0, steadyFramesAllocating = 0, steadyFrames = 0;
        double pilotSeconds = 0;
        std::int64_t pilotAllocations = 0;
        for (auto _ : state) {
            // The autopilot's own look and plan, apart from the frame it feeds.
            const std::int64_t beforePilot = HeapAllocations();
            const auto pilotStart = Clock::now();
            pilot.Feed();
            pilotSeconds += std::chrono::duration<double>(Clock::now() - pilotStart).count();
            pilotAllocations += HeapAllocations() - beforePilot;
            const bool moving = Moving();
            const size_t objectsBefore = scene->ObjectCount();
            TraceHeapFrom(static_cast<long>(frames));
            const std::int64_t before = HeapAllocations();
            const auto start = Clock::now();
            scene->Step(0);
            const auto end = Clock::now();
            TraceHeapEnd();
            const std::int64_t made = HeapAllocations() - before;
            allocations += made;
            framesAllocating += made > 0;
            ++frames;
            if (moving && Moving() && scene->ObjectCount() == objectsBefore) {
                TraceHeapSteady(static_cast<long>(frames) - 1);
                steadyAllocations += made;
                steadyFramesAllocating += made > 0;
                ++steadyFrames;
            }
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        }
        state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
        state.counters["pilot_us/frame"] = pilotSeconds * 1e6 / static_cast<double>(frames);
        state.counters["pilot_allocs/frame"] =
            static_cast<double>(pilotAllocations) / static_cast<double>(frames);
        state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
        state.counters["steady_frames"] = static_cast<double>(steadyFrames);
        state.counters["steady_allocs/frame"] =
            static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames > 0 ? steadyFrames : 1);
        state.counters["steady_frames_allocating"] = static_cast<double>(steadyFramesAllocating);
        state.counters["deaths"] = pilot.deaths() - deaths;
        state.counters["continues"] = pilot.continues() - continues;
        state.counters["distance"] = Controller::c ? Controller::c->GetDistance() : 0;
        scene.reset();
    }
    ResetGlobals();
    AudioDevice::Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AutopilotFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(60 * 300);

}  // namespace

BENCHMARK_MAIN();
