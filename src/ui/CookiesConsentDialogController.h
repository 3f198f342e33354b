#pragma once
// The consent to advertising cookies: accepting saves the profile and starts the game as the loading screen
// would (or just closes when the game runs already); the details button opens the privacy-policy page.
#include "ui/DialogController.h"

class CookiesConsentDialogController : public DialogController {
  public:
    void Accept();
    void Details();
};
