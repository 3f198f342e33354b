/*
 * Takes a snapshot of the interface at the moment Add is called, with one helper for each JSON
 * part. The dialogs and the HUD are read straight from their controllers. The buttons take more
 * work: the active scene's canvases are walked with their layout, and each candidate is then
 * checked against what UiSystem finds at its centre.
 */
#include "app/UiReport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/Report.h"
#include "app/TrackReport.h"
#include "core/Controller.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/TextLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiSystem.h"
#include "rating/RatingManager.h"
#include "ui/DialogController.h"
#include "ui/HUDController.h"
#include "ui/UIController.h"

namespace {

std::string DialogsJson() {
    std::string out = "[";
    if (const UIController* ui = UIController::uic)
        for (const UIController::Named& field : ui->Fields())
            if (field.dialog && field.dialog->IsVisible()) {
                if (out.size() > 1) out += ",";
                out += JsonQuoted(field.name);
            }
    // Asked of its manager and not of the UIController, so it can be listed even when there is no
    // UIController.
    if (RatingManager::IsRatingDialogOpen())
        out += std::string(out.size() > 1 ? "," : "") + "\"ratingDialog\"";
    return out + "]";
}

// The labels of the HUD panel on show, by object name; shadows are left out.
std::string HudJson() {
    std::string out = "{";
    const HUDController* hud = HUDController::hud;
    if (!hud) return "{}";
    // Either pointer may be null. If both panels are active, their labels go into the same object.
    for (const GameObject* panel : {hud->spHUD, hud->challengeHUD}) {
        if (!panel || !panel->activeInHierarchy()) continue;
        // Only direct children are looked at, so a label nested deeper is not reported.
        for (const auto& child : panel->children()) {
            const auto* label = child->GetComponent<TextLabel>();
            if (!label || !child->activeInHierarchy() || child->name.ends_with("Shadow")) continue;
            if (out.size() > 1) out += ",";
            out += JsonQuoted(child->name) + ":" + JsonQuoted(label->text);
        }
    }
    return out + "}";
}

// Starts at the object itself and climbs, because a raycast can hit a child of the button, such as
// its label. Null, for a ray that hit nothing, gives null.
const Button* ButtonAtOrAbove(const GameObject* o) {
    for (; o; o = o->parent())
        if (const auto* b = o->GetComponent<Button>()) return b;
    return nullptr;
}

// The nearest dialog around the object, or null when it lies in none.
const DialogController* DialogOf(const GameObject* o) {
    for (; o; o = o->parent())
        if (const auto* d = o->GetComponent<DialogController>()) return d;
    return nullptr;
}

std::string ButtonsJson() {
    Scene* scene = Scene::Active();
    if (!scene) return "[]";
    UiSystem& system = scene->GetSystem<UiSystem>();
    std::vector<const Canvas*> canvases;
    UiLayout::Canvases(*scene, canvases);
    std::string out = "[";
    for (const Canvas* canvas : canvases)
        UiLayout::Walk(*canvas, [&](const GameObject& o, const UiNode& node) {
            const auto* button = o.GetComponent<Button>();
            if (!button || !button->interactable || !button->isActiveAndEnabled()) return;
            // A button outside any dialog passes. For nested dialogs only the innermost one is
            // tested.
            if (const DialogController* dialog = DialogOf(&o); dialog && !dialog->IsVisible()) return;
            const Rect r = node.ScreenBounds();
            // Pressable: a press at its centre reaches this button and not something drawn over it.
            const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
            // A button slid out of the screen (a closed menu button) cannot be pressed.
            if (centre.x < 0 || centre.y < 0 || centre.x > Screen::width() || centre.y > Screen::height())
                return;
            // Buttons are compared, not objects, so a hit on the button's own child still counts.
            // A hit on nothing gives null, which differs from any button.
            if (ButtonAtOrAbove(system.Raycast(centre)) != button) return;
            // Screen y grows upwards and window y downwards, so the top edge is r.y + r.height.
            // With screen and window both 960 high, a button at y 100 with height 50 has its top
            // at 150, which becomes window y 810; its bottom becomes 860, and the difference gives
            // the height of 50 again.
            const Vector2 topLeft = Screen::ScreenToWindow({r.x, r.y + r.height});
            const Vector2 bottomRight = Screen::ScreenToWindow({r.x + r.width, r.y});
            if (out.size() > 1) out += ",";
            out += "{\"name\":" + JsonQuoted(o.name) + ",\"rect\":[" + TrackReport::Number(topLeft.x) + "," +
                   TrackReport::Number(topLeft.y) + "," + TrackReport::Number(bottomRight.x - topLeft.x) +
                   "," + TrackReport::Number(bottomRight.y - topLeft.y) + "]}";
        });
    return out + "]";
}

}  // namespace

void UiReport::Add(Report& report) {
    report.SetJson("dialogs", DialogsJson());
    // Read from the run controller and not worked out from the list above, so the two can
    // disagree.
    report.Set("isDialogVisible", Controller::c && Controller::c->IsDialogVisible);
    report.SetJson("hud", HudJson());
    report.SetJson("buttons", ButtonsJson());
}
