// Every hazard tile must be passable by a careful player at the run's top speed, with and without haste (and
// slowly), whatever phase its movers are in when the player arrives: the search below looks for a way up the
// line that waits (finger lifted) or moves at full speed and never lies under a solid texel of a hazard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "hazards/EyeOctopusAI.h"
#include "hazards/HazardProbe.h"
#include "hazards/HazardTiles.h"
#include "hazards/IdleController.h"
#include "hazards/Kamikaze.h"
#include "hazards/LineSampler.h"
#include "hazards/TrapezoidTrigger.h"
#include "player/PlayerController.h"

namespace {

constexpr float DT = 1.0f / 60;
constexpr float CELL = 1.0f / 24;      // the line is sampled every 1/24 unit
constexpr float TOP_SPEED = 2 * 2.5f;  // speed 2 at the highest speed factor
constexpr float HASTE = 1.5f;
constexpr float SLOW_SPEED = 2.5f;     // below the start of a run (2.8): a slow run under the snail
constexpr int ENTRY_STRIDE = 3;        // every 1/20 s of phase
constexpr float CROSSING_BUDGET = 12;  // seconds a careful player may spend on one tile

// Where the stand-in player sits while the octopus decides where to strike: above it, below left, below
// right. The union of the three futures covers wherever the real player is.
const Vector3 AIMS[] = {{0, 1000, 0}, {-1000, -1000, 0}, {1000, -1000, 0}};

bool HasKind(const TileHazards& t, HazardKind k) {
    return std::any_of(t.hazards.begin(), t.hazards.end(), [k](const HazardSpec& h) { return h.kind == k; });
}

// The time after which the tile's hazards repeat (or, for random monsters, a span long enough to see them
// all act): every phase in it is tried.
float PhaseWindow(const TileHazards& t) {
    float window = 0;
    for (const HazardSpec& h : t.hazards) {
        if (h.kind == HazardKind::Path) {
            float length = 0;
            for (size_t i = 0; i + 1 < h.corners.size(); ++i)
                length += Vector2::Distance(h.corners[i], h.corners[i + 1]);
            if (h.closed) length += Vector2::Distance(h.corners.back(), h.corners.front());
            // An open route's movers wait up to one lap before they start.
            window = std::max(window, length / h.speed * (h.closed ? 1 : 2));
        } else if (h.kind == HazardKind::Rotator) {
            window = std::max(window, 360.0f / static_cast<float>(h.arms) / (h.speed * h.factor));
        } else if (h.kind == HazardKind::Cocodemon || h.kind == HazardKind::Octopus) {
            window = std::max(window, 6.0f);
        } else {
            window = std::max(window, 1.6f);
        }
    }
    return std::min(window, 16.0f);
}

// One future of a tile: a fresh scene with the stand-in player at `aim`, the shared generator at `seed`.
class TileRun {
  public:
    TileRun(const std::string& tag, std::uint64_t seed, Vector3 aim) {
        Time::Reset();
        Time::SetFixedStep(DT);
        Random::Seed(seed);
        scene_.RegisterTemplate("Player", [](Scene& s) {
            GameObject* p = s.CreateObject("Player");
            p->AddComponent<PlayerController>();
            return p;
        });
        run_.controller->AddPlayer();
        run_.controller->PlayerTransform()->SetPosition(aim);
        const TileLayout* layout = HazardTiles::Get().library->content().Find(tag);
        tile_ = HazardTiles::Get().library->Build(scene_, *layout);
        sampler_.layout = layout;
        sampler_.cellLength = CELL;
        sampler_.dt = DT;
    }
    ~TileRun() { Time::Reset(); }

    Scene& scene() { return scene_; }
    GameObject& tile() { return *tile_; }
    const LineSampler& sampler() const { return sampler_; }

