/*
 * Builds a scene that shows the engine's features side by side: sprites, a mask, particles,
 * animation, sound and an interface. Its pictures are drawn into textures with Raster and its
 * sounds come from AudioSynth. BuildDemoScene sets up the camera and the world objects, then
 * creates the audio sources before Interface, whose button needs one to play its blip. The number
 * of presses is shared between the button and the report, so a scripted run can be checked by its
 * figures.
 */
#include "app/DemoScene.h"

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/AudioSynth.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Panel.h"
#include "engine/ParticleSystem.h"
#include "engine/Raster.h"
#include "engine/Scene.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextLabel.h"

namespace {

const Color ORANGE{1, 0.5f, 0};
const Color LIGHT_BLUE{0.16f, 0.42f, 1};
const Color GREEN{0.4453125f, 0.71875f, 0.3359375f};

// A card with an arrow pointing right and a dot at its tail: mirroring it is plain to see.
std::shared_ptr<Sprite> ArrowCard() {
    // The arrow is symmetric about y = 75, so only the small mark near one corner would give away
    // a flip from top to bottom.
    auto t = std::make_shared<Texture>(240, 150, "arrow card");
    Raster::FillRoundedRect(*t, {0, 0, 240, 150}, 28, ORANGE);
    std::vector<Vector2> arrow{{40, 60}, {140, 60}, {140, 30}, {205, 75}, {140, 120}, {140, 90}, {40, 90}};
    Raster::FillPolygon(*t, arrow, Color::white());
    Raster::FillCircle(*t, {40, 75}, 22, Color(0.2f, 0.2f, 0.3f));
    Raster::FillRoundedRect(*t, {16, 118, 40, 18}, 9, Color(1, 1, 1, 0.8f));  // a mark in the top-left corner
    return Sprite::Create(t);
}

// The line: a thick S-curve as a mask, and a striped picture that shows only on it.
void MaskedLine(Scene& scene) {
    // Mask, edge and pattern are children of one root, so moving the root keeps them aligned.
    auto* root = scene.CreateObject("masked line");
    root->transform.localPosition = {0, 0.6f, 0};
    auto maskTexture = std::make_shared<Texture>(700, 300, "line mask");
    std::vector<Vector2> path;
    for (int i = 0; i <= 40; ++i) {
        // The 41 points span x from 40 to 660 and one full sine wave: i = 10 gives (195, 240) and
        // i = 30 gives (505, 60). The distance left to the borders makes room for the thick
        // stroke.
        float x = 40 + 620.0f * static_cast<float>(i) / 40;
        path.push_back({x, 150 + 90 * std::sin(static_cast<float>(i) / 40 * 2 * Mathf::PI)});
    }
    Raster::StrokePolyline(*maskTexture, path, 70, Color::white());
    auto maskSprite = Sprite::Create(maskTexture);
    auto* mask = scene.CreateObject("mask", &root->transform)->AddComponent<SpriteMask>();
    mask->sprite = maskSprite;
    auto* edge = scene.CreateObject("edge", &root->transform)->AddComponent<SpriteRenderer>();
    edge->sprite = maskSprite;
    edge->color = Color(1, 1, 1, 0.25f);
    // The same sprite, slightly enlarged and faint, shows as a rim around the line. 700 by 300
    // pixels become 728 by 336.
    edge->transform().localScale = {1.04f, 1.12f, 1};

    auto stripes = std::make_shared<Texture>(700, 300, "stripes");
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 700; ++x) {
            // x + y is constant along a diagonal, so the bands slant. In row 0 the pixels 0 to 23
            // are green, 24 to 47 blue, and 48 starts green again.
            bool band = ((x + y) / 24) % 2 == 0;
            // The pixels are stored row by row, so the factor 700 must equal the texture's width.
            stripes->data()[static_cast<size_t>(y) * 700 + x] =
                band ? Color32{114, 184, 86, 255} : Color32{41, 107, 255, 255};
        }
    // The loop wrote straight into the pixel data, so the texture has to be told of the change.
    stripes->MarkChanged();
    auto* pattern = scene.CreateObject("pattern", &root->transform)->AddComponent<SpriteRenderer>();
    pattern->sprite = Sprite::Create(stripes);
    pattern->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    // Lifts the stripes above the edge sprite, which keeps its default order.
    pattern->sortingOrder = 1;
}

