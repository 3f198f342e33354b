/*
 * Turns the hazard list found under a tile's tag into scene objects below one group child of the
 * tile. Build makes the rockets first and keeps them by id, then walks the list again for the
 * rest, so a trigger can be tied to its rocket wherever the two stand in the list. Each kind has a
 * method that creates the objects, gives them sprites and detectors, sets the behaviour's fields
 * from the spec and adds a marker. Sprites are shared: fixed ones come from the art, sized ones
 * from a cache that even the const methods fill.
 */
#include "hazards/HazardBuilder.h"

#include <functional>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "hazards/ClawFinger.h"
#include "hazards/Cocodemon.h"
#include "hazards/CocodemonAI.h"
#include "hazards/CocodemonRP.h"
#include "hazards/EyeOctopusAI.h"
#include "hazards/HazardMarker.h"
#include "hazards/Kamikaze.h"
#include "hazards/MonsterPath.h"
#include "hazards/MovingObject.h"
#include "hazards/ObstacleLooks.h"
#include "hazards/PathCorner.h"
#include "hazards/Rotator.h"
#include "hazards/TrapezoidTrigger.h"
#include "player/ColorPerPixelDetectionWithRotation.h"
#include "player/MonsterPerPixelDetectionMultiple.h"

namespace {

GameObject* Child(Scene& scene, Transform& parent, const char* name, Vector2 at = {}) {
    GameObject* o = scene.CreateObject(name, &parent);
    o->transform.localPosition = {at.x, at.y, 0};
    return o;
}

// Orders used here, from back to front: trigger areas 7, clue dots 8, halos 9, most hazards 10,
// and monster bodies, the jaw, rockets and hubs 11.
SpriteRenderer* Picture(GameObject& o, std::shared_ptr<Sprite> sprite, int order = HazardBuilder::ORDER) {
    auto* r = o.AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
}

// A warning-orange halo behind a black part: black alone hardly shows on the dark water. It has no
// detector, so it only warns.
void Halo(Scene& scene, GameObject& o, std::shared_ptr<Sprite> sprite, float grow) {
    GameObject* halo = scene.CreateObject("halo", &o.transform);
    // As a child, the halo moves and turns with its part. A block 0.84 wide grown by 1.25 is 1.05,
    // so about 0.1 of orange shows on each side.
    halo->transform.localScale = {grow, grow, 1};
    SpriteRenderer* r = Picture(*halo, std::move(sprite), HazardBuilder::ORDER - 1);
    r->color = Color{1, 0.55f, 0.1f, 0.85f};
}

// Mirrors an object that faces -x by default when it should face +x (or the other way round).
void Face(GameObject& o, bool towardsMinusX, bool drawnTowardsMinusX, float size = 1) {
    // A negative x scale mirrors the whole subtree, so jaw, shots and picture flip together. The
    // Cocodemon is drawn towards -x: facing left it gets x scale 1.3, facing right -1.3.
    o.transform.localScale = {towardsMinusX != drawnTowardsMinusX ? -size : size, size, 1};
}

// The octopus's tentacles: where they grow from the body and which way they point (degrees from +y).
struct Arm {
    // Names both the holder object that Octopus creates and the path of its animation tracks, so
    // the two must stay equal.
    const char* name;
    Vector2 root;
    float angle;
};
constexpr float COCODEMON_SIZE = 1.3f, ROCKET_SIZE = 1.3f, OCTOPUS_BODY = 1.35f;
constexpr Arm ARMS[] = {
    {"tl_bl", {-0.5f, -0.6f}, 135}, {"tl_br", {0.5f, -0.6f}, -135}, {"tl_top", {0, 0.8f}, 0}};
// At rest a tentacle is 2.6 × 0.22 ≈ 0.57 long. The top one, rooted at y 0.8, ends near 1.37 and
// still peeks out above the body, whose disc ends at 0.82 × 1.35 ≈ 1.11.
const Vector3 ARM_REST{0.55f, 0.22f, 1};
constexpr float STRIKE = 1.1f;  // seconds of one strike: out, hold, back

AnimationClip Strike(const char* name, std::initializer_list<const char*> arms) {
    AnimationClip clip;
    clip.name = name;
    for (const char* arm : arms) {
        // The name must match an entry of ARMS, since the angle is read through this pointer. The
        // string_view compares the characters, not the addresses.
        const Arm* a = nullptr;
        for (const Arm& x : ARMS)
            if (std::string_view(x.name) == arm) a = &x;
        AnimationTrack& scale = clip.AddTrack(AnimatedProperty::LocalScale, std::string(arm) + "/arm");
        // Shoots out by 0.22 s, holds until 0.72 s and shrinks back by 1.1 s. The last key has to
        // restore ARM_REST, because the idle clip has no scale track; the same goes for the body's
        // colour below.
        scale.keys = {AnimationClip::Key(0, ARM_REST), AnimationClip::Key(0.22f, Vector3{1, 1, 1}),
                      AnimationClip::Key(0.72f, Vector3{1, 1, 1}), AnimationClip::Key(STRIKE, ARM_REST)};
        // The swing turns the holder, not the arm inside it, so turning and stretching stay on
        // separate objects.
        AnimationTrack& turn = clip.AddTrack(AnimatedProperty::RotationZ, arm);
        turn.keys = {AnimationClip::Key(0, a->angle), AnimationClip::Key(0.45f, a->angle + 10),
                     AnimationClip::Key(0.72f, a->angle - 10), AnimationClip::Key(STRIKE, a->angle)};
    }
    AnimationTrack& glow = clip.AddTrack(AnimatedProperty::Color, "body");
    glow.keys = {AnimationClip::Key(0, Color::white()), AnimationClip::Key(0.2f, Color{1, 0.55f, 0.55f, 1}),
                 AnimationClip::Key(STRIKE, Color::white())};
    return clip;
}

AnimationClip OctopusIdle() {
    AnimationClip clip;
    clip.name = "idle";
    clip.loop = true;
    for (const Arm& a : ARMS) {
        AnimationTrack& turn = clip.AddTrack(AnimatedProperty::RotationZ, a.name);
        // The first and last keys are equal, so the loop restarts without a jump.
        turn.keys = {AnimationClip::Key(0, a.angle), AnimationClip::Key(0.8f, a.angle + 6),
                     AnimationClip::Key(1.6f, a.angle)};
    }
    AnimationTrack& bob = clip.AddTrack(AnimatedProperty::LocalPosition, "body");
    bob.keys = {AnimationClip::Key(0, Vector3{0, 0, 0}), AnimationClip::Key(0.8f, Vector3{0, 0.05f, 0}),
                AnimationClip::Key(1.6f, Vector3{0, 0, 0})};
    return clip;
}

}  // namespace