  private:
    Scene scene_;
    IdleController run_{scene_};
    GameObject* tile_ = nullptr;
    LineSampler sampler_;
};

struct TileFutures {
    HarmGrid base;
    std::vector<RocketLayer> rockets;
};

TileFutures Futures(const TileHazards& t, std::uint64_t seed, int steps) {
    TileFutures f;
    const bool aimed = HasKind(t, HazardKind::Octopus);
    for (const Vector3& aim : AIMS) {
        TileRun run(t.tile, seed, aim);
        HarmGrid g = run.sampler().Sample(run.scene(), run.tile(), run.tile(), steps);
        if (f.base.steps() == 0)
            f.base = std::move(g);
        else
            f.base.Merge(g);
        if (!aimed) break;
    }
    // Each trigger's rocket on its own, launched in frame 0, with the cell where the line enters the area.
    TileRun probe(t.tile, seed, AIMS[0]);
    const auto triggers = probe.tile().GetComponentsInChildren<TrapezoidTrigger>(true);
    for (size_t i = 0; i < triggers.size(); ++i) {
        TileRun run(t.tile, seed, AIMS[0]);
        TrapezoidTrigger* trigger = run.tile().GetComponentsInChildren<TrapezoidTrigger>(true)[i];
        RocketLayer layer;
        layer.triggerCell = run.sampler().FirstCellWhere(
            run.tile(), [trigger](Vector3 p) { return trigger->IsPointInTrigger(p); });
        if (layer.triggerCell < 0) continue;  // the line never enters it: the rocket stays parked
        trigger->InvokeTrigger();
        Kamikaze* launched = nullptr;
        for (Kamikaze* k : run.tile().GetComponentsInChildren<Kamikaze>(true))
            if (k->s) launched = k;
        if (!launched) continue;
        layer.harm = run.sampler().Sample(run.scene(), run.tile(), *launched->gameObject(), steps);
        f.rockets.push_back(std::move(layer));
    }
    std::sort(f.rockets.begin(), f.rockets.end(),
              [](const RocketLayer& a, const RocketLayer& b) { return a.triggerCell < b.triggerCell; });
    return f;
}

}  // namespace

TEST(PassabilityTest, EveryHazardTileHasASafePassageAtTopSpeedWithAndWithoutHasteAndWhenSlow) {
    const HazardContent& content = *HazardTiles::Get().hazards;
    ASSERT_FALSE(content.tiles.empty());
    std::ostringstream failures;
    for (const TileHazards& t : content.tiles) {
        if (t.hazards.empty()) continue;
        const bool random = HasKind(t, HazardKind::Cocodemon) || HasKind(t, HazardKind::Octopus);
        const int window = static_cast<int>(PhaseWindow(t) / DT);
        const int budget = static_cast<int>(CROSSING_BUDGET / DT);
        for (std::uint64_t seed :
             random ? std::vector<std::uint64_t>{1, 2, 3} : std::vector<std::uint64_t>{1}) {
            const TileFutures f = Futures(t, seed, window + budget);
            // Every hazard tile reaches its line somewhere, sometime: otherwise its hazards are scenery (or
            // the sampling misses them).
            bool touches = !f.rockets.empty();
            for (int s = 0; s < f.base.steps() && !touches; ++s)
                for (int c = 0; c < f.base.cells() && !touches; ++c) touches = f.base.Get(s, c);
            if (!touches) failures << t.tile << ": no hazard ever reaches the line\n";
            for (float speed : {SLOW_SPEED, TOP_SPEED, TOP_SPEED * HASTE}) {
                PassageQuery q;
                q.base = &f.base;
                q.rockets = f.rockets;
                q.cellsPerStep = static_cast<int>(std::lround(speed * DT / CELL));
                q.maxSteps = budget;
                int failed = 0, first = -1;
                for (int entry = 0; entry < window; entry += ENTRY_STRIDE) {
                    q.entryStep = entry;
                    std::optional<Passage> p = FindSafePassage(q);
                    if (!p && failed++ == 0) first = entry;
                }
                if (failed)
                    failures << t.tile << " seed " << seed << " speed " << speed << ": no passage for "
                             << failed << " of " << (window + ENTRY_STRIDE - 1) / ENTRY_STRIDE
                             << " phases (first at " << first * DT << " s)\n";
            }
        }
    }
    EXPECT_EQ(failures.str(), "");
}

