#pragma once
// The real track and hazard content, loaded once per test program: a tile library whose templates carry
// their hazards, so a test builds a tile exactly as the game does.
#include <memory>

#include "hazards/HazardBuilder.h"
#include "track/TileContent.h"
#include "track/TileLibrary.h"

struct HazardTiles {
    std::shared_ptr<const HazardContent> hazards;
    std::shared_ptr<TileLibrary> library;

    static const HazardTiles& Get() {
        static const HazardTiles tiles = [] {
            HazardTiles t;
            t.hazards = std::make_shared<const HazardContent>(*HazardContent::Load());
            t.library = std::make_shared<TileLibrary>(*TileContent::Load());
            auto builder = std::make_shared<HazardBuilder>(t.hazards, HazardArt::Create());
            t.library->decorateTile = [builder](Scene& scene, GameObject& tile) {
                builder->Build(scene, tile);
            };
            return t;
        }();
        return tiles;
    }
};
