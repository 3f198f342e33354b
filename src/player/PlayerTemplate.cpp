/*
 * Builds the character as a tree of objects: a root with the body picture, colour and controller,
 * and children for the aura, trail, face, eye and dead picture. Picture and Child do the repeated
 * work of creating objects and renderers. Components are linked by plain pointers within the tree,
 * and nothing wakes until the root is switched on at the end.
 */
#include "player/PlayerTemplate.h"

#include <memory>

#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "player/PlayerArt.h"
#include "player/PlayerAuraController.h"
#include "player/PlayerColor.h"
#include "player/PlayerController.h"
#include "player/PlayerEyeController.h"
#include "player/TrailController.h"

namespace {
SpriteRenderer* Picture(GameObject* object, std::shared_ptr<Sprite> sprite, int order) {
    auto* r = object->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingLayerName = PlayerTemplate::SORTING_LAYER;
    r->sortingOrder = order;
    return r;
}

GameObject* Child(Scene& scene, const char* name, Transform& parent, Vector3 at = {}) {
    GameObject* o = scene.CreateObject(name, &parent);
    o->transform.localPosition = at;
    return o;
}

// Particles leave downwards, the way the track flows, and shrink and fade within 0.6 seconds.
void SetUpTrail(ParticleSystem& ps) {
    // At 60 particles a second living 0.6 seconds, about 36 exist at once.
    ps.emissionRate = 60;
    ps.startLifetime = 0.6f;
    ps.startSize = 0.42f;
    ps.endSize = 0.3f;
    ps.endColor = {1, 1, 1, 0};
    ps.direction = {0, -1};
    ps.spreadAngle = 8;
    ps.shapeRadius = 0.06f;
    // Particles stay where they were emitted instead of moving with the character.
    ps.worldSpace = true;
}
}  // namespace

void PlayerTemplate::Register(Scene& scene) { scene.RegisterTemplate(Tags::PLAYER, Build); }

GameObject* PlayerTemplate::Build(Scene& scene) {
    GameObject* root = scene.CreateObject(Tags::PLAYER);
    root->tag = Tags::PLAYER;
    // Built switched off and woken once every reference is in place.
    root->SetActive(false);
    SpriteRenderer* body = Picture(root, PlayerArt::Body(), BODY_ORDER);

    GameObject* aura = Child(scene, "Aura", root->transform);
    Picture(aura, PlayerArt::Aura(), AURA_ORDER);
    auto* auraController = aura->AddComponent<PlayerAuraController>();

    GameObject* trail = Child(scene, "Trail", root->transform);
    SetUpTrail(*trail->AddComponent<ParticleSystem>());
    // Sets the particles' start colour, start speed and sorting, which SetUpTrail leaves out.
    auto* trailController = trail->AddComponent<TrailController>();

    Picture(Child(scene, "Face", root->transform), PlayerArt::Face(), FACE_ORDER);

    GameObject* eye =
        Child(scene, "Eye", root->transform, {0, PlayerArt::EYE_RISE / PlayerArt::PIXELS_PER_UNIT, 0});
    Picture(eye, PlayerArt::Eye(), EYE_ORDER);
    // A child of the eye, so its local position is its offset from the eye's centre, which
    // PlayerEyeController animates.
    GameObject* iris = Child(scene, "Iris", eye->transform);
    Picture(iris, PlayerArt::Iris(), IRIS_ORDER);
    eye->AddComponent<PlayerEyeController>()->iris = &iris->transform;

    GameObject* dead = Child(scene, "Dead", root->transform);
    Picture(dead, PlayerArt::Dead(), DEAD_ORDER);
    // Its order is the highest, so once shown it covers the live face and eye.
    dead->SetActive(false);

    auto* color = root->AddComponent<PlayerColor>();
    color->trail = trailController;
    color->aura = auraController;
    color->playerFg = body;

    auto* player = root->AddComponent<PlayerController>();
    player->deadImage = dead;
    player->trail = trail;
    player->aura = aura;
    player->playerSpriteRenderer = body;
    player->playerColor = color;

    // PlayerColor::Awake tints `playerFg`, and PlayerController::Awake hides `deadImage` and
    // measures the body, so those pointers must be set before this.
    root->SetActive(true);
    return root;
}