// The search looks at one tile at a time, so no hazard may reach into the tiles below or above its own.
TEST(PassabilityTest, NoHazardReachesBeyondItsOwnTile) {
    std::ostringstream failures;
    for (const TileHazards& t : HazardTiles::Get().hazards->tiles) {
        for (const Vector3& aim : AIMS) {
            TileRun run(t.tile, 1, aim);
            for (TrapezoidTrigger* trigger : run.tile().GetComponentsInChildren<TrapezoidTrigger>(true))
                trigger->InvokeTrigger();
            const HazardProbe probe(run.tile());
            const float height = run.sampler().layout->Height();
            float low = 1e9f, high = -1e9f;
            for (int s = 0; s < static_cast<int>(PhaseWindow(t) / DT) + 180; ++s) {
                run.scene().Step(DT);
                for (const HazardProbe::Part& part : probe.parts()) {
                    const HazardProbe::Box b = HazardProbe::Bounds(part);
                    // Off-screen to the side (a spent fireball, a rocket past the edge) harms no tile.
                    if (b.maxX < -4.8f || b.minX > 4.8f) continue;
                    low = std::min(low, b.minY);
                    high = std::max(high, b.maxY);
                }
            }
            if (low < 0 || high > height)
                failures << t.tile << ": hazards reach from y " << low << " to " << high << " on a tile of "
                         << height << "\n";
        }
    }
    EXPECT_EQ(failures.str(), "");
}

TEST(SafePassageTest, TheSearchWaitsForAGapMovesAtFullSpeedAndFindsNoneThroughAWall) {
    struct Case {
        const char* name;
        int wallFrom, wallTo;  // frames during which cell 20 is harmful (to exclusive; -1: never)
        std::optional<int> arrival;
    };
    // 60 cells at 2 a frame: 30 frames from base to top when nothing is in the way (the top is cell 59).
    const Case cases[] = {
        {"clear", -1, -1, 30},
        {"wall for ever", 0, 1000, std::nullopt},
        {"wall for the first second", 0, 60, 60 + 20},  // wait below it, then 40 cells to go
        {"wall later", 40, 1000, 30},                   // past it before it comes
    };
    for (const Case& c : cases) {
        HarmGrid grid(200, 60);
        for (int s = std::max(0, c.wallFrom); s < c.wallTo && s < 200; ++s) grid.Set(s, 20);
        PassageQuery q;
        q.base = &grid;
        q.cellsPerStep = 2;
        std::optional<Passage> p = FindSafePassage(q);
        ASSERT_EQ(p.has_value(), c.arrival.has_value()) << c.name;
        if (p) {
            EXPECT_NEAR(p->arrivalStep, *c.arrival, 1) << c.name;
        }
    }
}

TEST(SafePassageTest, ARocketLaunchedWhenThePlayerReachesItsTriggerIsWaitedOut) {
    HarmGrid base(300, 60);
    PassageQuery q;
    q.base = &base;
    q.cellsPerStep = 2;
    RocketLayer rocket;
    rocket.triggerCell = 10;
    rocket.harm = HarmGrid(300, 60);
    // From its launch the rocket sweeps cells 30 to 40 for one second.
    for (int s = 0; s < 60; ++s)
        for (int c = 30; c <= 40; ++c) rocket.harm.Set(s, c);
    q.rockets.push_back(rocket);
    std::optional<Passage> p = FindSafePassage(q);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->launchSteps.size(), 1u);
    EXPECT_GE(p->arrivalStep, p->launchSteps[0] + 60) << "it waited for the rocket to pass";
    for (int c = 0; c < 60; ++c) base.Set(0, c);
    EXPECT_FALSE(FindSafePassage(q)) << "a harmful base as the player arrives";
}

TEST(SafePassageTest, ASpeedOfPartCellsAFrameAndASlowingRunArriveWhenTheirCellsAddUp) {
    struct Case {
        const char* name;
        double speed, change;
        int changeFrames, arrival;
    };
    // 60 cells: the top (cell 59) is reached in the first frame whose cells add up to 59.
    const Case cases[] = {
        {"whole cells", 2, 0, 0, 30},
        {"two and a half a frame", 2.5, 0, 0, 24},          // 24 * 2.5 = 60, 23 * 2.5 = 57.5
        {"slowing from two", 2, -0.02, 50, 36},             // 2n - 0.01 n (n - 1): 59.4 at 36, 58.1 at 35
        {"slowing for ten frames only", 2, -0.05, 10, 38},  // 17.75 in ten frames, then 1.5 a frame
    };
    for (const Case& c : cases) {
        HarmGrid grid(200, 60);
        PassageQuery q;
        q.base = &grid;
        q.cellsPerFrame = c.speed;
        q.cellsPerFrameChange = c.change;
        q.changeFrames = c.changeFrames;
        std::optional<Passage> p = FindSafePassage(q);
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->arrivalStep, c.arrival) << c.name;
    }
}
