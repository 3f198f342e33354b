#pragma once
// A small game scene for the track's tests: plain tile templates whose connections, heights and slots each
// test chooses, the 26 adaptor templates (one segment of 2.56 each), the "TILES" container, the pool, the
// adaptor table and, on request, the run controller with both game modes. Analytics are recorded, the log is
// captured, the random generator is seeded and the frame time is fixed at 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "analytics/RecordingAnalyticsService.h"
#include "analytics/TalvikAnalytics.h"
#include "collectibles/CollectibleController.h"
#include "core/Cache.h"
#include "core/ChallengeGameManager.h"
#include "core/Controller.h"
#include "core/IngameStats.h"
#include "core/SinglePlayerGameManager.h"
#include "core/Tags.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "storage/GameStats.h"
#include "track/Adaptor.h"
#include "track/GameTiles.h"
#include "track/LineTileProp.h"
#include "track/TileAdaptor.h"
#include "track/TileProp.h"

struct TileSpec {
    PathConnection start = PathConnection::CENTER;
    PathConnection end = PathConnection::CENTER;
    int segments = 1;  // "PATH" children of the default height
    int slots = 0;     // single-item slots
    int coins = 0;     // coin slots
};

inline constexpr float ADAPTOR_HEIGHT = 2.56f;

// Builds a tile object: first child "COINS" holding the coin slots, then the "PATH" segments, then the
// single-item slots; TileProp is added last, on the finished tree, so its creation sees the segments.
inline GameObject* BuildTile(Scene& scene, const std::string& engineTag, const TileSpec& shape, bool adaptor,
                             float segmentHeight = TrackGeometry::SEGMENT_HEIGHT) {
    GameObject* root = scene.CreateObject(engineTag);
    root->SetActive(false);
    root->tag = engineTag;
    GameObject* coins = scene.CreateObject("COINS", &root->transform);
    for (int i = 0; i < shape.coins; ++i)
        scene.CreateObject("COIN", &coins->transform)->AddComponent<CollectibleController>();
    for (int i = 0; i < shape.segments; ++i) {
        GameObject* path = scene.CreateObject("PATH", &root->transform);
        path->tag = Tags::PATH;
        path->transform.localPosition = {0, segmentHeight * static_cast<float>(i), 0};
        path->AddComponent<LineTileProp>(segmentHeight);
    }
    std::vector<CollectibleController*> slots;
    for (int i = 0; i < shape.slots; ++i)
        slots.push_back(scene.CreateObject("SLOT", &root->transform)->AddComponent<CollectibleController>());
    auto* tile = root->AddComponent<TileProp>();
    tile->collectibles = slots;
    tile->InitCommonCollectibles();
    tile->isAdaptor = adaptor;
    tile->startConnection = shape.start;
    tile->endConnection = shape.end;
    root->SetActive(true);
    return root;
}

class TrackScene {
  public:
    using Specs = std::function<TileSpec(int kind)>;

    explicit TrackScene(
        Specs shapes = [](int) { return TileSpec{}; }, bool withController = true) {
        for (int k = 0; k < 27; ++k) {
            std::string tag = Tags::TILE_TAGS[static_cast<size_t>(k)];
            TileSpec shape = shapes(k);
            scene.RegisterTemplate(tag, [tag, shape](Scene& s) { return BuildTile(s, tag, shape, false); });
            scene.Instantiate(tag);
        }
        for (const std::string& tag : Cache::OwnTags()) {
            if (tag.rfind("TILE_", 0) == 0) continue;
            scene.RegisterTemplate(tag, [tag](Scene& s) {
                GameObject* o = s.CreateObject(tag);
                o->tag = tag;
                return o;
            });
            scene.Instantiate(tag);
        }
        for (int a = 0; a < ADAPTOR_COUNT; ++a) {
            std::string name = AdaptorName(static_cast<Adaptor>(a));
            AdaptorEnds ends = EndsOf(static_cast<Adaptor>(a));
            scene.RegisterTemplate(name, [ends](Scene& s) {
                return BuildTile(s, "ADAPTOR", {ends.from, ends.to, 1, 0, 0}, true, ADAPTOR_HEIGHT);
            });
        }
        scene.RegisterTemplate(Tags::PLAYER, [](Scene& s) { return s.CreateObject(Tags::PLAYER); });

        playField = scene.CreateObject("PlayField");
        container = scene.CreateObject("Tiles", &playField->transform);
        container->tag = Tags::TILES;

        GameObject* central = scene.CreateObject("GameController");
        central->tag = Tags::GAME_CONTROLLER;
        central->SetActive(false);
        cache = central->AddComponent<Cache>();
        if (withController) {
            GameObject* sp = scene.CreateObject("SinglePlayerGameManager");
            GameObject* ch = scene.CreateObject("ChallengeGameManager");
            controller = central->AddComponent<Controller>();
            controller->spgm = sp->AddComponent<SinglePlayerGameManager>();
            controller->cgm = ch->AddComponent<ChallengeGameManager>();
            controller->toBeCached = playField;
        }
        central->SetActive(true);

        GameObject* table = scene.CreateObject("TileAdaptor");
        table->SetActive(false);
        adaptors = table->AddComponent<TileAdaptor>();
        for (int a = 0; a < ADAPTOR_COUNT; ++a)
            adaptors->Template(static_cast<Adaptor>(a)) =
                scene.Instantiate(AdaptorName(static_cast<Adaptor>(a)));
        table->SetActive(true);
    }

    Scene scene;
    GameObject* playField = nullptr;
    GameObject* container = nullptr;
    Cache* cache = nullptr;
    Controller* controller = nullptr;
    TileAdaptor* adaptors = nullptr;
};

// The resets run in the constructor and the destructor, around the scenes that derived fixtures hold.
class TrackTest : public ::testing::Test {
  protected:
    TrackTest() {
        ResetGlobals();
        Debug::Capture();
        Random::Seed(5);
        Time::SetFixedStep(1.0f / 60.0f);
        auto service = std::make_unique<RecordingAnalyticsService>();
        analytics = service.get();
        TalvikAnalytics::SetService(std::move(service));
    }
    ~TrackTest() override { ResetGlobals(); }

    RecordingAnalyticsService* analytics = nullptr;
};

inline std::string PoolTag(const TileProp* t) { return t->isAdaptor ? t->adaptorTag : t->gameObject()->tag; }
