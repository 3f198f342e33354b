/*
 * Builds dialogs out of nested canvas objects: a dimmed root, a window whose contents stack from
 * the top, and the labels and buttons placed in it. BuildFrame has to run first, then the dialog
 * component is added to the root, then AttachDialog wires the two together; rows, texts and
 * buttons follow in their order on screen. Presses go through the dialog's WhileOpen, except on an
 * icon button made without a dialog. Captions are read once from their text property at build time
 * and then measured by an estimate from character count and font size.
 */
#include "ui/DialogLook.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "engine/TweenSequence.h"
#include "engine/Tweens.h"
#include "engine/UiElement.h"
#include "ui/DialogController.h"
#include "ui/FitLabel.h"
#include "ui/RoundedPanel.h"
#include "ui/UiIcons.h"
#include "ui/VerticalStack.h"

namespace DialogLook {

namespace {

std::string TextOf(Texts::Property property) { return property ? property() : std::string(); }

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "für" takes
// 4 bytes but counts as 3, so umlauts don't make a text look wider than it is.
int Characters(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Measures the text as if it stood on one line. Ten characters at size 52 come to about 302 units
// in regular type and 333 in bold, so set the font size and weight before measuring.
float EstimatedWidth(const TextLabel& label) {
    return static_cast<float>(Characters(label.text)) * label.fontSize * (label.bold ? 0.64f : 0.58f);
}

}  // namespace

Frame BuildFrame(Scene& scene, Transform& parent, const std::string& name, Texts::Property title) {
    Frame frame;
    frame.root = scene.CreateObject(name, &parent);
    // The root stays off from here until the dialog is shown, so its parts are added while it is
    // hidden.
    frame.root->SetActive(false);
    // The dimmed world: it fills the canvas and takes every press that misses the window.
    auto* dim = frame.root->AddComponent<Image>();
    dim->fill = UiFill::Parent;
    dim->color = Color(0, 0, 0, DialogController::DIM_ALPHA);

    auto* window =
        Element<Image>(scene, frame.root->transform, "Window", {0.5f, 0.5f}, {0, 0}, {WINDOW_WIDTH, 400});
    frame.window = &window->transform();
    frame.stack = window->gameObject()->AddComponent<VerticalStack>();
    frame.stack->padding = MARGIN;
    frame.stack->spacing = SPACING;
    auto* look = window->gameObject()->AddComponent<RoundedPanel>();
    look->cornerRadius = 40;
    look->fill = PANEL;
    look->rim = Color::FromBytes(0x2E, 0x37, 0x60, 255);
    look->rimWidth = 4;
    // Without a title property frame.title stays null, so code that adjusts the title must know
    // that one was given.
    if (title) {
        // Room for the cross on both sides keeps a long title centred and clear of it.
        frame.title = Text(scene, *frame.window, "Title", title, TITLE_SIZE, TEXT, 120);
        frame.title->bold = true;
        // 936 - 2 * (144 + 24) leaves 600 units for the title.
        frame.title->size.x = WINDOW_WIDTH - 2 * (TOUCH + SPACING);
        // Titles written later (a name, another language) fit too.
        auto* fit = frame.title->gameObject()->AddComponent<FitLabel>();
        fit->baseSize = TITLE_SIZE;
        fit->baseHeight = 120;
        fit->minSize = 60;
        fit->Refit();
    }
    return frame;
}

// May run twice on one frame: MakeDialog calls it without a cross, and a builder that needs its
// own close operation calls it again with one. The second call sets the same dim and window
// pointers again. Ask for the cross in one of the calls only, as every such call adds another.
void AttachDialog(const Frame& frame, DialogController& dialog, bool closeCross,
                  std::function<void()> onClose) {
    dialog.dim = frame.root->GetComponent<Image>();
    dialog.window = frame.window;
    if (!closeCross) return;
    DialogController* d = &dialog;
    // Calling through the base pointer reaches the dialog's own override of Hide.
    if (!onClose) onClose = [d] { d->Hide(); };
    // The new cross is written back into the caller's frame, so that frame must not itself be
    // declared const. MakeDialog copies its frame out after this call, which is how the copy gets
    // the pointer.
    Frame& f = const_cast<Frame&>(frame);
    f.close = IconButton(*frame.root->scene(), *frame.window, d, frame.root->name + "Close", UiIcons::Cross(),
                         Color::clear(), std::move(onClose));
    // IconButton centres its face and makes it 168 wide, so the cross is moved to the top right
    // corner here and its press area cut to 144. The picture keeps the size worked out from 168,
    // about 104.
    auto* element = f.close->gameObject()->GetComponent<UiElement>();
    element->anchor = {1, 1};
    element->pivot = {1, 1};
    element->size = {TOUCH, TOUCH};
    f.close->transform().localPosition = {-12, -12, 0};
    // The cross is a child of the window like the contents, but it has a corner position of its
    // own, so it goes on the stack's free list.
    frame.stack->free.push_back(f.close->gameObject());
}

GameObject* Row(Scene& scene, Transform& window, const std::string& name, float height, float width) {
    GameObject* o = scene.CreateObject(name, &window);
    auto* element = o->AddComponent<UiElement>();
    element->size = {width, height};
    return o;
}

// A height of 0 or less means one and a half times the font size, so size 52 gives 78. A null
// property leaves the label empty, for texts the dialog writes later.
TextLabel* Text(Scene& scene, Transform& window, const std::string& name, Texts::Property property,
                float fontSize, Color color, float height) {
    auto* label = Element<TextLabel>(scene, window, name, {0.5f, 1}, {0, 0},
                                     {CONTENT_WIDTH, height > 0 ? height : fontSize * 1.5f});
    label->fontSize = fontSize;
    label->color = color;
    label->text = TextOf(property);
    auto* fit = label->gameObject()->AddComponent<FitLabel>();
    fit->minSize = fontSize;
    fit->Refit();
    return label;
}

// The corner radius is half the height, which makes the ends round. The caption has 840 - 96 = 744
// units: 22 bold characters fit at size 52, 23 bring it down to 50, and from 30 on it wraps at
// size 40.
Button* PrimaryButton(Scene& scene, Transform& window, DialogController& dialog, const std::string& name,
                      Texts::Property caption, std::function<void()> operation, Color color) {
    auto* face = Element<Image>(scene, window, name, {0.5f, 1}, {0, 0}, {CONTENT_WIDTH, BUTTON_HEIGHT});
    auto* look = face->gameObject()->AddComponent<RoundedPanel>();
    look->cornerRadius = BUTTON_HEIGHT / 2;
    look->fill = color;
    auto* button = face->gameObject()->AddComponent<Button>();
    button->AddListener(dialog.WhileOpen(std::move(operation)));
    auto* label = Element<TextLabel>(scene, face->transform(), "Caption", {0.5f, 0.5f}, {0, 0},
                                     {CONTENT_WIDTH - 2 * MARGIN, BUTTON_HEIGHT});
    label->fontSize = BODY_SIZE;
    label->bold = true;
    label->color = TEXT;
    label->text = TextOf(caption);
    FitText(*label, SMALL_SIZE);
    return button;
}

// Finds the label by the child name "Caption", which PrimaryButton and TextButton both use. An
// icon button has no such child and gives null.
TextLabel* CaptionOf(Button& button) {
    for (const auto& child : button.gameObject()->children())
        if (child->name == "Caption") return child->GetComponent<TextLabel>();
    return nullptr;
}

Button* TextButton(Scene& scene, Transform& window, DialogController& dialog, const std::string& name,
                   Texts::Property caption, std::function<void()> operation) {
    auto* area = Element<Image>(scene, window, name, {0.5f, 1}, {0, 0}, {CONTENT_WIDTH, TOUCH});
    // The clear image gives the button a press area as wide as the content and 144 high, larger
    // than its words. The caption is not passed through FitText here.
    area->color = Color::clear();
    auto* button = area->gameObject()->AddComponent<Button>();
    button->AddListener(dialog.WhileOpen(std::move(operation)));
    auto* label =
        Element<TextLabel>(scene, area->transform(), "Caption", {0.5f, 0.5f}, {0, 0}, {CONTENT_WIDTH, TOUCH});
    label->fontSize = BODY_SIZE;
    label->color = SECONDARY;
    label->text = TextOf(caption);
    return button;
}

// With a null dialog the operation is attached as it is and runs whether or not a dialog is open.
// A disc colour with zero alpha gives a transparent face without a rounded panel.
Button* IconButton(Scene& scene, Transform& parent, DialogController* dialog, const std::string& name,
                   std::shared_ptr<Sprite> icon, Color disc, std::function<void()> operation, Vector2 at,
                   float diameter) {
    auto* face = Element<Image>(scene, parent, name, {0.5f, 0.5f}, at, {diameter, diameter});
    if (disc.a > 0) {
        auto* look = face->gameObject()->AddComponent<RoundedPanel>();
        look->cornerRadius = diameter / 2;
        look->fill = disc;
    } else {
        face->color = Color::clear();
    }
    auto* button = face->gameObject()->AddComponent<Button>();
    button->AddListener(dialog ? dialog->WhileOpen(std::move(operation)) : std::move(operation));
    // The picture must stay the first child of the face, because the end-of-run dialogs fetch the
    // arrow with children().front().
    auto* picture = Element<Image>(scene, face->transform(), "Icon", {0.5f, 0.5f}, {0, 0},
                                   {diameter * 0.62f, diameter * 0.62f});
    picture->sprite = std::move(icon);
    // Presses on the picture have to reach the button on the face behind it.
    picture->raycastTarget = false;
    return button;
}

// Never enlarges the font or lowers the label, so reset both before fitting a label again for a
// new width. An empty text or a width of 0 changes nothing. With 40 regular characters at size 52,
// a minimum of 52 and a width of 840, the estimate of 1206 means two lines and a height of 156.
void FitText(TextLabel& label, float minSize) {
    const float width = label.size.x;
    if (width <= 0 || label.text.empty()) return;
    while (EstimatedWidth(label) > width && label.fontSize > minSize) label.fontSize -= 2;
    const float lines = std::ceil(EstimatedWidth(label) / width);
    label.size.y = std::max(label.size.y, lines * label.fontSize * 1.3f + label.fontSize * 0.4f);
}

Amount AmountTag(Scene& scene, Transform& parent, const std::string& name, std::shared_ptr<Sprite> icon,
                 float fontSize, float width, float height) {
    Amount out;
    auto* area = Element<UiElement>(scene, parent, name, {0.5f, 0.5f}, {0, 0}, {width, height});
    out.root = area->gameObject();
    // The number right-aligned up to the middle, the icon just right of it: the pair reads as one.
    out.number = Element<TextLabel>(scene, area->transform(), "Number", {0.5f, 0.5f}, {-width / 4 - 12, 0},
                                    {width / 2, height});
    out.number->fontSize = fontSize;
    out.number->bold = true;
    out.number->color = TEXT;
    out.number->alignment = TextAnchor::MiddleRight;
    out.number->wrap = false;
    out.icon = Element<Image>(scene, area->transform(), "Icon", {0.5f, 0.5f}, {height * 0.5f, 0},
                              {height * 0.8f, height * 0.8f});
    out.icon->sprite = std::move(icon);
    out.icon->raycastTarget = false;
    return out;
}

// An Amount that was never built has no number and is left alone.
void SetPrice(const Amount& amount, int price, bool affordable) {
    if (!amount.number) return;
    amount.number->text = std::to_string(price);
    amount.number->color = affordable ? TEXT : WARNING;
}

// One round takes 1.4 seconds and ends at a full turn and scale 1, so the next one starts without
// a jump.
void SpinAndPulse(Transform& arrow) {
    auto sequence = Tweens::CreateSequence(*arrow.gameObject());
    sequence->Append(Tweens::LocalRotateBy(arrow, 360, 1.0f));
    sequence->Append(Tweens::ScaleTo(arrow, 1.2f, 0.2f));
    sequence->Append(Tweens::ScaleTo(arrow, 1.0f, 0.2f));
    sequence->SetLoops(-1);
}

}  // namespace DialogLook
