// The consent form behind the settings' ad privacy button, in the real scene: each way out of it (the two
// answers, the cross, the back key) from each answer kept before, what is stored, the "npa" of the next
// request, and the settings dialog left open under it.
#include "AdsFixture.h"
#include "ads/AdsConsentForm.h"
#include "ads/ConsentSDK.h"
#include "engine/Canvas.h"
#include "engine/PlayerPrefs.h"
#include "ui/SettingsDialogController.h"

namespace {

class ConsentFormTest : public AdsTest {
  protected:
    ConsentFormTest() {
        form = AdsConsentForm::Build(scene, objects.ui.canvas->transform());
        ui.settingsDialog->above = form;
    }
    // The settings dialog opened by its menu button, then the form by the ad privacy button.
    void OpenFormFromSettings() {
        Tap("settingsButton");
        ASSERT_TRUE(Shown(ui.settingsDialog));
        Tap("AdsPrivacySettings");
        ASSERT_TRUE(form->IsVisible());
    }
    // The "npa" of a request made now.
    std::string NextNpa() {
        ads->Provider().LoadInterstitialAd();
        return network.lastRequest.extras["npa"];
    }

    AdsConsentForm* form = nullptr;
};

TEST_F(ConsentFormTest, EveryWayOutKeepsTheAnswerItShouldAndTheNextRequestFollows) {
    struct Case {
        const char* what;
        int before;         // -1: never answered
        const char* leave;  // a button's name, or "back"
        int stored;         // -1: still no answer
        const char* npa;
    };
    const std::vector<Case> cases = {
        {"first answer: personalised", -1, "AdsConsentPersonalised", 1, "0"},
        {"first answer: non-personalised", -1, "AdsConsentNonPersonalised", 0, "1"},
        {"the cross before any answer", -1, "adsConsentFormClose", -1, "1"},
        {"the back key before any answer", -1, "back", -1, "1"},
        {"personalised changed to non-personalised", 1, "AdsConsentNonPersonalised", 0, "1"},
        {"non-personalised changed to personalised", 0, "AdsConsentPersonalised", 1, "0"},
        {"the back key keeps personalised", 1, "back", 1, "0"},
        {"the cross keeps non-personalised", 0, "adsConsentFormClose", 0, "1"},
    };
    Frames(2);
    StartFirstRun();
    Frames(90);  // the menu buttons are out
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before < 0)
            PlayerPrefs::DeleteKey(ConsentSDK::KEY);
        else
            PlayerPrefs::SetInt(ConsentSDK::KEY, c.before);
        OpenFormFromSettings();
        // The tick marks the answer in force, none before the first.
        EXPECT_EQ(form->personalisedMark->activeSelf(), c.before == 1);
        EXPECT_EQ(form->nonPersonalisedMark->activeSelf(), c.before == 0);
        if (std::string(c.leave) == "back")
            Back();
        else
            Tap(c.leave);
        Frames(10);
        EXPECT_FALSE(form->IsVisible());
        // One way out closes the form only: the settings it came from stay, and so does the run's hold.
        EXPECT_TRUE(Shown(ui.settingsDialog));
        EXPECT_TRUE(gc.IsDialogVisible);
        EXPECT_EQ(ConsentSDK::HasAnswer(), c.stored >= 0);
        if (c.stored >= 0) {
            EXPECT_EQ(PlayerPrefs::GetInt(ConsentSDK::KEY, -1), c.stored);
        }
        EXPECT_EQ(NextNpa(), c.npa);
        Back();  // and the settings close with the next press
        Frames(10);
        EXPECT_FALSE(Shown(ui.settingsDialog));
        EXPECT_FALSE(gc.IsDialogVisible);
        Frames(90);
    }
}

TEST_F(ConsentFormTest, HidingAllDialogsTakesTheFormAlongAndKeepsTheAnswer) {
    Frames(2);
    StartFirstRun();
    Frames(90);
    PlayerPrefs::SetInt(ConsentSDK::KEY, 1);
    OpenFormFromSettings();
    ui.HideAllDialogs();  // as a new run does
    Frames(10);
    EXPECT_FALSE(form->IsVisible());
    EXPECT_FALSE(Shown(ui.settingsDialog));
    EXPECT_FALSE(gc.IsDialogVisible);
    EXPECT_EQ(PlayerPrefs::GetInt(ConsentSDK::KEY, -1), 1);
}

}  // namespace
