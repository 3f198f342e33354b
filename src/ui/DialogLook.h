#pragma once
// The house look of every dialog as building blocks: the frame (dimmed world, centred window with a title
// and, for dialogs that close with the back key, a close cross), body text, the wide primary button, the
// plain text button, prices with their icon, and rows of icons and numbers. Sizes are canvas units of the
// 1080 x 1920 reference canvas; a dialog's contents stack from the top in the order they are added.
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "texts/Texts.h"

class Button;
class DialogController;
class Image;
class Sprite;
class TextLabel;
class Transform;
class VerticalStack;

namespace DialogLook {

constexpr float SPACING = 24;
constexpr float MARGIN = 48;
constexpr float WINDOW_WIDTH = 936;
constexpr float CONTENT_WIDTH = WINDOW_WIDTH - 2 * MARGIN;
constexpr float BUTTON_HEIGHT = 168;
constexpr float TOUCH = 144;  // the least a finger presses
constexpr float TITLE_SIZE = 80;
constexpr float BODY_SIZE = 52;
constexpr float SMALL_SIZE = 40;

inline constexpr Color PANEL = Color::FromBytes(0x1E, 0x24, 0x40, 247);
inline constexpr Color RIM = Color::FromBytes(0x2E, 0x37, 0x60);
inline constexpr Color TEXT = Color::FromBytes(0xFF, 0xFF, 0xFF);
inline constexpr Color SECONDARY = Color::FromBytes(0xC3, 0xCB, 0xE6);
inline constexpr Color PRIMARY = Color::FromBytes(0x2F, 0x6B, 0xFF);
inline constexpr Color GREEN = Color::FromBytes(0x3D, 0xBE, 0x5A);
inline constexpr Color BLUE = Color::FromBytes(0x2B, 0x8C, 0xFF);
inline constexpr Color COIN = Color::FromBytes(0xFF, 0xC2, 0x1A);
inline constexpr Color GEM = Color::FromBytes(0xE0, 0x4C, 0xF0);
inline constexpr Color WARNING = Color::FromBytes(221, 46, 49);

// The parts of a built frame.
struct Frame {
    GameObject* root = nullptr;   // the dialog's object: switched on and off, fills the canvas and dims it
    Transform* window = nullptr;  // the centred panel; contents are its children, stacked from the top
    VerticalStack* stack = nullptr;
    TextLabel* title = nullptr;
    Button* close = nullptr;  // the close cross, or nullptr
};

// Builds the frame of a dialog named `name` under the canvas object `parent`, switched off, and adds the
// dialog component D to it (wired to the frame's animated parts). The title shows the text property
// `title` (none: no title). `closeCross` adds the cross at the top right, which hides the dialog with
// its virtual Hide unless `onClose` says otherwise.
Frame BuildFrame(Scene& scene, Transform& parent, const std::string& name, Texts::Property title);
void AttachDialog(const Frame& frame, DialogController& dialog, bool closeCross,
                  std::function<void()> onClose = nullptr);

template <class D>
D* MakeDialog(Scene& scene, Transform& parent, const std::string& name, Texts::Property title,
              bool closeCross, Frame* out = nullptr) {
    Frame frame = BuildFrame(scene, parent, name, title);
    D* dialog = frame.root->template AddComponent<D>();
    AttachDialog(frame, *dialog, closeCross);
    if (out) *out = frame;
    return dialog;
}

// A stacked element of the window: a plain group `height` high across the content width.
GameObject* Row(Scene& scene, Transform& window, const std::string& name, float height,
                float width = CONTENT_WIDTH);
// A stacked text; its text is the property's, or `text` when no property is given.
TextLabel* Text(Scene& scene, Transform& window, const std::string& name, Texts::Property property,
                float fontSize = BODY_SIZE, Color color = SECONDARY, float height = 0);
// The wide primary action: a rounded button in `color` with a bold caption (the property's text).
// The press runs `operation` only while `dialog` is open.
Button* PrimaryButton(Scene& scene, Transform& window, DialogController& dialog, const std::string& name,
                      Texts::Property caption, std::function<void()> operation, Color color = PRIMARY);
// The caption label of a primary button, to write a text that is not a property (or to add an icon).
TextLabel* CaptionOf(Button& button);
// A secondary action: a plain text button under the primary one.
Button* TextButton(Scene& scene, Transform& window, DialogController& dialog, const std::string& name,
                   Texts::Property caption, std::function<void()> operation);
// A round icon button (diameter 168) placed freely at `at` from the parent's centre.
Button* IconButton(Scene& scene, Transform& parent, DialogController* dialog, const std::string& name,
                   std::shared_ptr<Sprite> icon, Color disc, std::function<void()> operation,
                   Vector2 at = {0, 0}, float diameter = BUTTON_HEIGHT);

// Makes a label's text fit its width, for texts of either language: shrinks the font down to `minSize`
// and, if the text is still too wide, makes the label tall enough for the lines it wraps into. Widths are
// estimated from the font size (DejaVu Sans averages about 0.6 of it per character, bold a little more).
void FitText(TextLabel& label, float minSize);

// The play-again arrow's motion: a full turn, then a short pulse, looping for as long as the arrow lives.
void SpinAndPulse(Transform& arrow);

// A number with its coin or gem icon beside it, centred in its own row or inside a button.
struct Amount {
    GameObject* root = nullptr;
    TextLabel* number = nullptr;
    Image* icon = nullptr;
};
Amount AmountTag(Scene& scene, Transform& parent, const std::string& name, std::shared_ptr<Sprite> icon,
                 float fontSize = BODY_SIZE, float width = 320, float height = 96);
// Writes a price: the number in white, or in the warning red when the player cannot pay it.
void SetPrice(const Amount& amount, int price, bool affordable);

// A small helper for code-built elements: an element of type T on a new child of `parent`, anchored and
// pivoted at `anchor`, at `at` from there, `size` large.
template <class T>
T* Element(Scene& scene, Transform& parent, const std::string& name, Vector2 anchor, Vector2 at,
           Vector2 size) {
    GameObject* o = scene.CreateObject(name, &parent);
    auto* element = o->AddComponent<T>();
    element->anchor = anchor;
    element->pivot = anchor;
    element->size = size;
    o->transform.localPosition = {at.x, at.y, 0};
    return element;
}

}  // namespace DialogLook
