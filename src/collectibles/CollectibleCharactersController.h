#pragma once
// The letter component of the pooled letter objects ("CHAR" on the track, "PROG_CHAR" in the progress
// panel): shows one character on both looks, collected (`yes`) and still missing (`no`), and switches
// between them. The object's first child carries its pickup detector.
#include <string>

#include "engine/Component.h"

class CollectibleColorPerPixelDetection;
class GameObject;
class TextLabel;

class CollectibleCharactersController : public Component {
  public:
    TextLabel* fgTextYes = nullptr;  // always present
    TextLabel* fgTextNo = nullptr;   // may be absent
    GameObject* yes = nullptr;       // the collected look
    GameObject* no = nullptr;        // the missing look
    char c = ' ';

    void SetChar(char letter);
    char GetChar() const { return c; }
    // Shows `text` on both looks; the character stays as it was.
    void SetText(const std::string& text);
    // The detector on the first child, or nullptr.
    CollectibleColorPerPixelDetection* GetCCPPD() const;
    void SetYesOrNo(bool isYes);
};
