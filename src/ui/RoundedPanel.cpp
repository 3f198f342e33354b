#include "ui/RoundedPanel.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "ui/UiIcons.h"

void RoundedPanel::Refresh() {
    auto* image = gameObject()->GetComponent<Image>();
    if (!image) return;
    if (image->size.x == drawnSize_.x && image->size.y == drawnSize_.y && image->sprite) return;
    drawnSize_ = image->size;
    image->sprite = UiIcons::RoundedRect(image->size, cornerRadius, fill, rim, rimWidth);
    image->color = Color::white();
}
