// Offscreen frames of 300 sprites and 30 labels at 540 x 960, drawn by SDL's software renderer as headless
// runs draw them; prints frames per second ("fps"). The second benchmark is the model's share alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Raster.h"
#include "engine/Scene.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextLabel.h"
#include "engine/sdl/SdlPlatform.h"

namespace {

// Turns and drifts its object, so every frame differs.
class Spin : public Component {
  public:
    // Update divides by a fixed 60, not by measured time, so 30 turns the object by 0.5 each frame
    // however fast the benchmark runs.
    float speed = 30;

  protected:
    void Update() override {
        transform().localRotation = transform().localRotation * Quaternion::Euler(0, 0, speed / 60);
        transform().localPosition.y -= 0.01f;
        // Wraps from the bottom to the top: -8.005 becomes 7.995. The sprites thus stay between -8
        // and 8, and a long run keeps the same load as a short one.
        if (transform().localPosition.y < -8) transform().localPosition.y += 16;
    }
};

// Rewrites its label every frame, as a score counter does.
class Counter : public Component {
  public:
    TextLabel* label = nullptr;
    int value = 0;

  protected:
    // Adds before it prints, so the first text is "Score 7". The label is used unchecked and must
    // be set before the first step.
    void Update() override { label->text = "Score " + std::to_string(value += 7); }
};

struct BenchScene {
    Scene scene;
    BenchScene() {
        auto* cam = scene.CreateObject("camera")->AddComponent<Camera>();
        cam->orthographicSize = 8;
        cam->transform().localPosition = {0, 0, -10};
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (int i = 0; i < 8; ++i) {
            auto t = std::make_shared<Texture>(96, 96, "sprite " + std::to_string(i));
            // Red rises from 0.2 to 0.9 and blue falls from 1 to 0.3 over the eight textures, so
            // both stay within 0 to 1.
            Raster::FillRoundedRect(*t, {4, 4, 88, 88}, 20, Color(0.2f + 0.1f * i, 0.5f, 1 - 0.1f * i));
            Raster::FillCircle(*t, {48, 48}, 20, Color::white());
            sprites.push_back(Sprite::Create(t));
        }
        for (int i = 0; i < 300; ++i) {
            auto* o = scene.CreateObject("sprite");
            // A grid of 15 columns and 20 rows: the integer division gives the row. The last
            // sprite, 299, is column 14, row 19, at (4.2, 7.7).
            o->transform.localPosition = {-4.2f + 0.6f * static_cast<float>(i % 15),
                                          -7.5f + 0.8f * static_cast<float>(i / 15), 0};
            auto* r = o->AddComponent<SpriteRenderer>();
            // Eight sprites and three sorting orders repeat out of step, so the same pair returns
            // only after 24 objects.
            r->sprite = sprites[static_cast<size_t>(i) % sprites.size()];
            r->sortingOrder = i % 3;
            r->flipX = i % 2 == 1;
            o->AddComponent<Spin>()->speed = static_cast<float>(10 + i % 50);
        }
        auto* canvas = scene.CreateObject("canvas")->AddComponent<Canvas>();
        for (int i = 0; i < 30; ++i) {
            auto* o = scene.CreateObject("label", &canvas->transform());
            o->transform.localPosition = {i % 2 ? 250.0f : -250.0f, 900.0f - 60.0f * static_cast<float>(i),
                                          0};
            auto* label = o->AddComponent<TextLabel>();
            label->size = {500, 60};
            label->fontSize = 36;
            label->text = "Grüße Nummer " + std::to_string(i);
            // Five labels change their text each frame; the other 25 keep theirs.
            if (i < 5) o->AddComponent<Counter>()->label = label;
        }
    }
};

void BM_HeadlessFrame(benchmark::State& state) {
    SdlPlatform platform;
    if (!StartHeadless(platform, state)) return;
    {
        // The inner block destroys the list, the renderer and the scene before the platform shuts
        // down.
        BenchScene bench;
        SceneRenderer renderer;
        DrawList list;
        for (auto _ : state) {
            bench.scene.Step(1.0f / 60);
            renderer.Build(bench.scene, list);
            platform.Render(list);
            platform.Present();
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        // Read after the loop, so it describes the list as the last Build left it.
        state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    }
    platform.Shutdown();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BuildDrawList(benchmark::State& state) {
    // No platform is started here, so the screen size is set by hand before the scene is built.
    Screen::SetWindowSize(540, 960);
    BenchScene bench;
    SceneRenderer renderer;
    DrawList list;
    for (auto _ : state) {
        bench.scene.Step(1.0f / 60);
        renderer.Build(bench.scene, list);
        // Keeps the compiler from dropping the work, as nothing draws the list.
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
