// The text setter components: which label gets which text, in English and German, and when.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TempContent.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "texts/FriendsLobbyTextSetter.h"
#include "texts/GameFinishedDialogTextSetter.h"
#include "texts/LobbyTextSetter.h"
#include "texts/NotEnoughGemsTextSetter.h"
#include "texts/SimpleResourceTextSetter.h"
#include "texts/TextKeys.h"
#include "texts/WaitingForPlayersTextSetter.h"

namespace {

// Differs from every table text, as those begin with "en " or "de "; a label that still shows it
// has not been written to.
constexpr const char* UNTOUCHED = "untouched";

// Every key's text names its language and its key ("de nickname"), so a label wired to the wrong property
// or read from the wrong table shows it.
std::string TableOf(const std::string& prefix) {
    // Builds the object by hand: once the string is longer than the opening brace, an entry is
    // present and a comma is due. With the prefix "de", the key score becomes "score":"de score".
    // Nothing is escaped, so keys and prefix must be free of quotes and backslashes. A key listed
    // twice in TEXT_KEYS does no harm, because both entries carry the same value.
    std::string json = "{";
    for (std::string_view key : TEXT_KEYS) {
        if (json.size() > 1) json += ',';
        json += '"' + std::string(key) + "\":\"" + prefix + ' ' + std::string(key) + '"';
    }
    return json + '}';
}

// The name given to SetDeviceLanguage, and the prefix that the texts of the matching table start
// with.
struct Language {
    const char* device;
    const char* prefix;
};
const std::vector<Language> LANGUAGES = {{"English", "en"}, {"German", "de"}};

// One dialog under construction: its switched-off root and the labels a case wires, each with the key whose
// text it must show (none: it must keep its text).
class Rig {
  public:
    // The field name is used in failure messages only; a null key means that the label must stay
    // as it was.
    struct Wired {
        std::string field;
        TextLabel* label;
        const char* key;
    };

    // The root is off before any component is added, so a setter's labels are all wired by the
    // time its first activation comes. The rig keeps a reference to the scene and plain pointers
    // into it, so the scene must outlive the rig.
    explicit Rig(Scene& scene) : scene(scene), root(scene.CreateObject("Dialog")) { root->SetActive(false); }

    template <class T>
    T* Add() {
        return root->AddComponent<T>();
    }
    TextLabel* Label(std::string field, const char* key) {
        TextLabel* label = scene.CreateObject(field, &root->transform)->AddComponent<TextLabel>();
        label->text = UNTOUCHED;
        // The name is moved away last, after CreateObject has used it.
        wired.push_back({std::move(field), label, key});
        return label;
    }

