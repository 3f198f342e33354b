#pragma once
// The run state of the run controller.
#include <cstdint>

enum class UpdateState : std::int32_t { InMainMenu = 0, GameIsRunning = 1, PlayerIsDead = 2 };

// "InMainMenu", "GameIsRunning" or "PlayerIsDead".
inline const char* UpdateStateName(UpdateState state) {
    switch (state) {
        case UpdateState::GameIsRunning:
            return "GameIsRunning";
        case UpdateState::PlayerIsDead:
            return "PlayerIsDead";
        default:
            return "InMainMenu";
    }
}
