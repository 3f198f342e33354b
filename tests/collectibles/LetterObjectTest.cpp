// The pooled letter object as the templates build it: one character on both looks, the look switched, and
// the pickup detector on its first child.
#include <gtest/gtest.h>

#include "FreshGlobals.h"
#include "collectibles/CollectibleCharactersController.h"
#include "collectibles/CollectibleTemplates.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "player/CollectibleColorPerPixelDetection.h"

namespace {

// Instantiates one letter under each of the two tags and keeps its controller. The scene owns the
// objects, and the test asserts each pointer before using it, since the constructor does not check
// the lookup.
class LetterObjectTest : public ::testing::Test {
  protected:
    LetterObjectTest() {
        CollectibleTemplates::Register(scene);
        for (const char* tag : {"CHAR", "PROG_CHAR"}) {
            GameObject* o = scene.Instantiate(tag);
            EXPECT_EQ(o->tag, tag);
            letters.push_back(o->GetComponent<CollectibleCharactersController>());
        }
    }
    // Declared before scene, so it is set up first and torn down last, with the scene's whole life
    // inside it.
    FreshGlobals fresh;
    Scene scene;
    std::vector<CollectibleCharactersController*> letters;
};

TEST_F(LetterObjectTest, ShowsItsCharacterOnBothLooksAndSwitchesBetweenThem) {
    for (CollectibleCharactersController* letter : letters) {
        ASSERT_NE(letter, nullptr);
        letter->SetChar('K');
        EXPECT_EQ(letter->GetChar(), 'K');
        EXPECT_EQ(letter->fgTextYes->text, "K");
        EXPECT_EQ(letter->fgTextNo->text, "K");
        letter->SetText("KI");
        EXPECT_EQ(letter->GetChar(), 'K') << "a text leaves the character alone";
        // One look must be on and the other off after each call; both directions are tried, so the
        // result does not depend on the state the template starts with.
        letter->SetYesOrNo(false);
        EXPECT_FALSE(letter->yes->activeSelf());
        EXPECT_TRUE(letter->no->activeSelf());
        letter->SetYesOrNo(true);
        EXPECT_TRUE(letter->yes->activeSelf());
        EXPECT_FALSE(letter->no->activeSelf());
        EXPECT_NE(letter->fgTextYes->color, letter->fgTextNo->color) << "the two looks differ at a glance";
        ASSERT_NE(letter->GetCCPPD(), nullptr);
        EXPECT_EQ(letter->GetCCPPD()->gameObject(), letter->gameObject()->children().front().get());
    }
    // Takes the second label away to show that SetChar copes with a null one. It comes last, as
    // the checks above need both labels.
    letters[0]->fgTextNo = nullptr;
    letters[0]->SetChar('Z');
    EXPECT_EQ(letters[0]->fgTextYes->text, "Z") << "without the second text the first still shows it";
}

}  // namespace
