/*
 * Keeps a letter and its two looks in step, skipping any label or look that is absent.
 */
#include "collectibles/CollectibleCharactersController.h"

#include "engine/GameObject.h"
#include "engine/TextLabel.h"
#include "player/CollectibleColorPerPixelDetection.h"

// Stores the character as well as drawing it, since GetChar reads the field and not the label.
void CollectibleCharactersController::SetChar(char letter) {
    c = letter;
    SetText(std::string(1, letter));
}

void CollectibleCharactersController::SetText(const std::string& text) {
    if (fgTextYes) fgTextYes->text = text;
    if (fgTextNo) fgTextNo->text = text;
}

// Only the front child is searched, so a child placed before it would hide the detector.
CollectibleColorPerPixelDetection* CollectibleCharactersController::GetCCPPD() const {
    const auto& children = gameObject()->children();
    return children.empty() ? nullptr : children.front()->GetComponent<CollectibleColorPerPixelDetection>();
}

void CollectibleCharactersController::SetYesOrNo(bool isYes) {
    if (yes) yes->SetActive(isYes);
    if (no) no->SetActive(!isYes);
}
