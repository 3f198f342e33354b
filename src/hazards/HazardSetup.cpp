/*
 * Loads the content and hooks a builder into the library.
 */
#include "hazards/HazardSetup.h"

#include "engine/Debug.h"
#include "hazards/HazardBuilder.h"
#include "track/TileLibrary.h"

void HazardSetup::Attach(TileLibrary& library) {
    std::optional<HazardContent> content = HazardContent::Load();
    if (!content) {
        Debug::LogError("The hazard content is missing; the tiles carry no hazards");
        return;
    }
    auto builder = std::make_shared<HazardBuilder>(std::make_shared<const HazardContent>(std::move(*content)),
                                                   HazardArt::Create());
    // The callback holds a share of the builder, which keeps it alive after Attach returns;
    // without content no callback is set.
    library.decorateTile = [builder](Scene& scene, GameObject& tile) { builder->Build(scene, tile); };
}