// Both pointers must be set: the methods read through them without a check.
HazardBuilder::HazardBuilder(std::shared_ptr<const HazardContent> content,
                             std::shared_ptr<const HazardArt> art)
    : content_(std::move(content)), art_(std::move(art)) {}

std::shared_ptr<Sprite> HazardBuilder::Cached(const std::string& key,
                                              const std::function<std::shared_ptr<Sprite>()>& make) const {
    // The key holds the kind and the size as std::to_string writes it, with six decimals, as in
    // "claw1.250000"; sizes that differ only beyond that share a picture. `make` runs only on a
    // miss. No lock guards the map, so builds must not run on two threads at once.
    auto it = sized_.find(key);
    if (it != sized_.end()) return it->second;
    return sized_[key] = make();
}

void HazardBuilder::RegisterClueDot(Scene& scene) const {
    // Build calls this for every tile with hazards, so a second registration has to be a no-op.
    if (scene.HasTemplate(MonsterPath::CLUE_DOT)) return;
    std::shared_ptr<Sprite> dot = art_->clueDot;
    // The lambda holds its own reference to the sprite and so does not depend on the builder still
    // existing.
    scene.RegisterTemplate(MonsterPath::CLUE_DOT, [dot](Scene& s) {
        GameObject* o = s.CreateObject(MonsterPath::CLUE_DOT);
        Picture(*o, dot, ORDER - 2);
        o->AddComponent<MovingObject>();
        return o;
    });
}

