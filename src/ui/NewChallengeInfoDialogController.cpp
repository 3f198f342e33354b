#include "ui/NewChallengeInfoDialogController.h"

#include "engine/TextLabel.h"
#include "social/SocialCache.h"

void NewChallengeInfoDialogController::Show(const std::string& name,
                                            std::shared_ptr<const SocialCache> record) {
    chname = name;
    sc = std::move(record);
    if (challengerText) challengerText->text = chname;
    if (scoreText) scoreText->text = sc ? std::to_string(sc->Score) : "";
    if (levelText) levelText->text = sc ? std::to_string(sc->GameLevel - 5) : "";
    DialogController::Show();
}
