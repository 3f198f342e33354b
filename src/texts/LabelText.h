#pragma once
// What every text setter does with one of its labels: put the text in, when the scene gave it that label.
// An unwired label field is skipped rather than dereferenced, so a dialog built without one still opens.
#include <string>

#include "engine/TextLabel.h"

inline void SetLabelText(TextLabel* label, const std::string& text) {
    if (label != nullptr) label->text = text;
}
