/*
 * Redraws the panel's picture only when its inputs have changed, as LateUpdate calls Refresh every
 * frame.
 */
#include "ui/RoundedPanel.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "ui/UiIcons.h"

void RoundedPanel::Refresh() {
    auto* image = gameObject()->GetComponent<Image>();
    if (!image) return;
    // A null sprite forces a redraw; a new cornerRadius or rimWidth alone does not.
    if (image->size == drawnSize_ && fill == drawnFill_ && rim == drawnRim_ && image->sprite) return;
    drawnSize_ = image->size;
    drawnFill_ = fill;
    drawnRim_ = rim;
    image->sprite = keepPictures
                        ? UiIcons::RoundedRect(image->size, cornerRadius, fill, rim, rimWidth)
                        : UiIcons::RoundedRectUncached(image->size, cornerRadius, fill, rim, rimWidth);
    image->color = Color::white();
}
