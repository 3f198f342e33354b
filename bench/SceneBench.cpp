// One frame step of a busy scene: time per frame and heap allocations per frame, counted by the
// global operator new of this program.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

namespace {

std::atomic<std::int64_t> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    auto a = static_cast<std::size_t>(align);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = AllocateAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    if (void* p = AllocateAligned(size, align)) return p;
    throw std::bad_alloc();
}
// Every pointer here came from malloc or aligned_alloc above, which free releases.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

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
        const std::int64_t before = allocations.load();
        for (auto _ : state) scene.Step(0);
        const std::int64_t during = allocations.load() - before;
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