// Sizes are in world units here, hence a font size of 0.42 where the canvas labels use 36 to 62.
TextLabel* WorldCaption(Scene& scene, const std::string& text, Vector3 at) {
    auto* label = scene.CreateObject(text)->AddComponent<TextLabel>();
    label->text = text;
    label->fontSize = 0.42f;
    label->size = {4, 0.6f};
    label->color = Color(0.85f, 0.88f, 0.95f);
    label->sortingOrder = 5;
    label->transform().localPosition = at;
    return label;
}

// T can be any component with an anchor and a size. The position goes to the object's transform,
// and the result is the component, from which callers reach the object or its transform to attach
// children.
template <class T>
T* UiObject(Scene& scene, const char* name, Transform* parent, Vector2 anchor, Vector2 size,
            Vector2 position) {
    auto* o = scene.CreateObject(name, parent);
    auto* e = o->AddComponent<T>();
    e->anchor = anchor;
    e->size = size;
    o->transform.localPosition = position;
    return e;
}

// The picture may be smaller than the element that shows it: the bar's 164 by 14 pixels are
// stretched five times to 820 by 70. Keep the proportions equal, or the round corners turn into
// ellipses. There the radius of 7 is half the height, which makes the ends fully round.
std::shared_ptr<Sprite> RoundedBox(int w, int h, int radius, Color fill, const char* name) {
    auto t = std::make_shared<Texture>(w, h, name);
    Raster::FillRoundedRect(*t, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                            static_cast<float>(radius), fill);
    return Sprite::Create(t);
}