void HazardBuilder::Build(Scene& scene, GameObject& tile) const {
    const TileHazards* hazards = content_->Find(tile.tag);
    if (!hazards || hazards->hazards.empty()) return;
    RegisterClueDot(scene);
    Transform& group = scene.CreateObject(GROUP, &tile.transform)->transform;
    std::map<std::string, Kamikaze*> rockets;
    // If two rockets have the same id, both are built but the later one takes the map entry.
    for (const HazardSpec& h : hazards->hazards)
        if (h.kind == HazardKind::Kamikaze) rockets[h.id] = Rocket(scene, group, h);
    for (const HazardSpec& h : hazards->hazards) {
        switch (h.kind) {
            case HazardKind::Path:
                Path(scene, group, h);
                break;
            case HazardKind::Cocodemon:
                Cocodemon(scene, group, h);
                break;
            case HazardKind::Octopus:
                Octopus(scene, group, h);
                break;
            case HazardKind::Kamikaze:
                break;
            case HazardKind::Trigger:
                // For an unknown target, operator[] yields a null pointer, and the trigger is then
                // built without an event.
                Trigger(scene, group, h, rockets[h.target]);
                break;
            case HazardKind::Claw:
                Claw(scene, group, h);
                break;
            case HazardKind::Rotator:
                Rotator(scene, group, h);
                break;
            case HazardKind::Obstacle:
                Obstacle(scene, group, h);
                break;
        }
    }
}

void HazardBuilder::Path(Scene& scene, Transform& group, const HazardSpec& h) const {
    GameObject* root = Child(scene, group, "MonsterPath");
    GameObject* corners = Child(scene, root->transform, "Corners");
    for (Vector2 c : h.corners) Child(scene, corners->transform, "Corner", c)->AddComponent<PathCorner>();
    GameObject* movers = Child(scene, root->transform, "Movers");
    GameObject* dots = Child(scene, root->transform, "ClueDots");
    dots->AddComponent<HazardMarker>("clueDots");
    for (const MoverSpec& m : h.movers) {
        // A mover starts on the corner its nextPoint names, so nextPoint must be a valid index
        // into h.corners. Corners and movers share coordinates because the objects above both sit
        // at the group's origin.
        GameObject* o = Child(scene, movers->transform, "Mover", h.corners[static_cast<size_t>(m.nextPoint)]);
        Picture(*o, m.block ? art_->block : art_->spikeBall);
        if (m.block) {
            o->AddComponent<MovingObstacleColor>();
            Halo(scene, *o, art_->block, 1.25f);
        }
        o->AddComponent<ColorPerPixelDetectionWithRotation>();
        o->AddComponent<MovingObject>()->nextPoint = m.nextPoint;
        o->AddComponent<HazardMarker>("mover");
    }
    auto* path = root->AddComponent<MonsterPath>();
    path->isPathClosed = h.closed;
    path->isPathSmooth = h.smooth;
    path->showClueDots = h.clueDots;
    path->clueDotsDistance = h.clueDotsDistance;
    path->speed = h.speed;
    // Called last, once the corners, movers and dot holder exist and the fields are set.
    path->InitFromEditor();
}

void HazardBuilder::Cocodemon(Scene& scene, Transform& group, const HazardSpec& h) const {
    GameObject* root = Child(scene, group, "CocodemonGroup");
    // Needs at least one point, since front() of an empty list is undefined; the first is where
    // the monster starts.
    GameObject* monster = Child(scene, root->transform, "Cocodemon", h.points.front());
    Face(*monster, h.facingLeft, true, COCODEMON_SIZE);
    GameObject* body = Child(scene, monster->transform, "body");
    SpriteRenderer* bodyPicture = Picture(*body, art_->cocodemonBody, ORDER + 1);
    GameObject* jaw = Child(scene, monster->transform, "jaw", {0.02f, -0.12f});
    SpriteRenderer* jawPicture = Picture(*jaw, art_->cocodemonJaw, ORDER + 1);
    // The `::` is needed because inside this class the plain name means the method. The component
    // comes before the shots, as its endShotPos places them.
    auto* cd = monster->AddComponent<::Cocodemon>();
    for (int i = 0; i < 3; ++i) {
        GameObject* shot = Child(scene, monster->transform, "shot");
        shot->transform.localPosition = cd->endShotPos;
        // One order behind head and jaw, so a fireball is hidden where it overlaps them.
        Picture(*shot, art_->fireball, ORDER);
        shot->AddComponent<ColorPerPixelDetectionWithRotation>();
        cd->shots.push_back(&shot->transform);
    }
    auto* animator = monster->AddComponent<Animator>();
    AnimationClip idle;
    idle.name = "idle";
    idle.loop = true;
    // These keys replace the body's scale, so the monster's size of 1.3 sits on the parent, where
    // the clip does not touch it.
    idle.AddTrack(AnimatedProperty::LocalScale, "body").keys = {
        AnimationClip::Key(0, Vector3{1, 1, 1}), AnimationClip::Key(0.6f, Vector3{1.03f, 0.97f, 1}),
        AnimationClip::Key(1.2f, Vector3{1, 1, 1})};
    AnimationClip attack;
    attack.name = ::Cocodemon::ATTACK;
    // The jaw points towards -x from its hinge, so a positive turn lowers its free end and opens
    // the mouth: 30 degrees from 0.12 s to 0.6 s, shut again at 0.8 s.
    attack.AddTrack(AnimatedProperty::RotationZ, "jaw").keys = {
        AnimationClip::Key(0, 0.0f), AnimationClip::Key(0.12f, 30.0f), AnimationClip::Key(0.6f, 30.0f),
        AnimationClip::Key(0.8f, 0.0f)};
    attack.AddTrack(AnimatedProperty::LocalScale, "body").keys = {
        AnimationClip::Key(0, Vector3{1, 1, 1}), AnimationClip::Key(0.12f, Vector3{0.9f, 1.12f, 1}),
        AnimationClip::Key(0.8f, Vector3{1, 1, 1})};
    animator->AddClip(std::move(idle));
    animator->AddClip(std::move(attack));
    animator->defaultClip = "idle";
    cd->a = animator;
    // The shots are left out because each carries its own detector.
    monster->AddComponent<MonsterPerPixelDetectionMultiple>()->renderers = {bodyPicture, jawPicture};
    auto* ai = monster->AddComponent<CocodemonAI>();
    for (Vector2 p : h.points) {
        // Children of the root, not of the monster, so they stay put when it moves and are not
        // mirrored with it. The starting point is among them.
        GameObject* rp = Child(scene, root->transform, "RelocationPoint", p);
        rp->AddComponent<CocodemonRP>();
        ai->tpoints.push_back(&rp->transform);
    }
    monster->AddComponent<HazardMarker>("cocodemon");
}

