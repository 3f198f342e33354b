#pragma once
// The leaderboard screen of the local games service: the top results of the leaderboard file with ranks,
// names and scores, the player's own rows highlighted and always its best among them, the friends whose
// challenges arrived beside them, and the nickname panel under the list.
#include <string>
#include <vector>

#include "ui/DialogController.h"

class GameObject;
class Image;
class TextLabel;

class LeaderboardDialogController : public DialogController {
  public:
    static constexpr int ROWS = 8;

    struct RowView {
        GameObject* root = nullptr;
        Image* highlight = nullptr;  // shown behind the player's own rows
        TextLabel* rank = nullptr;
        TextLabel* name = nullptr;
        TextLabel* score = nullptr;
    };
    std::vector<RowView> rows;
    TextLabel* emptyText = nullptr;

    // Reads the leaderboard file and fills the rows, then opens.
    void Show() override;
    // The rows filled at the last Show, for the report: "rank name score" with " (you)" on own rows.
    std::vector<std::string> shownRows;
};
