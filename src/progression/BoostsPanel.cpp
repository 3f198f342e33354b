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

    auto* icon = Element<Image>(scene, row, "Icon", {0, 0.5f}, {30, 0}, {170, 170});
    icon->sprite = PowerUpIcons::Icon(boost.kind);
    icon->raycastTarget = false;
    // Sized for the longer German texts: a one-line name, up to four lines of description above the pips.
    TextLabel* name = Label(scene, row, "Name", boost.boostTitle, {0, 1}, {230, -12}, {440, 60}, 40);
    name->bold = true;
    name->wrap = false;
    Label(scene, row, "Description", boost.boostDescription, {0, 1}, {230, -74}, {440, 110}, 24);
    for (int i = 0; i < BoostsPanel::PIPS; ++i) {
        auto* pip = Element<Image>(scene, row, "Pip", {0, 0}, {230.0f + i * 72.0f, 12}, {58, 18});
        pip->raycastTarget = false;
        item->images.push_back(pip);
    }

    auto* face = Element<Image>(scene, row, "Upgrade", {1, 0.5f}, {-30, 0}, {230, 120});
    face->color = Color::FromBytes(60, 170, 80);
    item->upgradeButton = face->gameObject()->AddComponent<Button>();
    item->upgradeButton->AddListener([bc, kind = boost.kind] { bc->Upgrade(kind); });
    item->priceText = Label(scene, face->transform(), "Price", nullptr, {0.5f, 0.5f}, {0, 0}, {210, 100}, 48);
    item->priceText->bold = true;
    item->maxText =
        Label(scene, row, "Max", "BoostBuyMax", {1, 0.5f}, {-30, 0}, {230, 120}, 44)->gameObject();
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
