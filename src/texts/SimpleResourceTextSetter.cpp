/*
 * Looks up a Texts property by name, calls it and writes the result into the label beside this
 * component.
 */
#include "texts/SimpleResourceTextSetter.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/TextLabel.h"
#include "texts/Texts.h"

void SimpleResourceTextSetter::OnEnable() {
    if (textSet) return;
    // Set before the checks, so an unknown name or a missing label is logged once and not tried
    // again on later enables.
    textSet = true;
    Texts::Property property = Texts::FindProperty(textToSet);
    if (property == nullptr) {
        Debug::Log("no property for: " + textToSet);
        return;
    }
    TextLabel* label = gameObject()->GetComponent<TextLabel>();
    if (label == nullptr) {
        Debug::LogError("SimpleResourceTextSetter on '" + gameObject()->name + "' has no label for " +
                        textToSet);
        return;
    }
    label->text = property();
    if (colonAtTheEnd) label->text += ':';
}
