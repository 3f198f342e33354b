#include "progression/BoostsPanel.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "engine/UiElement.h"
#include "progression/BoostsController.h"
#include "progression/PowerUpIcons.h"
#include "progression/UpgradeItemController.h"
#include "texts/SimpleResourceTextSetter.h"
#include "ui/UiIcons.h"

namespace {

// The element of a new child: anchored at `anchor` of its parent, its pivot there too, moved by `at`.
template <class T>
T* Element(Scene& scene, Transform& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject* o = scene.CreateObject(name, &parent);
    auto* element = o->AddComponent<T>();
    element->anchor = anchor;
    element->pivot = anchor;
    element->size = size;
    o->transform.localPosition = {at.x, at.y, 0};
    return element;
}

TextLabel* Label(Scene& scene, Transform& parent, const char* name, const char* property, Vector2 anchor,
                 Vector2 at, Vector2 size, float fontSize) {
    auto* label = Element<TextLabel>(scene, parent, name, anchor, at, size);
    label->fontSize = fontSize;
    label->alignment = anchor.x < 0.5f ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
    if (property) label->gameObject()->AddComponent<SimpleResourceTextSetter>()->textToSet = property;
    return label;
}

UpgradeItemController* Row(Scene& scene, Transform& panel, BoostsController* bc, const PowerUp& boost,
                           int index) {
    const float y = -BoostsPanel::ROW_GAP - index * (BoostsPanel::ROW_HEIGHT + BoostsPanel::ROW_GAP);
    auto* frame = Element<Image>(scene, panel, boost.boostRowName, {0.5f, 1}, {0, y},
                                 {BoostsPanel::ROW_WIDTH, BoostsPanel::ROW_HEIGHT});
    frame->color = Color(0, 0, 0, 0.35f);
    Transform& row = frame->transform();
    auto* item = row.gameObject()->AddComponent<UpgradeItemController>();

    // The panel is drawn scaled to the store's content width (7/8), so its sizes are the canvas sizes over
    // that scale: small print of 40 for name and description, a button a finger can press (144 high).
    constexpr float TEXT_SIZE = 46, BUTTON_WIDTH = 210, BUTTON_HEIGHT = 168, TEXT_X = 180;
    constexpr float TEXT_WIDTH = BoostsPanel::ROW_WIDTH - TEXT_X - BUTTON_WIDTH - 48;
    auto* icon = Element<Image>(scene, row, "Icon", {0, 0.5f}, {24, 0}, {136, 136});
    icon->sprite = PowerUpIcons::Icon(boost.kind);
    icon->raycastTarget = false;
    TextLabel* name =
        Label(scene, row, "Name", boost.boostTitle, {0, 1}, {TEXT_X, -10}, {TEXT_WIDTH, 58}, TEXT_SIZE);
    name->bold = true;
    name->wrap = false;
    // Up to three lines of the longer German texts between the name and the pips.
    Label(scene, row, "Description", boost.boostDescription, {0, 1}, {TEXT_X, -66}, {TEXT_WIDTH, 170},
          TEXT_SIZE);
    for (int i = 0; i < BoostsPanel::PIPS; ++i) {
        auto* pip = Element<Image>(scene, row, "Pip", {0, 0}, {TEXT_X + i * 72.0f, 10}, {58, 18});
        pip->raycastTarget = false;
        item->images.push_back(pip);
    }

    auto* face = Element<Image>(scene, row, "Upgrade", {1, 0.5f}, {-24, 0}, {BUTTON_WIDTH, BUTTON_HEIGHT});
    face->color = Color::FromBytes(60, 170, 80);
    item->upgradeButton = face->gameObject()->AddComponent<Button>();
    item->upgradeButton->AddListener([bc, kind = boost.kind] { bc->Upgrade(kind); });
    // The price with its coin, read as one: the number right-aligned up to the coin.
    item->priceText = Label(scene, face->transform(), "Price", nullptr, {0, 0.5f}, {8, 0}, {120, 100}, 46);
    item->priceText->alignment = TextAnchor::MiddleRight;
    item->priceText->wrap = false;
    item->priceText->bold = true;
    auto* coin = Element<Image>(scene, face->transform(), "Coin", {1, 0.5f}, {-14, 0}, {60, 60});
    coin->sprite = UiIcons::Coin();
    coin->raycastTarget = false;
    item->maxText =
        Label(scene, row, "Max", "BoostBuyMax", {1, 0.5f}, {-24, 0}, {BUTTON_WIDTH, BUTTON_HEIGHT}, 48)
            ->gameObject();
    return item;
}

}  // namespace

BoostsController* BoostsPanel::Build(Scene& scene, Transform& parent) {
    GameObject* root = scene.CreateObject("Boosts", &parent);
    // Built switched off: the labels take their texts and the panel its rows when they wake.
    root->SetActive(false);
    auto* area = root->AddComponent<UiElement>();
    area->fill = UiFill::Parent;
    auto* bc = root->AddComponent<BoostsController>();
    // One row for each power-up the panel sells, in the table's order: shield, wings, snail, score doubler.
    int index = 0;
    for (const PowerUp& p : PowerUps::All())
        if (p.boostRow) bc->*p.boostRow = Row(scene, root->transform, bc, p, index++);
    root->SetActive(true);
    return bc;
}
