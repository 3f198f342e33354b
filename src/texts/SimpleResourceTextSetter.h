#pragma once
// Puts the text of a Texts property named in the scene ("GameOver", "StayOnTheLine", ...) into the label on
// its own object, the first time that object is switched on. An unknown name leaves the label as it was and
// writes "no property for: <name>" to the log.
#include <string>

#include "engine/Component.h"

class SimpleResourceTextSetter : public Component {
  public:
    std::string textToSet;       // a property name of Texts, not a table key
    bool colonAtTheEnd = false;  // "Score" -> "Score:"

  protected:
    void OnEnable() override;

  private:
    bool textSet = false;
};