// The button's listener keeps `audio` as a plain pointer, so that source must live as long as the
// button can be pressed.
void Interface(Scene& scene, AppContext& context, const std::shared_ptr<AudioClip>& blip,
               AudioSource* audio) {
    auto* canvas = scene.CreateObject("canvas")->AddComponent<Canvas>();
    Transform* root = &canvas->transform();

    auto* safe = UiObject<Panel>(scene, "safe area", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The panel gets its area from the fill mode, so its size is left at zero. Only the title and
    // subtitle are its children; everything else hangs from the canvas itself.
    safe->fill = UiFill::SafeArea;
    safe->raycastTarget = false;
    auto* title = UiObject<TextLabel>(scene, "title", &safe->transform(), {0.5f, 1}, {1000, 120}, {0, -110});
    title->text = "Grüße, Holdline! ÄÖÜ äöü ß";
    title->fontSize = 62;
    title->bold = true;
    auto* subtitle =
        UiObject<TextLabel>(scene, "subtitle", &safe->transform(), {0.5f, 1}, {1000, 80}, {0, -200});
    subtitle->text = "Straße, Größe, Übermut";
    subtitle->fontSize = 40;
    subtitle->color = Color(0.8f, 0.85f, 1);

    // A progress bar filled halfway, and a radial timer at three quarters.
    auto* bar = UiObject<Image>(scene, "bar", root, {0.5f, 0.5f}, {820, 70}, {-60, -330});
    bar->sprite = RoundedBox(164, 14, 7, Color(0.25f, 0.27f, 0.33f), "bar back");
    // The fill is a child with the same size and no offset, so it covers the bar's back exactly
    // and fillAmount alone decides how much of it shows. The text "50 %" is fixed and does not
    // follow that amount.
    auto* fill = UiObject<Image>(scene, "bar fill", &bar->transform(), {0.5f, 0.5f}, {820, 70}, {0, 0});
    fill->sprite = RoundedBox(164, 14, 7, GREEN, "bar fill");
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.5f;
    auto* barText =
        UiObject<TextLabel>(scene, "bar text", &bar->transform(), {0.5f, 0.5f}, {820, 70}, {0, 0});
    barText->text = "50 %";
    barText->fontSize = 44;
    barText->bold = true;
    auto disc = std::make_shared<Texture>(64, 64, "disc");
    // Radius 31 around the centre of a 64 pixel square leaves a one pixel margin. The disc is
    // white so that the two images sharing it can each be tinted by their own colour.
    Raster::FillCircle(*disc, {32, 32}, 31, Color::white());
    auto discSprite = Sprite::Create(disc);
    auto* timerBack = UiObject<Image>(scene, "timer back", root, {0.5f, 0.5f}, {110, 110}, {440, -330});
    timerBack->sprite = discSprite;
    timerBack->color = Color(0.25f, 0.27f, 0.33f);
    auto* timer = UiObject<Image>(scene, "timer", &timerBack->transform(), {0.5f, 0.5f}, {110, 110}, {0, 0});
    timer->sprite = discSprite;
    timer->color = ORANGE;
    timer->type = Image::Type::Filled;
    timer->fillMethod = Image::FillMethod::Radial360;
    timer->fillOrigin = 2;
    timer->fillAmount = 0.75f;

    // The button: plays a blip and counts.
    auto* buttonImage = UiObject<Image>(scene, "button", root, {0.5f, 0.5f}, {560, 150}, {0, -560});
    buttonImage->sprite = RoundedBox(280, 75, 30, LIGHT_BLUE, "button");
    auto* button = buttonImage->gameObject()->AddComponent<Button>();
    auto* buttonText = UiObject<TextLabel>(scene, "button text", &buttonImage->transform(), {0.5f, 0.5f},
                                           {560, 150}, {0, 0});
    buttonText->text = "Press me";
    buttonText->fontSize = 56;
    buttonText->bold = true;
    auto* count = UiObject<TextLabel>(scene, "count", root, {0.5f, 0.5f}, {900, 60}, {0, -680});
    count->text = "Pressed 0 times";
    count->fontSize = 36;
    count->color = Color(0.8f, 0.85f, 1);
    // The counter outlives this function, since the listener and the report provider both use it
    // later. Each holds a shared pointer to it; a reference to a local variable would dangle.
    auto presses = std::make_shared<int>(0);
    // Copies the pointers and the shared clip. The counter is raised first, so the text and its
    // singular are right: "Pressed 1 time", then "Pressed 2 times".
    button->AddListener([=] {
        ++*presses;
        count->text = "Pressed " + std::to_string(*presses) + (*presses == 1 ? " time" : " times");
        audio->PlayOneShot(blip, 0.8f);
    });
    context.report.AddProvider([presses](Report& r) { r.Set("presses", *presses); });

    // A name field.
    auto* field = UiObject<Image>(scene, "name field", root, {0.5f, 0.5f}, {700, 110}, {0, -800});
    field->sprite = RoundedBox(350, 55, 16, Color(0.93f, 0.94f, 0.97f), "field");
    auto* input = field->gameObject()->AddComponent<InputField>();
    auto* typed = UiObject<TextLabel>(scene, "typed", &field->transform(), {0.5f, 0.5f}, {640, 100}, {0, 0});
    typed->color = Color(0.1f, 0.1f, 0.15f);
    typed->fontSize = 44;
    typed->alignment = TextAnchor::MiddleLeft;
    typed->wrap = false;
    auto* hint = UiObject<TextLabel>(scene, "hint", &field->transform(), {0.5f, 0.5f}, {640, 100}, {0, 0});
    hint->text = "Tap to type your name";
    hint->color = Color(0.45f, 0.47f, 0.55f);
    hint->fontSize = 40;
    hint->alignment = TextAnchor::MiddleLeft;
    // Both labels fill the same box inside the field with the same alignment, so the typed text
    // appears where the hint was. The placeholder is given as a whole object, the text as a label.
    input->textComponent = typed;
    input->placeholder = hint->gameObject();
    input->characterLimit = 16;
}

// The orange dot is painted into the texture because the animation keys the renderer's colour, and
// white leaves painted colours as they are.
void Pulse(Scene& scene) {
    auto ring = std::make_shared<Texture>(128, 128, "ring");
    Raster::StrokeCircle(*ring, {64, 64}, 50, 12, Color::white());
    Raster::FillCircle(*ring, {64, 64}, 24, ORANGE);
    auto* o = scene.CreateObject("pulse");
    o->transform.localPosition = {3.2f, -1.7f, 0};
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(ring);
    auto* animator = o->AddComponent<Animator>();
    AnimationClip beat{"beat", true, {}};
    // The first and last keys of both tracks are equal, so the beat can repeat without a jump.
    // Halfway, at 0.5, the ring is largest at 1.3 times its size and faintest at 0.6 alpha.
    beat.AddTrack(AnimatedProperty::LocalScale).keys = {AnimationClip::Key(0, Vector3{1, 1, 1}),
                                                        AnimationClip::Key(0.5f, Vector3{1.3f, 1.3f, 1}),
                                                        AnimationClip::Key(1, Vector3{1, 1, 1})};
    beat.AddTrack(AnimatedProperty::Color).keys = {AnimationClip::Key(0, Color::white()),
                                                   AnimationClip::Key(0.5f, Color(1, 1, 1, 0.6f)),
                                                   AnimationClip::Key(1, Color::white())};
    animator->AddClip(beat);
    // Must match the name given to the clip above.
    animator->defaultClip = "beat";
}

}  // namespace

