/*
 * Ties the input field to the player's Nickname and switches between showing and editing.
 * StartEditing remembers the current name, each change of the text passes through NickStateChanged
 * without being published, and FinishEditing either publishes the result or puts the remembered
 * name back. Accepted decides in both places whether a text can be a name.
 */
#include "social/NicknamePanel.h"

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/TextLabel.h"
#include "social/ChallengerName.h"
#include "social/Nickname.h"

namespace {

// Looked up anew at each use and null while there is no controller or nickname, so callers test
// it.
Nickname* Holder() { return Controller::c ? Controller::c->nickname.get() : nullptr; }

// Counts characters rather than bytes, so a lone "é" (two bytes) does not pass as a name of two.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

std::string NicknamePanel::Accepted(const std::string& typed) {
    std::string name = Nickname::Trim(typed);
    return CharacterCount(name) > 1 ? name : "";
}

void NicknamePanel::OnEnable() {
    // The handlers are set once; a later enable leaves them and the editing state as they are.
    if (initialised) return;
    initialised = true;
    if (InputField* field = nickInputField ? nickInputField->GetComponent<InputField>() : nullptr) {
        field->characterLimit = static_cast<int>(Nickname::MAX_TYPED_LENGTH);
        field->onValueChanged = [this](const std::string&) { NickStateChanged(); };
        // SetEditing clears the flag before it hides the field, so an end of editing raised by the
        // hiding does not finish a second time.
        field->onEndEdit = [this](const std::string&) {
            if (editing) FinishEditing();
        };
    }
    if (const Nickname* nickname = Holder()) ShowName(nickname->name());
    SetEditing(false);
}

std::string NicknamePanel::Typed() const {
    const InputField* field = nickInputField ? nickInputField->GetComponent<InputField>() : nullptr;
    return field ? field->text : "";
}

void NicknamePanel::StartEditing() {
    // Taken before the first keystroke, because NickStateChanged overwrites the name in Nickname.
    nameBeforeEditing = Holder() ? Holder()->name() : "";
    SetEditing(true);
    if (InputField* field = nickInputField ? nickInputField->GetComponent<InputField>() : nullptr) {
        field->text = Holder() ? Holder()->name() : "";
        field->ActivateInputField();
    }
}

void NicknamePanel::FinishEditing() {
    const std::string name = Accepted(Typed());
    if (!name.empty() && Holder()) {
        Holder()->SetNickname(name);
        ShowName(name);
    } else if (Holder()) {
        // Keystrokes on the way (the "Al" of deleting "Alex") were taken as they came; the name from
        // before editing goes back in their place.
        const std::string kept = nameBeforeEditing.empty() ? Holder()->name() : nameBeforeEditing;
        // No publishing is needed here: the keystrokes never reached the invite service, which
        // still has its earlier name.
        Holder()->SetNicknameNoSave(kept);
        ShowName(kept);
    }
    SetEditing(false);
}

void NicknamePanel::NickStateChanged() {
    const std::string name = Accepted(Typed());
    // A text too short to be a name leaves both the nickname and the label at the last accepted
    // one.
    if (name.empty() || !Holder()) return;
    Holder()->SetNicknameNoSave(name);
    ShowName(name);
}

void NicknamePanel::SetEditing(bool on) {
    editing = on;
    if (nickInputField) nickInputField->SetActive(on);
    if (stopEditingButton) stopEditingButton->SetActive(on);
    if (nickName) nickName->SetActive(!on);
    if (editButton) editButton->SetActive(!on);
}

void NicknamePanel::ShowName(const std::string& name) {
    // Only the label gets the display form; Nickname keeps the name as accepted.
    if (TextLabel* label = nickName ? nickName->GetComponent<TextLabel>() : nullptr)
        label->text = ChallengerName::ForDisplay(name);
}
