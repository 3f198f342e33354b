/*
 * Refits a label only when its text differs from the last one fitted.
 */
#include "ui/FitLabel.h"

#include "engine/GameObject.h"
#include "engine/TextLabel.h"
#include "ui/DialogLook.h"

void FitLabel::Refit() {
    auto* label = gameObject()->GetComponent<TextLabel>();
    if (!label || (done_ && label->text == fitted_)) return;
    if (baseSize <= 0) baseSize = label->fontSize;
    if (baseHeight <= 0) baseHeight = label->size.y;
    // Undo the previous fit first, or one long text would leave later short ones small.
    label->fontSize = baseSize;
    label->size.y = baseHeight;
    DialogLook::FitText(*label, minSize);
    fitted_ = label->text;
    done_ = true;
}