void BuildDemoScene(Scene& scene, AppContext& context) {
    auto* cameraObject = scene.CreateObject("Main Camera");
    // The world objects lie at z = 0, ten units away from the camera.
    cameraObject->transform.localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 8;
    camera->backgroundColor = Color::FromBytes(22, 26, 40);

    // Both renderers share this one sprite; the turn and the mirroring come from their transforms
    // alone.
    auto card = ArrowCard();
    auto* rotated = scene.CreateObject("rotated")->AddComponent<SpriteRenderer>();
    rotated->sprite = card;
    rotated->transform().localPosition = {-2.1f, 4.3f, 0};
    rotated->transform().localRotation = Quaternion::Euler(0, 0, 30);
    auto* mirrored = scene.CreateObject("mirrored")->AddComponent<SpriteRenderer>();
    mirrored->sprite = card;
    mirrored->transform().localPosition = {2.1f, 4.3f, 0};
    // A negative x scale flips the card, so its arrow points left.
    mirrored->transform().localScale = {-1, 1, 1};
    WorldCaption(scene, "rotated 30°", {-2.1f, 2.85f, 0});
    WorldCaption(scene, "mirrored", {2.1f, 2.85f, 0});

    MaskedLine(scene);
    WorldCaption(scene, "sprite mask", {0, -1.2f, 0});

    auto* sparks = scene.CreateObject("sparks");
    sparks->transform.localPosition = {-3.2f, -1.9f, 0};
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->emissionRate = 40;
    ps->startSpeed = 1.6f;
    ps->spreadAngle = 50;
    ps->startSize = 0.22f;
    ps->startLifetime = 1.2f;
    ps->startColor = ORANGE;
    ps->gravity = {0, -1.2f};
    ps->endSize = 0.3f;
    // The settings come first, so this burst is made with them. After the 0.6 s simulated below,
    // particles with a lifetime of 1.2 s are only half spent, so the burst is still visible.
    // Steady emission holds about 40 * 1.2 = 48 particles.
    ps->Emit(30);
    ps->Simulate(0.6f);  // already going in the first frame

    Pulse(scene);

    auto* audioObject = scene.CreateObject("audio");
    auto* music = audioObject->AddComponent<AudioSource>();
    // The second numbers add up to 4 in both lists, six halves and a one against four ones, so
    // melody and bass end together when the tune loops.
    music->clip = AudioSynth::Tune(
        "demo tune", {{72, 0.5f}, {76, 0.5f}, {79, 0.5f}, {76, 0.5f}, {74, 0.5f}, {77, 0.5f}, {81, 1}},
        {{48, 1}, {55, 1}, {50, 1}, {53, 1}}, 112, 0.18f);
    music->loop = true;
    music->volume = 0.5f;
    music->playOnAwake = true;
    // A separate source keeps the blip free of the music's loop and volume settings.
    auto* effects = audioObject->AddComponent<AudioSource>();
    Interface(scene, context, AudioSynth::Chime("press", {880, 1320}, 0.06f, 0.35f), effects);

    context.report.Set("scene", "demo");
}