void HazardBuilder::Octopus(Scene& scene, Transform& group, const HazardSpec& h) const {
    GameObject* root = Child(scene, group, "Octopus", h.at);
    std::vector<SpriteRenderer*> parts;
    GameObject* body = Child(scene, root->transform, "body");
    body->transform.localScale = {OCTOPUS_BODY, OCTOPUS_BODY, 1};
    parts.push_back(Picture(*body, art_->octopusBody, ORDER + 1));
    for (const Arm& a : ARMS) {
        GameObject* holder = Child(scene, root->transform, a.name, a.root);
        // Rotation and scale begin at the values of the clips' first keys, so the pose does not
        // jump when one starts.
        holder->transform.localRotation = Quaternion::Euler(0, 0, a.angle);
        GameObject* arm = Child(scene, holder->transform, "arm");
        arm->transform.localScale = ARM_REST;
        parts.push_back(Picture(*arm, art_->tentacle, ORDER));
    }
    auto* animator = root->AddComponent<Animator>();
    animator->AddClip(OctopusIdle());
    animator->AddClip(Strike(EyeOctopusAI::ATTACK_BL, {"tl_bl"}));
    animator->AddClip(Strike(EyeOctopusAI::ATTACK_BR, {"tl_br"}));
    animator->AddClip(Strike(EyeOctopusAI::ATTACK_TOP, {"tl_top"}));
    animator->AddClip(Strike(EyeOctopusAI::ATTACK_ALL, {"tl_bl", "tl_br", "tl_top"}));
    animator->defaultClip = "idle";
    auto* ai = root->AddComponent<EyeOctopusAI>();
    ai->minAttackTime = h.minAttackTime;
    ai->maxAttackTime = h.maxAttackTime;
    ai->a = animator;
    root->AddComponent<MonsterPerPixelDetectionMultiple>()->renderers = parts;
    root->AddComponent<HazardMarker>("octopus");
}

Kamikaze* HazardBuilder::Rocket(Scene& scene, Transform& group, const HazardSpec& h) const {
    GameObject* root = Child(scene, group, "Kamikaze", h.at);
    Face(*root, h.facingLeft, false, ROCKET_SIZE);
    GameObject* graphic = Child(scene, root->transform, "graphic");
    Picture(*graphic, art_->rocket, ORDER + 1);
    graphic->AddComponent<ColorPerPixelDetectionWithRotation>();
    auto* k = root->AddComponent<Kamikaze>();
    k->graphic = &graphic->transform;
    k->speed = h.speed;
    root->AddComponent<HazardMarker>("kamikaze", &graphic->transform);
    return k;
}

