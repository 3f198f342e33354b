#pragma once
// Tells the player that a friend's challenge is about to be played: the challenger's name (as a label may
// show it), the level, the score to beat and the gems the replay may spend on continues. Opened with the
// replay already set up behind it.
#include <memory>
#include <string>

#include "ui/DialogController.h"

class SocialCache;
class TextLabel;

class NewChallengeInfoDialogController : public DialogController {
  public:
    TextLabel* challengerText = nullptr;
    TextLabel* scoreText = nullptr;
    TextLabel* levelText = nullptr;
    TextLabel* availableGemsText = nullptr;
    std::string chname;
    std::shared_ptr<const SocialCache> sc;

    void Show(const std::string& name, std::shared_ptr<const SocialCache> record);
};
