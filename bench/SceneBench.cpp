// One frame step of a busy scene: time per frame and heap allocations per frame, counted by the
// global operator new of this program.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

namespace {

// Drifts its object a little every frame, as most of the game's components touch their transform.
struct Drifter : Component {
    float phase = 0;
    void Update() override {
        phase += Time::deltaTime();
        Vector3& p = transform().localPosition;
        p.x += 0.01f * Time::deltaTime();
        p.y = phase > 1 ? 0 : phase;
    }
};

void BuildScene(Scene& scene, int objects, bool withTweens) {
    for (int i = 0; i < objects; ++i) {
        GameObject* o = scene.CreateObject("o");
        o->AddComponent<Drifter>();
        if (!withTweens) continue;
        // As the clue dots do: an endless smooth lap of a closed route, kept alive.
        Tweens::LocalPath(o->transform, {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}}, 4, PathType::CatmullRom)
            ->SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetAutoKill(false);
    }
}

void RunFrames(benchmark::State& state, bool withTweens) {
    Time::Reset();
    Time::SetFixedStep(1.0f / 60);
    {
        Scene scene;
        BuildScene(scene, static_cast<int>(state.range(0)), withTweens);
        for (int i = 0; i < 10; ++i) scene.Step(0);  // Start, first captures, containers at their size
        const std::int64_t before = HeapAllocations();
        for (auto _ : state) scene.Step(0);
        const std::int64_t during = HeapAllocations() - before;
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(during) / static_cast<double>(state.iterations()));
        state.counters["objects"] = static_cast<double>(state.range(0));
    }
    Time::Reset();
}

void BM_SceneFrame(benchmark::State& state) { RunFrames(state, false); }
void BM_SceneFrameWithPathTweens(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK(BM_SceneFrame)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneFrameWithPathTweens)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
