/*
 * Turns pointer presses and typed text into button clicks and input-field focus. Tick finds the
 * object under a press with Raycast, then looks upward from it with OwnerOf for the button or
 * field that takes it. The pressed button and the focused field are each kept as a raw pointer
 * beside an ObjectRef, which tells whether the object behind the pointer still exists.
 */
#include "engine/UiSystem.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/UiLayout.h"

namespace {

bool TakesPresses(const GameObject& o) {
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
        if ((dynamic_cast<const Button*>(c.get()) || dynamic_cast<const InputField*>(c.get())) &&
            o.GetComponent<UiElement>())
            return true;
    }
    return false;
}

template <class T>
T* OwnerOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        if (auto* t = o->GetComponent<T>(); t && t->enabled()) return t;
        // The canvas object itself is still checked, but nothing above it.
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace

GameObject* UiSystem::Raycast(Vector2 screen) const {
    if (!scene_) return nullptr;
    const GameObject* top = nullptr;
    UiLayout::Canvases(*scene_, canvases_);
    for (const Canvas* canvas : canvases_)
        UiLayout::Walk(*canvas, [&](const GameObject& o, const UiNode& node) {
            // Canvases and objects come in drawing order, so the last match is the one on top.
            if (TakesPresses(o) && node.Contains(screen)) top = &o;
        });
    return const_cast<GameObject*>(top);
}

Button* UiSystem::pressedButton() const { return pressedObject_ ? pressed_ : nullptr; }

void UiSystem::SetFocus(InputField* field) {
    if (focused_ == field) return;
    InputField* old = focusedObject_ ? focused_ : nullptr;
    // Focus moves before the old field is deactivated, so a ReleaseFocus call for that field no
    // longer matches and leaves the new focus alone.
    focused_ = field;
    focusedObject_ = field ? field->gameObject()->Ref() : ObjectRef{};
    if (old) old->DeactivateInputField();
}

void UiSystem::ReleaseFocus(InputField* field) {
    if (focused_ != field) return;
    focused_ = nullptr;
    focusedObject_ = {};
}

void UiSystem::Tick(float) {
    if (!scene_) return;
    if (focused_ && !focusedObject_) focused_ = nullptr;
    if (Input::GetMouseButtonDown(0)) {
        GameObject* hit = Raycast(Input::mousePosition().xy());
        Button* b = OwnerOf<Button>(hit);
        if (b && b->interactable) {
            pressed_ = b;
            pressedObject_ = b->gameObject()->Ref();
            b->pressed_ = true;
        }
        InputField* field = OwnerOf<InputField>(hit);
        if (field != focused_) {
            if (focused_) focused_->DeactivateInputField();
            if (field) field->ActivateInputField();
        }
    }
    if (Input::GetMouseButtonUp(0) && pressedObject_) {
        Button* b = pressed_;
        // The press state is cleared before Click runs, so code called from it finds no button
        // held.
        pressed_ = nullptr;
        pressedObject_ = {};
        bool wasHeld = b->pressed_;
        b->pressed_ = false;
        if (wasHeld && OwnerOf<Button>(Raycast(Input::mousePosition().xy())) == b) b->Click();
    }
    if (focused_)
        for (const TextInput::Event& e : TextInput::TakeEvents()) {
            // If an event ends the editing, the rest of the batch is dropped.
            if (!focused_) break;
            focused_->Receive(e);
        }
}
