#pragma once
// The ad network's consent form, in the house look: asks whether the ads may be chosen by the player's
// interests and keeps the answer (ConsentSDK, "AdsConsent") for every ad request that follows; a tick marks
// the answer in force. Its cross and the back key close it and keep the answer given before.
#include <string>

#include "ui/DialogController.h"

class GameObject;
class Scene;
class Transform;

class AdsConsentForm : public DialogController {
  public:
    // Builds the form, switched off, on the interface canvas, and makes it the consent component's form.
    static AdsConsentForm* Build(Scene& scene, Transform& canvas);

    // The ticks beside the two answers.
    GameObject* personalisedMark = nullptr;
    GameObject* nonPersonalisedMark = nullptr;
    std::string privacyPolicyUrl;

    // Opens the form for the privacy-policy page at that address.
    void Open(const std::string& privacyUrl);
    // The two answers: the answer is kept and the form closes.
    void Answer(bool personalisedAllowed);
    void ShowPrivacyPolicy();

    void Show() override;
    // Closes the form; the run stays held while a dialog under it is still open.
    void Hide() override;

  protected:
    // Besides the back key: the form goes with the dialog it was opened over (all dialogs hidden for a
    // new run), keeping the answer.
    void Step() override;
    void OnDestroy() override;

  private:
    const DialogController* openedOver_ = nullptr;
};
