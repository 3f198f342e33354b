/*
 * Assembles seven dialogs in code. Each Build function lets MakeDialog create the controller and
 * fill a Frame, adds its rows, texts and buttons under the frame's window, and returns the
 * controller. Elements that must change later are stored in the controller's public fields; this
 * is how the controllers reach what is built here. In the other direction, buttons call the
 * controllers through lambdas that hold a raw pointer to them. Settings are brought up to date
 * before returning, while the mission rows stay without texts until SetMission fills them.
 */
#include "ui/OtherDialogs.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "engine/UiElement.h"
#include "texts/Texts.h"
#include "ui/CookiesConsentDialogController.h"
#include "ui/DialogLook.h"
#include "ui/EnoughCoinsForUpgrateInfoDialog.h"
#include "ui/ExitDialogController.h"
#include "ui/MenuIcons.h"
#include "ui/MissionDialogController.h"
#include "ui/MissionUIController.h"
#include "ui/NoEnoughGemsToBuyCinsDialogController.h"
#include "ui/PrivacyPolicy.h"
#include "ui/ReengagementBonusDialog.h"
#include "ui/RoundedPanel.h"
#include "ui/SettingsDialogController.h"
#include "ui/UiIcons.h"
#include "ui/VerticalStack.h"

using namespace DialogLook;

namespace {

const Color OFF_GREY = Color::FromBytes(0x4A, 0x52, 0x78);

// A switch drawn in its state: a pill with the knob at the right (on, green) or left (off, grey).
GameObject* Switch(Scene& scene, Transform& row, DialogController& dialog, const std::string& name, bool on,
                   std::function<void()> operation) {
    // Anchored to the right middle of the row. Both states of a setting use this same place, so
    // one of the two switches has to be hidden at a time.
    auto* face = Element<Image>(scene, row, name, {1, 0.5f}, {0, 0}, {TOUCH * 1.6f, TOUCH});
    auto* look = face->gameObject()->AddComponent<RoundedPanel>();
    // Half the height as the radius turns the rectangle into a pill.
    look->cornerRadius = TOUCH / 2;
    look->fill = on ? GREEN : OFF_GREY;
    face->gameObject()->AddComponent<Button>()->AddListener(dialog.WhileOpen(std::move(operation)));
    // The knob is 24 smaller than the pill's height, which leaves 12 above and below; the 12
    // sideways offset gives the same margin at the end where it rests.
    auto* knob = Element<Image>(scene, face->transform(), "Knob", {on ? 1.0f : 0.0f, 0.5f},
                                {on ? -12.0f : 12.0f, 0}, {TOUCH - 24, TOUCH - 24});
    auto* knobLook = knob->gameObject()->AddComponent<RoundedPanel>();
    knobLook->cornerRadius = (TOUCH - 24) / 2;
    knobLook->fill = TEXT;
    // The knob takes no pointer hits, so a press on it still reaches the button on the face.
    knob->raycastTarget = false;
    return face->gameObject();
}

GameObject* RowIcon(Scene& scene, Transform& row, const std::string& name, std::shared_ptr<Sprite> sprite,
                    bool on) {
    auto* icon = Element<Image>(scene, row, name, {0, 0.5f}, {0, 0}, {120, 120});
    icon->sprite = std::move(sprite);
    // The off icon is the same sprite at 35 percent opacity, not a second drawing.
    icon->color = on ? Color::white() : Color(1, 1, 1, 0.35f);
    icon->raycastTarget = false;
    return icon->gameObject();
}

TextLabel* RowLabel(Scene& scene, Transform& row, const std::string& name, const std::string& text, float x,
                    float width, float height = TOUCH) {
    auto* label = Element<TextLabel>(scene, row, name, {0, 0.5f}, {x, 0}, {width, height});
    label->text = text;
    label->fontSize = BODY_SIZE;
    label->color = TEXT;
    label->alignment = TextAnchor::MiddleLeft;
    return label;
}

}  // namespace

