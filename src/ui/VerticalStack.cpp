/*
 * A single pass over the children carries a running distance from the window's top edge, which
 * places each child and finally gives the window's height.
 */
#include "ui/VerticalStack.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/UiElement.h"
#include "ui/FitLabel.h"
#include "ui/RoundedPanel.h"

void VerticalStack::Layout() {
    float y = padding;
    bool any = false;
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        if (std::find(free.begin(), free.end(), child.get()) != free.end()) continue;
        auto* element = child->GetComponent<UiElement>();
        if (!element) continue;
        // A text written this frame takes its height before it is stacked.
        if (auto* fit = child->GetComponent<FitLabel>()) fit->Refit();
        if (any) y += spacing;
        // With anchor and pivot both at top centre, the negated distance puts the child's top edge
        // there, whatever its height.
        element->anchor = {0.5f, 1};
        element->pivot = {0.5f, 1};
        child->transform.localPosition.x = 0;
        child->transform.localPosition.y = -y;
        y += element->size.y;
        any = true;
    }
    // Children 100 and 60 tall, with the default padding and spacing, start at 48 and 172 and give
    // 280; with none stacked, two paddings remain, 96.
    height_ = std::max(minHeight, y + padding);
    if (auto* self = gameObject()->GetComponent<UiElement>()) self->size.y = height_;
}
