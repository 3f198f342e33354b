#include "ui/NewChallengeInfoDialogController.h"

#include "engine/TextLabel.h"
#include "social/ChallengerName.h"
#include "social/SocialCache.h"

void NewChallengeInfoDialogController::Show(const std::string& name,
                                            std::shared_ptr<const SocialCache> record) {
    chname = name;
    sc = std::move(record);
    // The name comes from a link: shown without control characters and cut to a line's length.
    const std::string shown = ChallengerName::ForDisplay(chname);
    if (challengerText) challengerText->text = shown.empty() ? "?" : shown;
    if (scoreText) scoreText->text = sc ? std::to_string(sc->Score) : "";
    if (levelText) levelText->text = sc ? std::to_string(sc->GameLevel - 5) : "";
    if (availableGemsText) availableGemsText->text = sc ? std::to_string(sc->UsedGems) : "";
    DialogController::Show();
}
