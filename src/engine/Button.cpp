#include "engine/Button.h"

void Button::Click() {
    if (!interactable) return;
    // A copy: an operation may replace the listeners or switch the button off.
    auto operations = onClick_;
    for (auto& op : operations)
        if (op) op();
}

Color Button::visualTint() const {
    if (!interactable) return disabledTint;
    return pressed_ ? pressedTint : Color::white();
}
