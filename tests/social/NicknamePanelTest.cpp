// The nickname panel in the running scene: editing, the names it keeps out, trimming.
#include <gtest/gtest.h>

#include "engine/InputField.h"
#include "engine/TextLabel.h"
#include "social/Nickname.h"
#include "social/NicknamePanel.h"
#include "social/SocialFixture.h"

namespace {

// Builds the panel by hand in the fixture's scene, with a label and edit button for viewing and an
// input field and done button for editing. The tests call the panel's methods directly instead of
// tapping.
class NicknamePanelTest : public SocialTest {
  protected:
    NicknamePanelTest() {
        GameObject* root = scene.CreateObject("NicknamePanel");
        // The root stays inactive until the four references below are assigned, so the panel
        // becomes active only when it is fully wired.
        root->SetActive(false);
        input = scene.CreateObject("Input", &root->transform);
        field = input->AddComponent<InputField>();
        label = scene.CreateObject("Name", &root->transform);
        text = label->AddComponent<TextLabel>();
        edit = scene.CreateObject("Edit", &root->transform);
        done = scene.CreateObject("Done", &root->transform);
        panel = root->AddComponent<NicknamePanel>();
        panel->nickInputField = input;
        panel->nickName = label;
        panel->editButton = edit;
        panel->stopEditingButton = done;
        root->SetActive(true);
    }
    // Types the text as keystrokes would leave it: every prefix in turn.
    void Type(const std::string& typed) {
        // For "Al" the panel is notified with "A" and then "Al", so every longer name passes
        // through a one-letter state on its way. An empty text sends no notification.
        for (std::size_t n = 1; n <= typed.size(); ++n) {
            field->text = typed.substr(0, n);
            panel->NickStateChanged();
        }
    }

    GameObject *input = nullptr, *label = nullptr, *edit = nullptr, *done = nullptr;
    InputField* field = nullptr;
    TextLabel* text = nullptr;
    NicknamePanel* panel = nullptr;
};

// The label and edit button form one pair, the field and done button the other, and StartEditing
// and FinishEditing swap which pair is active. Editing starts from the current name, not from an
// empty field.
TEST_F(NicknamePanelTest, ShowsTheNicknameAndSwitchesBetweenLabelAndField) {
    EXPECT_EQ(text->text, gc.nickname->name());
    EXPECT_FALSE(input->activeSelf());
    EXPECT_TRUE(edit->activeSelf());
    panel->StartEditing();
    EXPECT_TRUE(input->activeSelf());
    EXPECT_TRUE(done->activeSelf());
    EXPECT_FALSE(label->activeSelf());
    EXPECT_FALSE(edit->activeSelf());
    EXPECT_EQ(field->text, gc.nickname->name());
    panel->FinishEditing();
    EXPECT_FALSE(input->activeSelf());
    EXPECT_TRUE(label->activeSelf());
}

TEST_F(NicknamePanelTest, KeepsTrimmedNamesOfTwoCharactersOrMore) {
    const std::string before = gc.nickname->name();
    const struct {
        const char* typed;
        std::string kept;  // "" : the name from before editing
    } cases[] = {
        {"  Zoe  ", "Zoe"}, {"Al", "Al"}, {"Q", ""},  // a one-letter edit is kept out
        {"   ", ""},        {" x ", ""},
    };
    // The cases build on each other: each starts with the name the one before it left. After "Al"
    // is kept, "Q", the blanks and " x ", which trims to one letter, must all leave "Al" in place.
    for (const auto& c : cases) {
        const std::string previous = gc.nickname->name();
        panel->StartEditing();
        // Clears the prefilled name, as a player would before typing a new one.
        field->text.clear();
        Type(c.typed);
        panel->FinishEditing();
        const std::string expected = c.kept.empty() ? previous : c.kept;
        EXPECT_EQ(gc.nickname->name(), expected) << '"' << c.typed << '"';
        EXPECT_EQ(text->text, expected);
        EXPECT_EQ(PlayerPrefs::GetString(Nickname::NICKNAME_KEY), expected);
    }
    EXPECT_NE(gc.nickname->name(), before);
    // Only a finished edit flushes and publishes.
    EXPECT_EQ(SocialServices::invites().DisplayName(), "Al");
    // Closing and reopening the preferences from the same folder shows that the name was really
    // written out and not just held in memory.
    PlayerPrefs::Reset();
    PlayerPrefs::Open(fresh.folder);
    EXPECT_EQ(PlayerPrefs::GetString(Nickname::NICKNAME_KEY), "Al");
}

}  // namespace
