/*
 * Holds an edited text and its focus, and shows both through a label and a placeholder.
 * ActivateInputField takes the focus and starts text input, Receive edits the text while focused,
 * and DeactivateInputField gives both back and reports the final text. Refresh copies the state to
 * the screen on those changes and on each Update, which is what makes the caret blink.
 */
#include "engine/InputField.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "engine/UiLayout.h"
#include "engine/UiSystem.h"

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): E2 82 AC counts as one.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

void InputField::ActivateInputField() {
    if (focused_ || !interactable || !isActiveAndEnabled()) return;
    focused_ = true;
    focusTime_ = Time::unscaledTime();
    scene().GetSystem<UiSystem>().SetFocus(this);
    TextInput::Start(UiLayout::NodeOf(*gameObject()).ScreenBounds());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the calls below, so a nested call from one of them returns at the guard and
    // the edit ends once.
    focused_ = false;
    if (gameObject()) scene().GetSystem<UiSystem>().ReleaseFocus(this);
    TextInput::Stop();
    Refresh();
    if (onEndEdit) onEndEdit(text);
}

void InputField::Receive(const TextInput::Event& event) {
    if (!focused_) return;
    switch (event.kind) {
        case TextInput::Event::Kind::Text: {
            std::string before = text;
            // Whole characters only, up to the limit; control characters are not text.
            size_t i = 0;
            const std::string& in = event.text;
            while (i < in.size()) {
                size_t len = 1;
                unsigned char c = static_cast<unsigned char>(in[i]);
                if (c >= 0xF0)
                    len = 4;
                else if (c >= 0xE0)
                    len = 3;
                else if (c >= 0xC0)
                    len = 2;
                // A character cut short by the end of the event is dropped, not appended in part.
                if (i + len > in.size()) break;
                if (characterLimit > 0 && CodePoints(text) >= static_cast<size_t>(characterLimit)) break;
                if (c >= 0x20 && c != 0x7F) text.append(in, i, len);
                i += len;
            }
            if (text != before && onValueChanged) onValueChanged(text);
            break;
        }
        case TextInput::Event::Kind::Backspace:
            if (!text.empty()) {
                PopCodePoint(text);
                if (onValueChanged) onValueChanged(text);
            }
            break;
        case TextInput::Event::Kind::Submit:
            DeactivateInputField();
            return;
    }
    focusTime_ = Time::unscaledTime();  // the caret stays on while typing
    Refresh();
}

void InputField::Update() { Refresh(); }

void InputField::Refresh() {
    if (textComponent) {
        textComponent->text = text;
        bool on = true;
        if (caretBlinkPeriod > 0) {
            // With a period of 1, the caret shows 0.3 s after the last input, is hidden at 0.7 s
            // and shows again at 1.2 s, where the phase is 0.2.
            double phase =
                std::fmod(Time::unscaledTime() - focusTime_, static_cast<double>(caretBlinkPeriod));
            on = phase < caretBlinkPeriod * 0.5;
        }
        textComponent->caret = focused_ && on;
    }
    if (placeholder) placeholder->SetActive(text.empty() && !focused_);
}
