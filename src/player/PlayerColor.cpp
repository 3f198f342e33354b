/*
 * Draws a random colour index, rejects recently used ones, and publishes the result through the
 * static `color` before telling the trail and aura to read it.
 */
#include "player/PlayerColor.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "player/PlayerAuraController.h"
#include "player/TrailController.h"

// Bypasses the memory in `lc`, so the first random pick may be orange too.
void PlayerColor::Awake() { SetColor(orange); }

void PlayerColor::SetRandomColor() {
    // Five colours and three remembered: at least two are always allowed, so this ends.
    int index;
    do {
        index = Random::Range(0, static_cast<int>(colors.size()));
    } while (IsInLast(index));
    AddToLast(index);
    SetColor(colors[static_cast<size_t>(index)]);
    UpdateAuraAndTrail();
}

void PlayerColor::SetColor(Color c) {
    color = c;
    if (playerFg) playerFg->color = c;
}

bool PlayerColor::IsInLast(int index) const { return std::find(lc.begin(), lc.end(), index) != lc.end(); }

// `lc` is a ring: after slot 2 is written, `llc` returns to 0, the oldest entry.
void PlayerColor::AddToLast(int index) {
    lc[static_cast<size_t>(llc)] = index;
    llc = (llc + 1) % LAST_COUNT;
}

void PlayerColor::UpdateAuraAndTrail() {
    if (trail) {
        trail->gameObject()->SetActive(true);
        trail->UpdateColor();
    }
    if (aura) {
        aura->gameObject()->SetActive(true);
        aura->UpdateColor();
    }
}
