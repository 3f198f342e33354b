/*
 * Assembles the power-up display as a tree of objects: a column, five items under it, and in each
 * item a track, a bar and an icon image. Build creates the column switched off, puts the upgrades
 * manager and the panel on it, lets BuildItem make each item with its timer, and stores the timers
 * in the panel's fields before switching the column on. One ring sprite is shared by the tracks
 * and the bars.
 */
#include "collectibles/PowerUpColumn.h"

#include "collectibles/CollectibleUIController.h"
#include "collectibles/HasteCollectibleProgressController.h"
#include "collectibles/SnailCollectibleProgressController.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "progression/PowerUpIcons.h"
#include "progression/UpgradesManager.h"

namespace {

// `order` stacks the images inside the column's sorting layer: the track at 0, the bar at 1 and
// the icon at 2 on top.
Image* AddImage(Scene& scene, GameObject* item, const char* name, std::shared_ptr<Sprite> sprite, float size,
                Color color, int order) {
    GameObject* o = scene.CreateObject(name, &item->transform);
    auto* image = o->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->size = {size, size};
    image->color = color;
    image->raycastTarget = false;
    image->sortingLayerName = PowerUpColumn::SORTING_LAYER;
    image->sortingOrder = order;
    return image;
}

// T picks the timer class: the plain one, or the haste and snail subclasses whose speed factor the
// run controller reads while the item is active.
template <class T>
T* BuildItem(Scene& scene, Transform& column, PowerUpKind kind, const std::shared_ptr<Sprite>& ring) {
    GameObject* item = scene.CreateObject(PowerUps::Of(kind).itemName, &column);
    auto* timer = item->AddComponent<T>();
    AddImage(scene, item, "Track", ring, PowerUpColumn::RING_SIZE, Color(0, 0, 0, 0.45f), 0);
    Image* bar = AddImage(scene, item, "Bar", ring, PowerUpColumn::RING_SIZE, Color::white(), 1);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Radial360;
    bar->fillOrigin = 2;  // from the top, shrinking anticlockwise as the time runs out
    bar->fillClockwise = false;
    // Only the bar is handed to the timer; the pointers to the track and the icon are not kept.
    timer->progressBarImg = bar;
    AddImage(scene, item, "Icon", PowerUpIcons::Icon(kind), PowerUpColumn::ICON_SIZE, Color::white(), 2);
    return timer;
}

}  // namespace

CollectibleUIController* PowerUpColumn::Build(Scene& scene, Transform* parent) {
    GameObject* column = scene.CreateObject("PowerUps", parent);
    // Built switched off: the panel reads its items when it wakes.
    column->SetActive(false);
    column->AddComponent<UpgradesManager>();
    auto* panel = column->AddComponent<CollectibleUIController>();
    std::shared_ptr<Sprite> ring = PowerUpIcons::Ring();
    Transform& t = column->transform;
    // Created (and so updated) in this order: the score doubler before the snail.
    panel->shield = BuildItem<CollectibleProgressController>(scene, t, PowerUpKind::SHIELD, ring);
    panel->wings = BuildItem<CollectibleProgressController>(scene, t, PowerUpKind::WINGS, ring);
    panel->haste = BuildItem<HasteCollectibleProgressController>(scene, t, PowerUpKind::HASTE, ring);
    panel->scoreX2 = BuildItem<CollectibleProgressController>(scene, t, PowerUpKind::SCORE_X2, ring);
    panel->snail = BuildItem<SnailCollectibleProgressController>(scene, t, PowerUpKind::SNAIL, ring);
    column->SetActive(true);
    return panel;
}