    Scene& scene;
    GameObject* root;
    std::vector<Wired> wired;
};

// The wiring is a function rather than a finished object, so one case can be built again in a new
// scene for each language and each test.
struct SetterCase {
    const char* name;
    std::function<void(Rig&)> build;
};

const std::vector<SetterCase> SETTERS = {
    {"LobbyTextSetter",
     [](Rig& r) {
         auto* s = r.Add<LobbyTextSetter>();
         s->nickname = r.Label("nickname", "nickname");
         s->level = r.Label("level", "level");
         s->playerLevel = r.Label("playerLevel", "playerLevel");
         s->gameLevel = r.Label("gameLevel", "gameLevel");
     }},
    {"FriendsLobbyTextSetter",
     [](Rig& r) {
         auto* s = r.Add<FriendsLobbyTextSetter>();
         s->friendsTitle = r.Label("friendsTitle", "add_friends_title");
         s->inviteFBFriendsButtonTop = r.Label("inviteFBFriendsButtonTop", "invite_fb_friends_button_top");
         s->inviteFBFriendsButtonBottom =
             r.Label("inviteFBFriendsButtonBottom", "invite_fb_friends_button_bottom");
     }},
    {"WaitingForPlayersTextSetter",
     [](Rig& r) {
         r.Add<WaitingForPlayersTextSetter>()->waitingForPlayers =
             r.Label("waitingForPlayers", "waiting_for_players");
     }},
    {"GameFinishedDialogTextSetter, every label",
     [](Rig& r) {
         auto* s = r.Add<GameFinishedDialogTextSetter>();
         s->nextLevel = r.Label("nextLevel", "next_level");
         s->levelUnlocked = r.Label("levelUnlocked", "level_unlocked");
         s->unlockLevel = r.Label("unlockLevel", "unlock_level");
         s->comingSoon = r.Label("comingSoon", "coming_soon");
         s->watchVideo = r.Label("watchVideo", "watch_video");
         s->doubleReward = r.Label("doubleReward", "double_reward");
     }},
    {"GameFinishedDialogTextSetter, no unlock button and no video offer",
     [](Rig& r) {
         // unlockLevel and watchVideo are left unassigned here: the setter has to fill the other
         // labels even when these two are not wired.
         auto* s = r.Add<GameFinishedDialogTextSetter>();
         s->nextLevel = r.Label("nextLevel", "next_level");
         s->levelUnlocked = r.Label("levelUnlocked", "level_unlocked");
         s->comingSoon = r.Label("comingSoon", "coming_soon");
         // Without the video label the double-reward line is not the setter's to fill.
         s->doubleReward = r.Label("doubleReward", nullptr);
     }},
    {"NotEnoughGemsTextSetter",
     [](Rig& r) {
         auto* s = r.Add<NotEnoughGemsTextSetter>();
         s->titleText = r.Label("titleText", "not_enough_gems_title");
         s->infoText = r.Label("infoText", "not_enough_gems_text");
         s->exitButtonText = r.Label("exitButtonText", "close");
         s->openShopButtonText = r.Label("openShopButtonText", "open_store");
     }},
};

class TextSettersTest : public TempContentTest {
  protected:
    void SetUp() override {
        TempContentTest::SetUp();
        // The words and tips are not looked at in these tests, but a missing file makes every use
        // of Texts fail. The two tables are then replaced by complete ones.
        WriteDefaults();
        Write("texts_en.json", TableOf("en"));
        Write("texts_de.json", TableOf("de"));
        // Starts recording the log, which the tests of the single-label setter inspect.
        Debug::Capture();
    }

    // Reset has to come with every change of device, because Texts keeps what it loaded for the
    // language before.
    void UseDevice(const char* language) {
        Texts::Reset();
        Texts::SetDeviceLanguage(language);
    }
};

TEST_F(TextSettersTest, EachSetterFillsItsLabelsWhenSwitchedOn) {
    for (const Language& language : LANGUAGES) {
        UseDevice(language.device);
        for (const SetterCase& setter : SETTERS) {
            SCOPED_TRACE(std::string(setter.name) + ", " + language.device);
            // A new scene for each pair of case and language makes the switching on below a first
            // activation each time.
            Scene scene;
            Rig rig(scene);
            setter.build(rig);
            // Wiring alone must not write anything; the texts may appear only when the root is
            // switched on.
            for (const Rig::Wired& w : rig.wired) EXPECT_EQ(w.label->text, UNTOUCHED) << w.field;
            rig.root->SetActive(true);
            for (const Rig::Wired& w : rig.wired) {
                // For the key "nickname" on a German device this is "de nickname".
                std::string expected = w.key ? std::string(language.prefix) + ' ' + w.key : UNTOUCHED;
                EXPECT_EQ(w.label->text, expected) << w.field;
            }
        }
    }
}

// The dialogs write their own texts into some of these labels while shown; showing them again must not
// put the fixed texts back.
TEST_F(TextSettersTest, ShowingAgainKeepsWhatWasWrittenSince) {
    UseDevice("English");
    for (const SetterCase& setter : SETTERS) {
        SCOPED_TRACE(setter.name);
        Scene scene;
        Rig rig(scene);
        setter.build(rig);
        rig.root->SetActive(true);
        // Overwrites every wired label, so a setter that fills any of them a second time is
        // caught.
        for (const Rig::Wired& w : rig.wired) w.label->text = "written by the dialog";
        rig.root->SetActive(false);
        rig.root->SetActive(true);
        // Runs one frame as well, to catch a setter that writes during a frame rather than on
        // activation.
        scene.Step(1.0f / 60);
        for (const Rig::Wired& w : rig.wired) EXPECT_EQ(w.label->text, "written by the dialog") << w.field;
    }
}

// The scene lasts for the whole test, so each Build adds another object to it; labelObject and
// label point at the latest one.
class SimpleResourceTextSetterTest : public TextSettersTest {
  protected:
    // A switched-off label object with the setter; switching it on is the first activation.
    SimpleResourceTextSetter* Build(const std::string& textToSet, bool colonAtTheEnd) {
        labelObject = scene.CreateObject("Label");
        // Switched off before the setter is added, so that textToSet and colonAtTheEnd are in
        // place when it first runs.
        labelObject->SetActive(false);
        label = labelObject->AddComponent<TextLabel>();
        label->text = UNTOUCHED;
        auto* setter = labelObject->AddComponent<SimpleResourceTextSetter>();
        setter->textToSet = textToSet;
        setter->colonAtTheEnd = colonAtTheEnd;
        return setter;
    }

