/*
 * Builds the scenery from a parent object centred on the camera, two sprites beneath it and a
 * table of free-standing items. AddSprite gives each of them its picture, tint and sorting order
 * on the shared layer, the orders rising as the objects are created. The item controls go back to
 * the caller in Scenery, next to the background and the liquid.
 */
#include "hazards/Scenery.h"

#include <memory>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "hazards/BackgroundItemControl.h"
#include "hazards/LiquidController.h"
#include "hazards/SceneryPictures.h"

namespace {

// One row of the item table: runFactor and randSpeed pass unchanged to the item's control, the
// rest shapes its object and sprite.
struct ItemKind {
    std::shared_ptr<Sprite> sprite;
    float scale;
    float runFactor;  // slow items look far away
    float randSpeed;
    float angle;  // degrees, fixed
    Color tint;
};

SpriteRenderer* AddSprite(GameObject* o, std::shared_ptr<Sprite> sprite, int order,
                          Color tint = Color::white()) {
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingLayerName = Scenery::LAYER;
    r->sortingOrder = order;
    r->color = tint;
    return r;
}

}  // namespace

Scenery BuildScenery(Scene& scene, const Camera* camera) {
    if (!camera) camera = Camera::main();
    Vector3 centre;
    if (camera) centre = camera->transform().position();

    Scenery out;
    out.background = scene.CreateObject("Background");
    // Takes x and y from the camera but fixes z at 0, so the camera's depth does not carry over.
    out.background->transform.localPosition = {centre.x, centre.y, 0};
    GameObject* backdrop = scene.CreateObject("Backdrop", &out.background->transform);
    AddSprite(backdrop, SceneryPictures::Backdrop(), Scenery::BACK_ORDER);

    GameObject* river = scene.CreateObject("Liquid", &out.background->transform);
    AddSprite(river, SceneryPictures::Liquid(), Scenery::BACK_ORDER + 1);
    out.liquid = river->AddComponent<LiquidController>();

    // Each picture is made once and shared by the table rows that use it.
    const auto bubble = SceneryPictures::Bubble();
    const auto leaf = SceneryPictures::Leaf();
    const auto mote = SceneryPictures::Mote();
    const Color plain = Color::white();
    // Motes far behind, bubbles rising through the water at half the world's pace, leaves floating with it.
    const ItemKind kinds[] = {
        {mote, 1.2f, 0.15f, 0.35f, 0, plain.WithAlpha(0.8f)},
        {mote, 0.9f, 0.2f, 0.3f, 0, plain.WithAlpha(0.6f)},
        {mote, 1.5f, 0.25f, 0.4f, 0, plain.WithAlpha(0.7f)},
        {mote, 1.0f, 0.18f, 0.3f, 0, plain.WithAlpha(0.6f)},
        {bubble, 0.6f, 0.4f, 0.5f, 0, plain.WithAlpha(0.7f)},
        {bubble, 0.9f, 0.5f, 0.5f, 0, plain.WithAlpha(0.8f)},
        {bubble, 0.5f, 0.45f, 0.55f, 0, plain.WithAlpha(0.6f)},
        {bubble, 1.2f, 0.6f, 0.45f, 0, plain.WithAlpha(0.8f)},
        {bubble, 0.75f, 0.55f, 0.5f, 0, plain.WithAlpha(0.7f)},
        {leaf, 1.1f, 0.9f, 0.2f, 35, plain},
        {leaf, 0.9f, 1.0f, 0.25f, -70, plain.WithAlpha(0.85f)},
        {leaf, 1.3f, 0.95f, 0.2f, 160, plain.WithAlpha(0.9f)},
    };
    // Backdrop and river hold -1000 and -999, so the twelve items take -998 to -987. Table order
    // is therefore drawing order: motes lowest, leaves on top.
    int order = Scenery::BACK_ORDER + 2;
    for (const ItemKind& kind : kinds) {
        // Created without a parent, so moving the background does not carry the items along.
        GameObject* item = scene.CreateObject("BackgroundItem");
        item->transform.localScale = {kind.scale, kind.scale, 1};
        item->transform.SetLocalEulerAngles({0, 0, kind.angle});
        AddSprite(item, kind.sprite, order++, kind.tint);
        auto* control = item->AddComponent<BackgroundItemControl>();
        control->runFactor = kind.runFactor;
        control->randSpeed = kind.randSpeed;
        out.items.push_back(control);
    }
    return out;
}
