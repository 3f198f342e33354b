/*
 * Fills a fixed set of row views from the stored table each time the dialog opens. The table is
 * loaded afresh, cut to at most ROWS entries and written before the base dialog shows.
 */
#include "ui/LeaderboardDialogController.h"

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "social/LeaderboardRows.h"
#include "social/LeaderboardTable.h"

void LeaderboardDialogController::Show() {
    const std::vector<LeaderboardRow> top =
        LeaderboardRows::Top(LeaderboardTable::Load(Files::DataPath()), static_cast<std::size_t>(ROWS));
    // Start empty, or a second opening would append to the first one's lines.
    shownRows.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowView& view = rows[i];
        // Views beyond the table are switched off: with 3 entries and 10 views, the last 7 hide.
        const bool used = i < top.size();
        if (view.root) view.root->SetActive(used);
        if (!used) continue;
        const LeaderboardRow& row = top[i];
        if (view.rank) view.rank->text = std::to_string(row.rank) + ".";
        if (view.name) view.name->text = row.name;
        if (view.score) view.score->text = std::to_string(row.score);
        if (view.highlight) view.highlight->gameObject()->SetActive(row.own);
        shownRows.push_back(std::to_string(row.rank) + " " + row.name + " " + std::to_string(row.score) +
                            (row.own ? " (you)" : ""));
    }
    if (emptyText) emptyText->gameObject()->SetActive(top.empty());
    DialogController::Show();
    SetRunDialogFlag(true);
}
