#pragma once
// The nickname panel: a label with the nickname and an edit button; editing shows an input field and a
// done button instead. Names are trimmed; one of fewer than two characters is dropped and the name from
// before editing stays.
#include <string>

#include "engine/Component.h"

class GameObject;

class NicknamePanel : public Component {
  public:
    // Scene references: an object with an InputField, one with the TextLabel of the nickname, and the two
    // buttons' objects.
    GameObject* nickInputField = nullptr;
    GameObject* nickName = nullptr;
    GameObject* editButton = nullptr;
    GameObject* stopEditingButton = nullptr;

    void StartEditing();
    void FinishEditing();
    void NickStateChanged();

    bool isEditing() const { return editing; }
    // The trimmed text when it may become the nickname (at least two characters), else "".
    static std::string Accepted(const std::string& typed);

  protected:
    void OnEnable() override;

  private:
    void SetEditing(bool on);
    void ShowName(const std::string& name);
    std::string Typed() const;

    bool editing = false;
    bool initialised = false;
    std::string nameBeforeEditing;
};
