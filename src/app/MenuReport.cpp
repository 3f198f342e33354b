/*
 * Describes the menu, the progress message and the loading screen for the report by reading their
 * global instances, which may be null. A missing menu gives an empty list, and a missing drop-down
 * gives the same three keys as a present one, so a reader of the report need not test for them.
 */
#include "app/MenuReport.h"

#include <string>

#include "app/Report.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "ui/DropDown.h"
#include "ui/LoadingDialogController.h"
#include "ui/MainMenuButtonsControl.h"
#include "ui/RetractableButton.h"

namespace {

std::string MenuJson() {
    std::string out = "[";
    if (const MainMenuButtonsControl* menu = MainMenuButtonsControl::mm)
        for (const auto* group : {&menu->buttonsToHideOnMove, &menu->buttonsToHideOnStart})
            for (const RetractableButton* b : *group)
                if (b && !b->isClosing()) {
                    // The length is 1 while only the bracket is there, so the first name gets no
                    // comma.
                    if (out.size() > 1) out += ",";
                    out += JsonQuoted(b->gameObject()->name);
                }
    return out + "]";
}

std::string DropDownJson() {
    const DropDown* dd = DropDown::dd;
    if (!dd) return "{\"showing\":null,\"data\":null,\"waiting\":0}";
    // May be empty even though the drop-down exists; type and data are then null, but the queue is
    // still counted.
    const auto& showing = dd->Showing();
    return std::string("{\"showing\":") +
           (showing ? JsonQuoted(ProgressItemTypeName(showing->Type)) : "null") +
           ",\"data\":" + (showing ? JsonQuoted(showing->Data) : "null") +
           ",\"waiting\":" + std::to_string(dd->queue.size()) + "}";
}

}  // namespace

void MenuReport::Add(Report& report) {
    report.SetJson("menu", MenuJson());
    report.SetJson("dropDown", DropDownJson());
    report.Set("loading", static_cast<bool>(LoadingDialogController::ldc));
}