void HazardBuilder::Trigger(Scene& scene, Transform& group, const HazardSpec& h, Kamikaze* rocket) const {
    GameObject* root = Child(scene, group, "Trigger", h.at);
    root->transform.localRotation = Quaternion::Euler(0, 0, h.angle);
    auto* mesh = root->AddComponent<MeshRenderer>();
    // A trapezoid along local +x, centred on the axis: near 1, far 4, nearLength 1 and farLength 3
    // give (1, -0.5), (4, -1.5), (4, 1.5), (1, 0.5). The trigger below gets the same four numbers,
    // so change both together or the drawn area no longer matches.
    mesh->SetQuad({h.near, -h.nearLength / 2}, {h.far, -h.farLength / 2}, {h.far, h.farLength / 2},
                  {h.near, h.nearLength / 2});
    mesh->sortingOrder = ORDER - 3;
    root->AddComponent<TriggerSensorColor>();
    auto* trigger = root->AddComponent<TrapezoidTrigger>();
    trigger->targetTrans = &root->transform;
    trigger->near = h.near;
    trigger->far = h.far;
    trigger->nearLenght = h.nearLength;
    trigger->farLenght = h.farLength;
    // Keeps a raw pointer, so the rocket has to live as long as this event can fire.
    if (rocket) trigger->triggerEvent.push_back([rocket] { rocket->Trigger(); });
    root->AddComponent<HazardMarker>("trigger");
}

void HazardBuilder::Claw(Scene& scene, Transform& group, const HazardSpec& h) const {
    GameObject* root = Child(scene, group, "Claw", h.at);
    Face(*root, h.facingLeft, false);
    const float length = h.length;
    SpriteRenderer* picture = Picture(
        *root, Cached("claw" + std::to_string(length), [length] { return HazardArt::Claw(length); }), ORDER);
    root->AddComponent<MonsterPerPixelDetectionMultiple>()->renderers = {picture};
    root->AddComponent<ClawFinger>();
    root->AddComponent<HazardMarker>("claw");
}

void HazardBuilder::Rotator(Scene& scene, Transform& group, const HazardSpec& h) const {
    GameObject* root = Child(scene, group, "Rotator", h.at);
    auto* r = root->AddComponent<::Rotator>();
    r->rotateLeft = h.rotateLeft;
    r->extraFactor = h.factor;
    r->rotationSpeed = h.speed;
    const float length = h.length;
    std::shared_ptr<Sprite> bar =
        Cached("bar" + std::to_string(length), [length] { return HazardArt::Bar(length); });
    for (int i = 0; i < h.arms; ++i) {
        GameObject* arm = Child(scene, root->transform, "arm");
        // Spreads the arms evenly: three stand at 0, 120 and 240 degrees. With no arms the loop is
        // skipped, so the division never sees 0.
        arm->transform.localRotation =
            Quaternion::Euler(0, 0, 360.0f / static_cast<float>(h.arms) * static_cast<float>(i));
        Picture(*arm, bar, ORDER);
        arm->AddComponent<ColorChanger>();
        arm->AddComponent<ColorPerPixelDetectionWithRotation>();
    }
    GameObject* hub = Child(scene, root->transform, "hub");
    Picture(*hub, art_->hub, ORDER + 1);
    hub->AddComponent<ColorPerPixelDetectionWithRotation>();
    root->AddComponent<HazardMarker>("rotator");
}

void HazardBuilder::Obstacle(Scene& scene, Transform& group, const HazardSpec& h) const {
    GameObject* root = Child(scene, group, "Obstacle", h.at);
    root->transform.localRotation = Quaternion::Euler(0, 0, h.angle);
    const float w = h.width, ht = h.height;
    std::shared_ptr<Sprite> picture = Cached("obstacle" + std::to_string(w) + "x" + std::to_string(ht),
                                             [w, ht] { return HazardArt::Obstacle(w, ht); });
    // Passes a copy of the pointer, as the halo may need the same sprite below.
    Picture(*root, picture);
    if (h.black) {
        root->AddComponent<MovingObstacleColor>();
        // The halo's margin grows with the size: at 1.15, a width of 2 shows 0.15 on each side and
        // a height of 1 shows 0.075.
        Halo(scene, *root, picture, 1.15f);
    } else
        root->AddComponent<ColorChanger>();
    root->AddComponent<ColorPerPixelDetectionWithRotation>();
    root->AddComponent<HazardMarker>("obstacle");
}
