/*
 * Exercises the UI code through a real scene: tests build canvases and elements, feed pointer and
 * text input through the static Input and TextInput, and read back layout nodes, callbacks and
 * focus. Pointer input is acted on when scene.Step runs, so a press and its release get a step
 * each, while UiLayout::NodeOf answers from the current values without one. Positions and sizes
 * are given in canvas units with y up; expected bounds and pointer positions are screen pixels.
 * Screen, time and input state is global, so the fixture sets it up before a test and resets it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Panel.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "engine/UiLayout.h"
#include "engine/UiSystem.h"

namespace {

// GoogleTest builds a new fixture for each test, so a test starts with one canvas in an otherwise
// empty scene and cannot see elements left by another.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetWindowSize(540, 960);  // half the 1080 x 1920 reference: 0.5 pixels per canvas unit
        // Pins the frame time, so that timed behaviour such as the caret's blink advances the same
        // way on every run.
        Time::SetFixedStep(1.0f / 60);
        canvas = scene.CreateObject("canvas")->AddComponent<Canvas>();
    }
    void TearDown() override { ResetGlobals(); }

    // A null parent puts the element straight under the canvas. The position is an offset from the
    // anchor point, not from the parent's centre: anchor {1, 0} with position {-40, 60} means 40
    // left of and 60 above the bottom-right corner.
    template <class T = UiElement>
    T* Element(const char* name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 position = {}) {
        auto* o = scene.CreateObject(name, parent ? parent : &canvas->transform());
        auto* e = o->AddComponent<T>();
        e->anchor = anchor;
        e->size = size;
        o->transform.localPosition = position;
        return e;
    }
    // The Image gives the button its area of 200 x 100 canvas units. The listener keeps the raw
    // clicks pointer, so the counter has to outlive the last tap.
    Button* MakeButton(const char* name, Transform* parent, Vector2 position, int* clicks) {
        auto* image = Element<Image>(name, parent, {0.5f, 0.5f}, {200, 100}, position);
        auto* b = image->gameObject()->AddComponent<Button>();
        b->AddListener([clicks] { ++*clicks; });
        return b;
    }
    // A tap at a canvas point (canvas units from the centre), one frame down and one frame up.
    void Tap(Vector2 canvasPoint) {
        // The point is converted through the main canvas, even when another canvas is meant to
        // take the tap. Press and release sit in separate frames because the tests expect the
        // click on the release.
        Vector2 screen = canvas->CanvasToScreen(canvasPoint);
        Input::PointerDown(screen);
        scene.Step(0);
        Input::PointerUp(screen);
        scene.Step(0);
    }

    Scene scene;
    Canvas* canvas = nullptr;
};

TEST_F(UiTest, CanvasFitsTheScreenAndAnchorsPlaceElements) {
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->size(), (Vector2{1080, 1920}));
    struct Case {
        const char* name;
        Vector2 anchor, pivot, position;
        Rect screen;  // expected bounds in screen pixels
    };
    // The bottom-right row, worked through: anchor {1, 0} is screen (540, 0), the offset {-40, 60}
    // halves to (-20, 30), giving (520, 30). Pivot {1, 0} puts the element's own bottom-right
    // corner there, so its 100 x 50 pixels begin at (420, 30).
    const std::vector<Case> cases = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 455, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 0}, {0, 910, 100, 50}},
        {"bottom-right, moved in", {1, 0}, {1, 0}, {-40, 60}, {420, 30, 100, 50}},
        {"top edge, centred", {0.5f, 1}, {0.5f, 1}, {0, -100}, {220, 860, 100, 50}},
    };
    for (const Case& c : cases) {
        auto* e = Element(c.name, nullptr, c.anchor, {200, 100}, c.position);
        e->pivot = c.pivot;
        Rect r = UiLayout::NodeOf(*e->gameObject()).ScreenBounds();
        EXPECT_NEAR(r.x, c.screen.x, 1e-3f) << c.name;
        EXPECT_NEAR(r.y, c.screen.y, 1e-3f) << c.name;
        EXPECT_NEAR(r.width, c.screen.width, 1e-3f) << c.name;
        EXPECT_NEAR(r.height, c.screen.height, 1e-3f) << c.name;
    }
}

TEST_F(UiTest, NestedElementsFillsAndTheSafeArea) {
    Screen::SetSafeAreaInsets(0, 40, 0, 100);  // screen pixels: 80 and 200 canvas units
    auto* bar = Element("bar", nullptr, {0.5f, 1}, {0, 0});
    bar->fill = UiFill::SafeArea;
    Rect safe = UiLayout::NodeOf(*bar->gameObject()).ScreenBounds();
    // The 40 is the bottom inset and the 100 the top one, which leaves 820 of the 960 pixels. The
    // bar's own size of {0, 0} plays no part once fill is set.
    EXPECT_NEAR(safe.y, 40, 1e-3f);
    EXPECT_NEAR(safe.height, 960 - 140, 1e-3f);

    // A corner badge of a panel: anchored to the panel's top-right corner, through a grouping object.
    auto* panel = Element("panel", nullptr, {0.5f, 0.5f}, {400, 300}, {100, 0});
    auto* group = scene.CreateObject("group", &panel->transform());
    group->transform.localPosition = {10, 0, 0};
    // The group is a plain object without a UiElement, so the anchor has to be resolved against
    // the panel further up, with the group's offset added.
    auto* badge = Element("badge", &group->transform, {1, 1}, {40, 40});
    // In pixels, (310, 150) halves to (155, 75) from the screen centre (270, 480), so the badge's
    // centre is expected at (425, 555).
    Rect b = UiLayout::NodeOf(*badge->gameObject()).ScreenBounds();
    // Panel centre at canvas (100, 0); its top-right corner (300, 150); the group moves it by 10.
    EXPECT_NEAR(b.x + b.width / 2, canvas->CanvasToScreen({310, 150}).x, 1e-3f);
    EXPECT_NEAR(b.y + b.height / 2, canvas->CanvasToScreen({310, 150}).y, 1e-3f);

    auto* cover = Element("cover", &panel->transform(), {0, 0}, {1, 1});
    // Filling the parent overrides both the corner anchor and the 1 x 1 size, so the cover has to
    // match the panel's 200 x 150 pixels.
    cover->fill = UiFill::Parent;
    Rect p = UiLayout::NodeOf(*panel->gameObject()).ScreenBounds();
    Rect c = UiLayout::NodeOf(*cover->gameObject()).ScreenBounds();
    EXPECT_NEAR(c.x, p.x, 1e-3f);
    EXPECT_NEAR(c.width, p.width, 1e-3f);
    EXPECT_NEAR(c.height, p.height, 1e-3f);
}

TEST_F(UiTest, ButtonClicksWhenTappedAndShowsThePress) {
    int clicks = 0;
    Button* b = MakeButton("play", nullptr, {0, -300}, &clicks);
    // Off the button's centre but inside it: the button spans x -100 to 100 and y -350 to -250.
    Vector2 at = canvas->CanvasToScreen({20, -290});
    Input::PointerDown(at);
    scene.Step(0);
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(clicks, 0);  // a click is the release
    // The press feedback is read from the layout node: 100 pixels wide at rest, times pressedScale
    // while held.
    UiNode held = UiLayout::NodeOf(*b->gameObject());
    EXPECT_NEAR(held.ScreenBounds().width, 100 * b->pressedScale, 1e-3f);
    EXPECT_EQ(held.tint, b->pressedTint);
    Input::PointerUp(at);
    scene.Step(0);
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(clicks, 1);

    // Released somewhere else: no click.
    Input::PointerDown(at);
    scene.Step(0);
    Input::PointerUp(canvas->CanvasToScreen({400, 400}));
    scene.Step(0);
    EXPECT_EQ(clicks, 1);

    // Not interactable: no press, no click, drawn faded.
    b->interactable = false;
    Tap({0, -300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiLayout::NodeOf(*b->gameObject()).tint, b->disabledTint);
}

TEST_F(UiTest, OnlyTheTopmostPanelGetsThePress) {
    // A menu panel with a button, and a dialog panel above it (a later sibling) covering the same spot.
    auto* menu = Element<Panel>("menu", nullptr, {0.5f, 0.5f}, {1080, 1920});
    int menuClicks = 0, dialogClicks = 0;
    MakeButton("menu button", &menu->transform(), {0, 0}, &menuClicks);
    auto* dialog = Element<Panel>("dialog", nullptr, {0.5f, 0.5f}, {800, 600});
    // This button spans y -250 to -150, inside the dialog's -300 to 300 but clear of the menu
    // button at -50 to 50, so a tap is aimed at one of them and not both.
    MakeButton("dialog button", &dialog->transform(), {0, -200}, &dialogClicks);

    struct Step {
        const char* name;
        bool dialogShown;
        int dialogOrder;  // the dialog's sortingOrder; the menu's is 0
        Vector2 tap;
        int menuClicks, dialogClicks;
    };
    // The counts are running totals, so the rows depend on their order. In the fifth row they stay
    // at 2 and 1 because, with the dialog at -1, the full-size menu panel lies over the dialog's
    // button and takes the press.
    const std::vector<Step> steps = {
        {"the dialog covers the menu button", true, 0, {0, 0}, 0, 0},
        {"the dialog's own button works", true, 0, {0, -200}, 0, 1},
        {"with the dialog off the menu button works", false, 0, {0, 0}, 1, 1},
        {"a dialog sorted below the menu is covered by it", true, -1, {0, 0}, 2, 1},
        {"then its own button gets nothing", true, -1, {0, -200}, 2, 1},
        {"sorted above again", true, 1, {0, 0}, 2, 1},
    };
    for (const Step& s : steps) {
        dialog->gameObject()->SetActive(s.dialogShown);
        dialog->sortingOrder = s.dialogOrder;
        Tap(s.tap);
        EXPECT_EQ(menuClicks, s.menuClicks) << s.name;
        EXPECT_EQ(dialogClicks, s.dialogClicks) << s.name;
    }
}

TEST_F(UiTest, LaterCanvasIsAboveAndLabelsLetPressesThrough) {
    int clicks = 0;
    MakeButton("button", nullptr, {0, 0}, &clicks);
    auto* label = Element<TextLabel>("label", nullptr, {0.5f, 0.5f}, {600, 200});
    label->text = "Tap me";
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    // Neither canvas has been given a sortingOrder yet, so the one created later is on top, and
    // its half-transparent image still takes the press. At -1 the overlay drops below the first
    // canvas and the button can be hit again.
    auto* overlay = scene.CreateObject("overlay")->AddComponent<Canvas>();
    auto* blocker = scene.CreateObject("blocker", &overlay->transform())->AddComponent<Image>();
    blocker->size = {2000, 2000};
    blocker->color = Color(0, 0, 0, 0.5f);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    overlay->sortingOrder = -1;
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(scene.GetSystem<UiSystem>().IsPointerOverUi(canvas->CanvasToScreen({0, 0})));
    // 5000 units is 2500 pixels right of the centre, beyond the button, the label and the blocker.
    EXPECT_FALSE(scene.GetSystem<UiSystem>().IsPointerOverUi(canvas->CanvasToScreen({5000, 0})));
}

// Stands in for the platform's text input and records the calls, so a test can check that each
// edit starts it once and stops it once.
class RecordingTextService : public TextInputService {
  public:
    void Start(const Rect& area) override { starts.push_back(area); }
    void Stop() override { ++stops; }
    std::vector<Rect> starts;
    int stops = 0;
};

TEST_F(UiTest, InputFieldEditsWithACaretAndStartsAndStopsTextInput) {
    RecordingTextService service;
    TextInput::SetService(&service);
    auto* box = Element<Image>("nick", nullptr, {0.5f, 0.5f}, {600, 120}, {0, 400});
    auto* field = box->gameObject()->AddComponent<InputField>();
    auto* label = Element<TextLabel>("text", &box->transform(), {0.5f, 0.5f}, {580, 100});
    auto* hint = Element<TextLabel>("hint", &box->transform(), {0.5f, 0.5f}, {580, 100});
    field->textComponent = label;
    field->placeholder = hint->gameObject();
    // The limit counts characters, not bytes: "Grüß! lo" is 8 characters but 10 bytes in UTF-8.
    field->characterLimit = 8;
    std::vector<std::string> changes, ends;
    field->onValueChanged = [&](const std::string& t) { changes.push_back(t); };
    field->onEndEdit = [&](const std::string& t) { ends.push_back(t); };
    scene.Step(0);
    EXPECT_TRUE(hint->gameObject()->activeSelf());

    Tap({100, 400});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(TextInput::active());
    ASSERT_EQ(service.starts.size(), 1u);
    EXPECT_NEAR(service.starts[0].width, 300, 1e-3f);  // the field's box in screen pixels
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_TRUE(label->caret);

    // These four calls are applied in order by the single step below, with one onValueChanged each
    // rather than one per character. After "Grü" there is room for five more: ß, !, the space, l
    // and o. The space after \x01 also ends the hex escape in the literal.
    TextInput::Type("Grüße");
    TextInput::Backspace();  // removes the whole "e"
    TextInput::Backspace();  // and the whole "ß", both of its bytes
    TextInput::Type("ß!\x01 long tail");
    scene.Step(0);
    EXPECT_EQ(field->text, "Grüß! lo");  // 8 characters; the control character is dropped
    EXPECT_EQ(label->text, field->text);
    EXPECT_EQ(changes, (std::vector<std::string>{"Grüße", "Grüß", "Grü", "Grüß! lo"}));

    // The caret blinks.
    bool sawOff = false;
    // 60 frames are one second at the fixed step. The loop leaves at the first frame with the
    // caret off.
    for (int i = 0; i < 60 && !sawOff; ++i) {
        scene.Step(0);
        sawOff = !label->caret;
    }
    EXPECT_TRUE(sawOff);

    Tap({0, -500});  // elsewhere: editing ends
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TextInput::active());
    EXPECT_EQ(service.stops, 1);
    EXPECT_EQ(ends, (std::vector<std::string>{"Grüß! lo"}));
    EXPECT_FALSE(label->caret);

    Tap({0, 400});
    // Submit is queued like typed text, so the focus is checked only after a step.
    TextInput::Submit();
    scene.Step(0);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(service.stops, 2);
    TextInput::Type("ignored");  // nobody is editing
    scene.Step(0);
    EXPECT_EQ(field->text, "Grüß! lo");

    Tap({0, 400});
    // No step follows, so the field has to end its edit during the deactivation itself. That makes
    // three ends (tap elsewhere, submit, switch off), although the last two edits changed no text.
    box->gameObject()->SetActive(false);  // switching the field off ends editing too
    EXPECT_FALSE(TextInput::active());
    EXPECT_EQ(ends.size(), 3u);
}

TEST_F(UiTest, FocusingAnotherFieldEndsTheFirstOne) {
    RecordingTextService service;
    TextInput::SetService(&service);
    auto* first = Element<Image>("first", nullptr, {0.5f, 0.5f}, {600, 100}, {0, 200})
                      ->gameObject()
                      ->AddComponent<InputField>();
    auto* second = Element<Image>("second", nullptr, {0.5f, 0.5f}, {600, 100}, {0, -200})
                       ->gameObject()
                       ->AddComponent<InputField>();
    int firstEnds = 0;
    first->onEndEdit = [&](const std::string&) { ++firstEnds; };
    // There is no step between the two activations: the second call itself has to end the first
    // field's edit and take over the text input. Neither field has a textComponent or placeholder,
    // so editing must also work with both unset.
    first->ActivateInputField();
    second->ActivateInputField();
    EXPECT_FALSE(first->isFocused());
    EXPECT_TRUE(second->isFocused());
    EXPECT_EQ(firstEnds, 1);
    EXPECT_TRUE(TextInput::active());
    EXPECT_EQ(scene.GetSystem<UiSystem>().focusedField(), second);
    TextInput::Type("x");
    scene.Step(0);
    EXPECT_EQ(second->text, "x");
    EXPECT_EQ(first->text, "");
    Tap({0, 200});  // tapping the first moves the focus back
    EXPECT_TRUE(first->isFocused());
    EXPECT_FALSE(second->isFocused());
    // Starts: first, second, first again. Stops: one for each handover, as the last edit is still
    // open.
    EXPECT_EQ(service.starts.size(), 3u);
    EXPECT_EQ(service.stops, 2);
}

TEST_F(UiTest, CameraCanvasMeasuresInWorldUnits) {
    auto* cam = scene.CreateObject("camera")->AddComponent<Camera>();
    cam->orthographicSize = 8;
    // The camera is 2 units to the right while the canvas object stays at the origin. A canvas
    // that did not follow the camera would put the button 120 pixels off.
    cam->transform().localPosition = {2, 0, -10};
    auto* worldCanvas = scene.CreateObject("menu")->AddComponent<Canvas>();
    worldCanvas->renderMode = Canvas::Mode::Camera;
    EXPECT_FLOAT_EQ(worldCanvas->scaleFactor(), 60);  // 960 pixels for 16 units
    EXPECT_NEAR(worldCanvas->size().x, 9, 1e-4f);
    auto* e = scene.CreateObject("button", &worldCanvas->transform())->AddComponent<UiElement>();
    e->size = {1.6f, 1.6f};
    // The view is 9 units wide, so 4.5 left of its centre is screen x 0. At 60 pixels per unit the
    // button's 1.6 units come to 96 pixels.
    e->gameObject()->transform.localPosition = {-4.5f, 0, 0};  // the left edge of the view
    Rect r = UiLayout::NodeOf(*e->gameObject()).ScreenBounds();
    EXPECT_NEAR(r.x + r.width / 2, 0, 1e-3f);
    EXPECT_NEAR(r.width, 96, 1e-3f);
}

}  // namespace
