/*
 * Copies the source label's text to its own label when they differ.
 */
#include "ui/LabelShadow.h"

#include "engine/GameObject.h"
#include "engine/TextLabel.h"

void LabelShadow::LateUpdate() {
    auto* own = gameObject()->GetComponent<TextLabel>();
    if (own && source && own->text != source->text) own->text = source->text;
}