    Scene scene;
    GameObject* labelObject = nullptr;
    TextLabel* label = nullptr;
};

TEST_F(SimpleResourceTextSetterTest, NamedPropertyFillsTheLabel) {
    // The label must show the prefix, a space, the key and the suffix: "Score" with the colon
    // gives "de score:" on a German device.
    struct Case {
        const char* textToSet;
        bool colon;
        const char* key;
        const char* suffix;
    };
    const std::vector<Case> cases = {
        {"GameOver", false, "game_over", ""},
        {"Score", true, "score", ":"},
        // Names that are not the key in PascalCase.
        {"StayOnTheLine", false, "hold_the_line", ""},
        {"BoostDeskShield", true, "shield_boost_desc", ":"},
        {"NicknamePlaceholder", false, "nicknamePlaceholder", ""},
    };
    for (const Language& language : LANGUAGES) {
        UseDevice(language.device);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.textToSet) + ", " + language.device);
            Build(c.textToSet, c.colon);
            labelObject->SetActive(true);
            EXPECT_EQ(label->text, std::string(language.prefix) + ' ' + c.key + c.suffix);
        }
    }
    // The log has been captured since SetUp, so this covers every name in both languages.
    EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(SimpleResourceTextSetterTest, UnknownNameLogsAndLeavesTheLabel) {
    UseDevice("English");
    // A table key is not a property name; store items have a key but no property.
    for (const char* name : {"NoSuchText", "game_over", "SomeGems", "RemoveAds", "gameover", ""}) {
        SCOPED_TRACE(name);
        // Starts the record afresh for each name; the count of exactly one line below relies on
        // it.
        Debug::Capture();
        // The colon is asked for on purpose: a setter that added it in spite of the unknown name
        // would change the label.
        Build(name, true);
        labelObject->SetActive(true);
        EXPECT_EQ(label->text, UNTOUCHED);
        ASSERT_EQ(Debug::Lines().size(), 1u);
        // For the empty name the message simply ends after the colon and space.
        EXPECT_EQ(Debug::Lines()[0].text, std::string("no property for: ") + name);
        EXPECT_FALSE(Debug::Lines()[0].error);
    }
}

TEST_F(SimpleResourceTextSetterTest, ObjectWithoutALabelIsReportedNotDereferenced) {
    UseDevice("English");
    GameObject* object = scene.CreateObject("Bare");
    object->SetActive(false);
    object->AddComponent<SimpleResourceTextSetter>()->textToSet = "GameOver";
    object->SetActive(true);
    // Guards the index in the next line, since Lines()[0] needs at least one entry.
    ASSERT_EQ(Debug::Lines().size(), 1u);
    EXPECT_TRUE(Debug::Lines()[0].error);
    // The message has to name the object, so that the faulty one can be found in its scene.
    EXPECT_TRUE(Debug::Contains("Bare"));
}

// With the shipped tables: German texts (umlauts included) arrive unchanged in the label.
TEST_F(SimpleResourceTextSetterTest, ShippedGermanTextReachesTheLabel) {
    // Leaves the temporary folder that the base fixture set. With its tables the label would read
    // "de game_over:" instead.
    Resources::ResetFolder();
    UseDevice("German");
    Build("GameOver", true);
    labelObject->SetActive(true);
    EXPECT_EQ(label->text, "Spiel vorbei:");
}

}  // namespace
