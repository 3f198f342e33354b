/*
 * Each updater runs the same loop: Update asks Due whether to poll, Read fetches a value from the
 * current game mode, and Set writes the label and remembers the value in last. When Read fails,
 * the label keeps its old text.
 */
#include "ui/HUDUpdaters.h"

#include <cstdlib>

#include "core/ChallengeGameManager.h"
#include "core/Controller.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/TextLabel.h"

GameManager* HUDUpdater::Mode() { return Controller::c ? Controller::c->gm : nullptr; }

void HUDUpdater::Awake() {
    if (!label) label = gameObject()->GetComponent<TextLabel>();
}

void HUDUpdater::OnEnable() {
    // Only the first enabling writes 0; later ones keep the number. That write is needed because
    // last also starts at 0, so Update would skip a first value of 0.
    if (started_) return;
    started_ = true;
    Set(0);
}

void HUDUpdater::Update() {
    if (!Due()) return;
    int value = 0;
    if (Read(value) && value != last) Set(value);
}

void HUDUpdater::Set(int value) {
    if (label) label->text = std::to_string(value);
    last = value;
}

bool EveryNFramesUpdater::Due() {
    // cframe starts at 0, so the first Update polls; with 10 the next polls come on updates 11 and
    // 21.
    if (--cframe > 0) return false;
    cframe = updateEveryXFrames;
    return true;
}

bool ScoreHUDUpdater::Read(int& value) const {
    const GameManager* gm = Mode();
    if (!gm) return false;
    value = gm->GetScore();
    return true;
}

bool ScoreMultiplierHUDUpdater::Read(int& value) const {
    const GameManager* gm = Mode();
    if (!gm) return false;
    value = gm->GetScoreFactor();
    return true;
}

bool CoinsHUDUpdater::Read(int& value) const {
    const GameManager* gm = Mode();
    if (!gm) return false;
    value = gm->GetCurrentCoins();
    return true;
}

bool GemsHUDUpdater::Read(int& value) const {
    const GameManager* gm = Mode();
    if (!gm) return false;
    value = gm->GetCurrentGems();
    return true;
}

bool ScoreDiffHUDUpdater::Read(int& value) const {
    // The cast gives null both without a mode and in a mode that is not a challenge.
    const auto* cgm = dynamic_cast<const ChallengeGameManager*>(Mode());
    if (!cgm) return false;
    value = cgm->GetScoreDiff();
    return true;
}

void ScoreDiffHUDUpdater::Set(int value) {
    // Recolours only when the sign flips: -120 shows a red "120", and 0 counts as green.
    if (isNegative != (value < 0)) {
        isNegative = value < 0;
        if (label) label->color = isNegative ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1);
    }
    // The magnitude only; the colour says who is ahead. INT_MIN has no positive int, so go wide.
    if (label) label->text = std::to_string(std::llabs(static_cast<long long>(value)));
    last = value;
}
