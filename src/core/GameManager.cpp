#include "core/GameManager.h"

void GameManager::UpdateScore(float distance) {
    score += (distance - lastScoreDistance) * static_cast<float>(GetScoreFactor());
    lastScoreDistance = distance;
}
