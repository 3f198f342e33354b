// The track's start-up and running costs: reading the tile content and rasterising its 53 line masks, and
// one frame of a held run on the real content (strip, pool, adaptors, tiles checking the player), with the
// heap allocations a warm frame makes, counted by the global operator new of this program.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "AllocationCounter.h"
#include "analytics/RecordingAnalyticsService.h"
#include "analytics/TalvikAnalytics.h"
#include "app/GameScene.h"
#include "core/Controller.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "track/TileLibrary.h"

namespace {

void BM_LoadTrackContent(benchmark::State& state) {
    for (auto _ : state) {
        auto content = TileContent::Load();
        TileLibrary library(std::move(*content));
        benchmark::DoNotOptimize(library.MaskOf("TILE_26"));
    }
}
BENCHMARK(BM_LoadTrackContent)->Unit(benchmark::kMillisecond);

void BM_HeldRunFrame(benchmark::State& state) {
    Debug::Capture();
    TalvikAnalytics::SetService(std::make_unique<RecordingAnalyticsService>());
    Time::SetFixedStep(1.0f / 60.0f);
    auto library = std::make_shared<const TileLibrary>(*TileContent::Load());
    Scene scene;
    GameSceneObjects objects = GameScene::Build(scene, library);
    scene.Step(0);
    objects.controller->IsMoving = true;
    // Warm up: every tile kind and adaptor the run meets gets its copies made.
    for (int i = 0; i < 60 * 120; ++i) scene.Step(0);
    const std::int64_t before = HeapAllocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene.Step(0);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(HeapAllocations() - before) / static_cast<double>(frames);
    state.counters["distance"] = objects.controller->GetDistance();
    TalvikAnalytics::ResetService();
    Debug::Reset();
}
BENCHMARK(BM_HeldRunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
