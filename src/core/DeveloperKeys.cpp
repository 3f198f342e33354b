// The run controller's developer keys: shortcuts for trying the game on a desktop. They have no touch
// equivalent.
#include "core/Controller.h"
#include "core/GameManager.h"
#include "core/SavePoints.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "progression/CurrencyController.h"
#include "progression/TrackingEngine.h"
#include "social/Leaderboard.h"
#include "social/SocialGaming.h"
#include "storage/GameStats.h"
#include "track/TileGeneratorLevels.h"

void Controller::PollDeveloperKeys() {
    if (Input::GetKeyDown(KeyCode::R)) {
        // A run that ended stays ended until a dialog starts the next one; this key does it instead.
        if (gm)
            gm->PlayAgain();
        else
            InitFirstGame();
    }
    // What the keys add is kept like any other credit, not lost when the program is killed.
    if (Input::GetKeyDown(KeyCode::G)) {
        CurrencyController::cc().CreditGems(DEV_GEMS);
        SavePoints::Flush("developer key G");
    }
    if (Input::GetKeyDown(KeyCode::C)) {
        CurrencyController::cc().CreditCoins(DEV_COINS);
        SavePoints::Flush("developer key C");
    }
    if (Input::GetKeyDown(KeyCode::L)) {
        GameStats& profile = GetGameStats();
        const int next =
            profile.Level >= TileGeneratorLevels::MAX_LEVEL ? TileGeneratorLevels::FIRST : profile.Level + 1;
        profile.SetLevel(next);
        profile.CurrentProgress = 0;
        profile.SaveAll();
        Debug::Log("level " + std::to_string(next));
        if (gm) gm->PlayAgain();
    }
    if (Input::GetKeyDown(KeyCode::T)) Debug::Log("tracking " + TrackingEngine::te().ToJson());
    // The leaderboard screen, and the challenge dialog for the latest finished run (which the end-of-run
    // dialog offers only after runs longer than 50 units, at most every 20 seconds).
    if (Input::GetKeyDown(KeyCode::B)) Leaderboard::ShowLeaderboard();
    if (Input::GetKeyDown(KeyCode::H) && SocialGaming::sg && SocialGaming::lastGame)
        SocialGaming::sg->ChallengeFriendButton();
}
