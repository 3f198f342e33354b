/*
 * Assembles the HUD as one root with two panels, one for each kind of run. Number makes a label,
 * its shadow and the updater that will feed it, so a panel is just a list of such calls plus
 * icons. The root stays off until everything is connected, and only then do its components start
 * working.
 */
#include "ui/HudBuilder.h"

#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "engine/UiElement.h"
#include "ui/DialogLook.h"
#include "ui/HUDController.h"
#include "ui/HUDUpdaters.h"
#include "ui/LabelShadow.h"
#include "ui/UiIcons.h"

namespace {

using DialogLook::Element;

// A HUD number with its shadow; the updater U goes on the number's object.
template <class U>
U* Number(Scene& scene, Transform& parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size,
          float fontSize, TextAnchor alignment) {
    // The shadow sits 4 right and 4 down: a number at (-144, -36) gets its shadow at (-140, -40).
    auto* shadow = Element<TextLabel>(scene, parent, name + "Shadow", anchor, {at.x + 4, at.y - 4}, size);
    auto* label = Element<TextLabel>(scene, parent, name, anchor, at, size);
    // Both labels need the same style, since LabelShadow copies only the text; a later change of
    // size on one must be made on the other too.
    for (TextLabel* l : {shadow, label}) {
        l->fontSize = fontSize;
        l->bold = true;
        l->alignment = alignment;
        l->wrap = false;
    }
    shadow->color = Color(0, 0, 0, 0.6f);
    shadow->gameObject()->AddComponent<LabelShadow>()->source = label;
    auto* updater = label->gameObject()->AddComponent<U>();
    // Set here, so the updater's Awake has no need to look for a label.
    updater->label = label;
    return updater;
}

void Icon(Scene& scene, Transform& parent, std::shared_ptr<Sprite> sprite, Vector2 at) {
    auto* icon = Element<Image>(scene, parent, "Icon", {1, 1}, at, {84, 84});
    icon->sprite = std::move(sprite);
    // The icon is only decoration and must not take touches.
    icon->raycastTarget = false;
}

GameObject* Panel(Scene& scene, Transform& parent, const char* name) {
    GameObject* panel = scene.CreateObject(name, &parent);
    panel->AddComponent<UiElement>()->fill = UiFill::SafeArea;
    return panel;
}

}  // namespace

namespace HudBuilder {

HUDController* Build(Scene& scene, Transform& canvas) {
    GameObject* root = scene.CreateObject("HUD", &canvas);
    // Off while building: HUDController's Awake hides the panels through its two fields, which are
    // filled only at the end.
    root->SetActive(false);
    root->AddComponent<UiElement>()->fill = UiFill::Parent;
    auto* hud = root->AddComponent<HUDController>();

    GameObject* sp = Panel(scene, root->transform, "SinglePlayerHUD");
    Transform& spt = sp->transform;
    Number<ScoreHUDUpdater>(scene, spt, "scoreText", {0.5f, 1}, {0, -36}, {600, 120}, 96,
                            TextAnchor::MiddleCenter);
    Number<ScoreMultiplierHUDUpdater>(scene, spt, "scoreMultiplierText", {0.5f, 1}, {0, -150}, {300, 70}, 52,
                                      TextAnchor::MiddleCenter);
    Number<CoinsHUDUpdater>(scene, spt, "coinsText", {1, 1}, {-144, -36}, {300, 84}, 56,
                            TextAnchor::MiddleRight);
    // The icon shares its number's y. The rows at -36 and -132 are 96 apart, which leaves 12
    // between icons 84 high.
    Icon(scene, spt, UiIcons::Coin(), {-48, -36});
    Number<GemsHUDUpdater>(scene, spt, "gemsText", {1, 1}, {-144, -132}, {300, 84}, 56,
                           TextAnchor::MiddleRight);
    Icon(scene, spt, UiIcons::Gem(), {-48, -132});

    GameObject* challenge = Panel(scene, root->transform, "ChallengeHUD");
    Transform& cht = challenge->transform;
    // Same place and size as in the other panel, with its own updater instance.
    Number<ScoreHUDUpdater>(scene, cht, "scoreText", {0.5f, 1}, {0, -36}, {600, 120}, 96,
                            TextAnchor::MiddleCenter);
    auto* diff = Number<ScoreDiffHUDUpdater>(scene, cht, "scoreDiffText", {1, 1}, {-48, -36}, {300, 84}, 64,
                                             TextAnchor::MiddleRight);
    // Matches the starting isNegative of true; the updater changes the colour only when the sign
    // flips, so the two must agree.
    diff->label->color = Color(1, 0, 0, 1);

    hud->spHUD = sp;
    hud->challengeHUD = challenge;
    root->SetActive(true);
    return hud;
}

}  // namespace HudBuilder
