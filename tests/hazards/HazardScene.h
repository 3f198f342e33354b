#pragma once
// A scene for hazard tests: fixed 1/60 s frames, a seeded generator, a sleeping run controller with a
// stand-in player the test places, and hazards built from a content text exactly as the tiles get them.
#include <gtest/gtest.h>

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "hazards/HazardBuilder.h"
#include "hazards/IdleController.h"
#include "player/PlayerController.h"

class HazardSceneTest : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.0f / 60;

    HazardSceneTest() {
        Debug::Reset();
        Debug::Capture();
        Time::Reset();
        Time::SetFixedStep(FRAME);
        Random::Seed(11);
        scene.RegisterTemplate("Player", [](Scene& s) {
            GameObject* p = s.CreateObject("Player");
            p->AddComponent<PlayerController>();
            return p;
        });
        run.controller->AddPlayer();
        PlacePlayer({0, -100, 0});
    }
    ~HazardSceneTest() override {
        Time::Reset();
        Random::Reset();
        Debug::Reset();
    }

    void PlacePlayer(Vector3 p) { run.controller->PlayerTransform()->SetPosition(p); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(FRAME);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / FRAME + 0.5f)); }

    // A tile object tagged "TILE_T" carrying the hazards of `json` (a list of hazards), switched on.
    GameObject& Tile(const std::string& hazards) {
        std::vector<std::string> errors;
        auto content =
            HazardContent::Parse(R"({"tiles": [{"tile": "TILE_T", "hazards": )" + hazards + "}]}", &errors);
        EXPECT_TRUE(content && errors.empty()) << (errors.empty() ? "" : errors.front());
        builder = std::make_unique<HazardBuilder>(std::make_shared<const HazardContent>(*content),
                                                  HazardArt::Create());
        GameObject* tile = scene.CreateObject("TILE_T");
        tile->tag = "TILE_T";
        tile->SetActive(false);
        builder->Build(scene, *tile);
        tile->SetActive(true);
        return *tile;
    }
    template <class T>
    T* Find(GameObject& root) {
        return root.GetComponentInChildren<T>(true);
    }

    Scene scene;
    IdleController run{scene};
    std::unique_ptr<HazardBuilder> builder;
};
