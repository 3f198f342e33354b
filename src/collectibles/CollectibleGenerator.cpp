/*
 * Decides at a given track distance whether a power-up is due and draws its kind.
 * GenerateCollectible records the distance before drawing, so asking twice at one spot yields at
 * most one. The distance belongs to each generator, while the two remembered choices are shared by
 * all of them.
 */
#include "collectibles/CollectibleGenerator.h"

#include "core/Tags.h"
#include "engine/Random.h"
#include "engine/SingleInstance.h"

const std::array<const char*, 4> CollectibleGenerator::collectibles = {Tags::SHIELD, Tags::WINGS, Tags::SNAIL,
                                                                       Tags::SCORE_X2};
int CollectibleGenerator::lastChosen = -1;
int CollectibleGenerator::lastLastChosen = -1;

bool CollectibleGenerator::CanGenerateCollectible(float distance) const {
    return (lastPos == 0 && distance > FIRST_DISTANCE) || distance - lastPos > MIN_DISTANCE;
}

std::optional<std::string> CollectibleGenerator::GenerateCollectible(float distance) {
    if (!CanGenerateCollectible(distance)) return std::nullopt;
    lastPos = distance;
    return GetRandomCollectible();
}

std::string CollectibleGenerator::GetRandomCollectible() {
    const int count = static_cast<int>(collectibles.size());
    // At most two of the four indexes are barred, so at least two stay open and the redraw ends.
    int index = Random::Range(0, count);
    while (index == lastChosen || index == lastLastChosen) index = Random::Range(0, count);
    // The older choice must be saved before lastChosen is overwritten.
    lastLastChosen = lastChosen;
    lastChosen = index;
    return collectibles[static_cast<size_t>(index)];
}

void CollectibleGenerator::NewGame() {
    lastPos = 0;
    lastChosen = -1;
}

void CollectibleGenerator::ResetChoices() {
    lastChosen = -1;
    lastLastChosen = -1;
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&CollectibleGenerator::ResetChoices);
}  // namespace