namespace OtherDialogs {

SettingsDialogController* BuildSettings(Scene& scene, Transform& canvas) {
    // MakeDialog fills this in, so frame.window may be dereferenced only after that call.
    Frame frame;
    auto* d =
        MakeDialog<SettingsDialogController>(scene, canvas, "settingsDialog", &Texts::Settings, true, &frame);
    Transform& w = *frame.window;
    // Describes one setting. The double pointers are addresses of the dialog's own fields, which
    // lets one loop create the elements and store them in the right places. The member pointers
    // name the operations its two switches call.
    struct Line {
        const char* name;
        Texts::Property caption;
        std::shared_ptr<Sprite> icon;
        GameObject** iconOn;
        GameObject** iconOff;
        GameObject** buttonOn;
        GameObject** buttonOff;
        void (SettingsDialogController::*turnOn)();
        void (SettingsDialogController::*turnOff)();
    };
    const Line lines[] = {
        {"Music", &Texts::Music, MenuIcons::Note(), &d->musicIconOn, &d->musicIconOff, &d->musicButtonOn,
         &d->musicButtonOff, &SettingsDialogController::TurnMusicOn, &SettingsDialogController::TurnMusicOff},
        {"Sound", &Texts::Sound, MenuIcons::Speaker(), &d->soundIconOn, &d->soundIconOff, &d->soundButtonOn,
         &d->soundButtonOff, &SettingsDialogController::TurnSoundOn, &SettingsDialogController::TurnSoundOff},
    };
    // The table is local to this function, so the switch callbacks copy the member pointers out of
    // it instead of keeping a reference to the line.
    for (const Line& line : lines) {
        const std::string name = line.name;
        Transform& row = Row(scene, w, name + "Row", TOUCH + SPACING)->transform;
        *line.iconOn = RowIcon(scene, row, name + "IconOn", line.icon, true);
        *line.iconOff = RowIcon(scene, row, name + "IconOff", line.icon, false);
        // The text starts at 150, which is 30 past the 120 wide icon, and ends one SPACING before
        // the switch, which is TOUCH * 1.6 wide.
        RowLabel(scene, row, name + "Label", line.caption(), 150,
                 CONTENT_WIDTH - 150 - TOUCH * 1.6f - SPACING);
        // The switch that shows "on" turns it off, and the other way round.
        auto turnOff = line.turnOff, turnOn = line.turnOn;
        *line.buttonOn = Switch(scene, row, *d, name + "SwitchOn", true, [d, turnOff] { (d->*turnOff)(); });
        *line.buttonOff = Switch(scene, row, *d, name + "SwitchOff", false, [d, turnOn] { (d->*turnOn)(); });
    }
    // The nickname panel's place: the social part puts its panel in this row.
    GameObject* nick = Row(scene, w, "nicknamePlace", 0);
    nick->SetActive(false);
    d->nicknamePlace = nick;
    PrimaryButton(scene, w, *d, "AdsPrivacySettings", &Texts::AdsPrivacySettings,
                  [d] { d->ShowAdsPrivacySettinngs(); });
    TextButton(scene, w, *d, "PrivacyPolicyLink", &Texts::PrivacyPolicy,
               [] { PrivacyPolicy::ShowPrivacyPolicy(); });
    // Has to come last: by now the four icon and four button fields are set, so the dialog can
    // bring them in line with the current settings.
    d->UpdateSettingsState();
    return d;
}

ExitDialogController* BuildExit(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* d = MakeDialog<ExitDialogController>(scene, canvas, "exitDialog", &Texts::ExitGame, true, &frame);
    // The body and both buttons sit in one group, and the dialog gets a pointer to it, so they can
    // be shown or hidden together.
    GameObject* content = Row(scene, *frame.window, "exitDialogNoAds", 0);
    auto* stack = content->AddComponent<VerticalStack>();
    // The group is nested in the window, so it adds no padding of its own and only spaces its
    // children.
    stack->padding = 0;
    stack->spacing = SPACING;
    Text(scene, content->transform, "Body", &Texts::ExitWindowText, BODY_SIZE, SECONDARY, 160);
    PrimaryButton(scene, content->transform, *d, "ExitButton", &Texts::Exit, [d] { d->Exit(); });
    TextButton(scene, content->transform, *d, "ExitCancel", &Texts::Close, [d] { d->Hide(); });
    d->exitDialogNoAds = content;
    return d;
}

CookiesConsentDialogController* BuildCookiesConsent(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* d = MakeDialog<CookiesConsentDialogController>(scene, canvas, "cookiesConsentDialog",
                                                         &Texts::CookieConsentTitle, false, &frame);
    d->isCloseOnEsc = false;  // an answer is needed
    Text(scene, *frame.window, "Body", &Texts::CookieConsentText, SMALL_SIZE, SECONDARY, 360);
    // Neither button hides the dialog from here; what happens to it after a press is up to Accept
    // and Details.
    PrimaryButton(scene, *frame.window, *d, "CookieConsentAccept", &Texts::CookieConsentAccept,
                  [d] { d->Accept(); });
    TextButton(scene, *frame.window, *d, "CookieConsentInfo", &Texts::CookieConsentInfo,
               [d] { d->Details(); });
    return d;
}

ReengagementBonusDialog* BuildReengagement(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* d = MakeDialog<ReengagementBonusDialog>(scene, canvas, "reengagementBonusDialog",
                                                  &Texts::ReengagementTitle, true, &frame);
    Text(scene, *frame.window, "Body", &Texts::ReengagementMsg, BODY_SIZE, SECONDARY, 200);
    Text(scene, *frame.window, "WelcomeBonus", &Texts::ReengagementWelcomeBonus, BODY_SIZE, TEXT);
    Transform& row = Row(scene, *frame.window, "BonusRow", 120)->transform;
    Amount bonus = AmountTag(scene, row, "Bonus", UiIcons::Gem(), 80, 360, 120);
    // Taken from the constant that Hide also pays out, so the label, now "+5", cannot differ from
    // the credit.
    bonus.number->text = "+" + std::to_string(ReengagementBonusDialog::BONUS_GEMS);
    // The button just hides the dialog, because the overridden Hide pays the gems. Crediting them
    // here as well would pay twice.
    PrimaryButton(
        scene, *frame.window, *d, "CollectBonusButton", &Texts::CollectBonusButton, [d] { d->Hide(); },
        GREEN);
    return d;
}

NoEnoughGemsToBuyCinsDialogController* BuildNotEnoughGems(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* d = MakeDialog<NoEnoughGemsToBuyCinsDialogController>(scene, canvas, "notEnoughGemsInfoDialog",
                                                                &Texts::NotEnoughGemsTitle, true, &frame);
    Transform& row = Row(scene, *frame.window, "GemRow", 140)->transform;
    auto* gem = Element<Image>(scene, row, "Gem", {0.5f, 0.5f}, {0, 0}, {140, 140});
    gem->sprite = UiIcons::Gem();
    // The picture is decoration and takes no pointer hits.
    gem->raycastTarget = false;
    Text(scene, *frame.window, "Body", &Texts::NotEnoughGemsText, BODY_SIZE, SECONDARY, 200);
    // Captioned as a plain close button, which matches what the called method does.
    PrimaryButton(scene, *frame.window, *d, "NotEnoughGemsClose", &Texts::Close,
                  [d] { d->CloseAndShowShop(); });
    return d;
}

EnoughCoinsForUpgrateInfoDialog* BuildBoostHint(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* d = MakeDialog<EnoughCoinsForUpgrateInfoDialog>(scene, canvas, "boostUpgradeAvailableDialog",
                                                          &Texts::UpgradeInfoDialogTitle, true, &frame);
    Transform& row = Row(scene, *frame.window, "CoinRow", 140)->transform;
    auto* coin = Element<Image>(scene, row, "Coin", {0.5f, 0.5f}, {0, 0}, {140, 140});
    coin->sprite = UiIcons::Coin();
    coin->raycastTarget = false;
    Text(scene, *frame.window, "Body", &Texts::UpgradeInfoText, BODY_SIZE, SECONDARY, 240);
    // The press is handed to ShowBoosts, so closing the hint and moving on are decided there.
    PrimaryButton(scene, *frame.window, *d, "UpgradeNowButton", &Texts::UpgradeNowButton,
                  [d] { d->ShowBoosts(); });
    return d;
}

MissionDialogController* BuildMissions(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* d =
        MakeDialog<MissionDialogController>(scene, canvas, "missionDialog", &Texts::Missions, true, &frame);
    Transform& w = *frame.window;
    // The title and the set's label are kept so that the dialog can write to them later; the set's
    // label is created without a text source.
    d->dialogTitleText = frame.title;
    d->missionSet = Text(scene, w, "missionSet", nullptr, BODY_SIZE, TEXT);
    d->missionSet->bold = true;
    // Addresses of the dialog's three fields, so that the loop can store a finished row in each.
    MissionUIController** rows[] = {&d->mission1, &d->mission2, &d->mission3};
    constexpr float ROW_HEIGHT = 200, SKIP_WIDTH = 300;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* back = Element<Image>(scene, w, "mission" + n, {0.5f, 1}, {0, 0}, {CONTENT_WIDTH, ROW_HEIGHT});
        auto* backLook = back->gameObject()->AddComponent<RoundedPanel>();
        backLook->cornerRadius = 28;
        backLook->fill = Color::FromBytes(0x2A, 0x31, 0x55);
        Transform& row = back->transform();
        // The row's controller lives on the background object, with the row's elements below it.
        // Its missionNum is 0 until SetMission is called, so a skip pressed before that would act
        // on mission 0.
        auto* ui = back->gameObject()->AddComponent<MissionUIController>();
        ui->mdc = d;
        // The width leaves room for the skip button and three gaps: left of the text, between text
        // and button, and right of the button.
        ui->description =
            Element<TextLabel>(scene, row, "description", {0, 0.5f}, {SPACING, 0},
                               {CONTENT_WIDTH - SKIP_WIDTH - 3 * SPACING, ROW_HEIGHT - SPACING});
        ui->description->fontSize = SMALL_SIZE;
        ui->description->color = TEXT;
        ui->description->alignment = TextAnchor::MiddleLeft;
        // Centred where the skip button is. The tick's right edge lies SPACING + (300 - TOUCH) / 2
        // from the row's edge, so its middle is at SPACING + 150, the same as the button's. They
        // overlap, and SetMission shows one or the other depending on whether the mission is
        // complete.
        auto* tick = Element<Image>(scene, row, "check", {1, 0.5f}, {-(SKIP_WIDTH - TOUCH) / 2 - SPACING, 0},
                                    {TOUCH, TOUCH});
        tick->sprite = MenuIcons::Tick();
        tick->raycastTarget = false;
        ui->check = tick->gameObject();
        auto* skip =
            Element<Image>(scene, row, "skipMission" + n, {1, 0.5f}, {-SPACING, 0}, {SKIP_WIDTH, TOUCH + 12});
        auto* skipLook = skip->gameObject()->AddComponent<RoundedPanel>();
        skipLook->cornerRadius = (TOUCH + 12) / 2;
        skipLook->fill = PRIMARY;
        skip->gameObject()->AddComponent<Button>()->AddListener(d->WhileOpen([ui] { ui->SkipMission(); }));
        // The whole button object is stored, so hiding it also hides the caption and the price
        // placed under it.
        ui->skipButton = skip->gameObject();
        // The caption hangs 8 below the button's top edge, leaving the lower part for the price.
        ui->skip =
            Element<TextLabel>(scene, skip->transform(), "skip", {0.5f, 1}, {0, -8}, {SKIP_WIDTH - 24, 56});
        ui->skip->fontSize = SMALL_SIZE - 4;
        ui->skip->color = TEXT;
        Amount price =
            AmountTag(scene, skip->transform(), "skipAmmount", UiIcons::Coin(), SMALL_SIZE + 4, 240, 64);
        // Moves the price tag to the bottom middle of the button. Anchor and pivot are set to the
        // same point, so the position below puts the tag's lower edge 12 above the button's.
        price.root->GetComponent<UiElement>()->anchor = {0.5f, 0};
        price.root->GetComponent<UiElement>()->pivot = {0.5f, 0};
        price.root->transform.localPosition = {0, 12, 0};
        ui->skipAmmount = price.number;
        *rows[i] = ui;
    }
    Transform& reward = Row(scene, w, "RewardRow", 110)->transform;
    // The text stops 330 short of the right edge: 300 for the gem tag and a gap of 30.
    d->rewardForText =
        Element<TextLabel>(scene, reward, "rewardForText", {0, 0.5f}, {0, 0}, {CONTENT_WIDTH - 330, 110});
    d->rewardForText->fontSize = SMALL_SIZE;
    d->rewardForText->color = SECONDARY;
    d->rewardForText->alignment = TextAnchor::MiddleLeft;
    Amount gems = AmountTag(scene, reward, "gemsCountText", UiIcons::Gem(), 64, 300, 100);
    // Anchor and pivot on the right edge keep the tag flush with the row's end.
    gems.root->GetComponent<UiElement>()->anchor = {1, 0.5f};
    gems.root->GetComponent<UiElement>()->pivot = {1, 0.5f};
    d->gemsCountText = gems.number;
    d->rewardText = nullptr;  // the gem icon beside the number says it
    TextButton(scene, w, *d, "missionDialogOk", &Texts::Close, [d] { d->Hide(); });
    return d;
}

}  // namespace OtherDialogs
