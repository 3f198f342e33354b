#include "ads/AdsConsentForm.h"

#include <algorithm>

#include "ads/ConsentSDK.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "engine/UiElement.h"
#include "texts/Texts.h"
#include "ui/DialogLook.h"
#include "ui/MenuIcons.h"
#include "ui/RoundedPanel.h"
#include "ui/UIController.h"

using namespace DialogLook;

namespace {

// The tick at the left end of an answer's button, shown on the answer in force.
GameObject* Mark(Scene& scene, Button& button) {
    constexpr float SIZE = 72, AT = 32;
    auto* tick = Element<Image>(scene, button.transform(), "Chosen", {0, 0.5f}, {AT, 0}, {SIZE, SIZE});
    tick->sprite = MenuIcons::Tick();
    tick->raycastTarget = false;
    // The caption keeps clear of the tick.
    if (TextLabel* caption = CaptionOf(button)) {
        caption->size.x = CONTENT_WIDTH - 2 * (AT + SIZE + 8);
        FitText(*caption, SMALL_SIZE);
    }
    return tick->gameObject();
}

}  // namespace

AdsConsentForm* AdsConsentForm::Build(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* form =
        MakeDialog<AdsConsentForm>(scene, canvas, "adsConsentForm", &Texts::AdsPrivacySettings, true, &frame);
    Transform& w = *frame.window;
    // It opens over the settings: an opaque panel keeps their texts from showing through.
    if (auto* look = w.gameObject()->GetComponent<RoundedPanel>()) look->fill.a = 1;
    Text(scene, w, "Body", &Texts::AdsConsentText, SMALL_SIZE, SECONDARY, 300);
    // Both answers are the same kind of button: neither is the easier one to press.
    Button* yes = PrimaryButton(scene, w, *form, "AdsConsentPersonalised", &Texts::AdsConsentPersonalised,
                                [form] { form->Answer(true); });
    form->personalisedMark = Mark(scene, *yes);
    Button* no = PrimaryButton(scene, w, *form, "AdsConsentNonPersonalised",
                               &Texts::AdsConsentNonPersonalised, [form] { form->Answer(false); });
    form->nonPersonalisedMark = Mark(scene, *no);
    // Both captions in one size, the one that fits the longer.
    TextLabel* a = CaptionOf(*yes);
    TextLabel* b = CaptionOf(*no);
    if (a && b) {
        a->fontSize = b->fontSize = std::min(a->fontSize, b->fontSize);
        FitText(*a, SMALL_SIZE);
        FitText(*b, SMALL_SIZE);
    }
    TextButton(scene, w, *form, "AdsConsentPrivacyPolicy", &Texts::PrivacyPolicy,
               [form] { form->ShowPrivacyPolicy(); });
    const ObjectRef ref = form->gameObject()->Ref();
    ConsentSDK::showForm = [ref](const std::string& url) {
        GameObject* o = ref.get();
        if (AdsConsentForm* f = o ? o->GetComponent<AdsConsentForm>() : nullptr)
            f->Open(url);
        else
            Debug::Log("No consent form in this scene");
    };
    return form;
}

void AdsConsentForm::Open(const std::string& privacyUrl) {
    privacyPolicyUrl = privacyUrl;
    Show();
}

void AdsConsentForm::Show() {
    openedOver_ = nullptr;
    if (const UIController* ui = UIController::uic)
        for (const UIController::Named& field : ui->Fields())
            if (field.dialog && field.dialog->IsVisible()) openedOver_ = field.dialog;
    const bool asked = ConsentSDK::HasAnswer();
    const bool personalised = !ConsentSDK::CheckConsent("", "", privacyPolicyUrl);
    if (personalisedMark) personalisedMark->SetActive(asked && personalised);
    if (nonPersonalisedMark) nonPersonalisedMark->SetActive(asked && !personalised);
    DialogController::Show();
    SetRunDialogFlag(true);
}

void AdsConsentForm::Answer(bool personalisedAllowed) {
    ConsentSDK::SetAnswer(personalisedAllowed);
    Debug::Log(std::string("Ad consent: ") + (personalisedAllowed ? "personalised" : "non-personalised") +
               " ads");
    Hide();
}

void AdsConsentForm::ShowPrivacyPolicy() {
    if (!privacyPolicyUrl.empty()) Application::OpenURL(privacyPolicyUrl);
}

void AdsConsentForm::Hide() {
    DialogController::Hide();
    // The settings dialog it opened from is still up: the run stays held.
    bool dialogOpen = false;
    if (const UIController* ui = UIController::uic)
        for (const UIController::Named& field : ui->Fields())
            if (field.dialog && field.dialog->IsVisible()) dialogOpen = true;
    SetRunDialogFlag(dialogOpen);
}

void AdsConsentForm::Step() {
    if (openedOver_ && !openedOver_->IsVisible()) {
        Hide();
        return;
    }
    DialogController::Step();
}

void AdsConsentForm::OnDestroy() {
    // The consent component's form goes with the scene.
    ConsentSDK::showForm = nullptr;
}
