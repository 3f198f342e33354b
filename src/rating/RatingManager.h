#pragma once
// The rating prompt's owner in the scene: counts finished runs into the schedule, opens the dialog when the
// schedule says it is due (at the first calm moment: a new run waiting for its first press, no dialog or ad
// up; it gives way to a dialog that comes up over it), and keeps the player's "never". Instance `rm`.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/SingleInstance.h"
#include "rating/Configuration.h"
#include "rating/RatingScheduler.h"

class RatingDialog;

class RatingManager : public Component {
  public:
    static SingleInstance<RatingManager> rm;
    static constexpr std::string_view neverShowKey = "RatingManager.NeverShow";
    // The store page the rate button opens: configuration; the project's page unless the build names one.
    static constexpr const char* DEFAULT_STORE_PAGE = "https://holdline.example.org/";

    std::string androidUrl = DEFAULT_STORE_PAGE;
    // The game has one scene, so the manager lives as long as it; kept for the scene builder's sake.
    bool dontDestroyOnLoad = true;
    Configuration configuration;
    RatingDialog* dialogUI = nullptr;
    std::unique_ptr<RatingScheduler> scheduler;  // none while the prompt is silenced

    ~RatingManager() override;

    // One finished single-player run; may make the prompt due.
    void IncrementCustomEventCount();
    // Opens the store page in the system browser (a headless run only logs it).
    void LaunchRatePage();
    // Never again: stored at once, so a crash right after does not bring the prompt back.
    void Stop();
    // The developer's reset: forgets "never", the counters and the last show (the clock keeps running).
    void ResetStoredState();

    // The entry "RatingManager.NeverShow" is set to anything but the whole number 0.
    static bool IsSilenced();
    // The schedule made the prompt due and it waits for a calm moment.
    bool IsPromptWaiting() const { return waiting_; }
    bool IsPromptOpen() const;
    // Whether the rating dialog is open in the running scene (false without a manager).
    static bool IsRatingDialogOpen() { return rm && rm->IsPromptOpen(); }
    // Opens the prompt now, whatever the moment (the dialog preview).
    void OpenPrompt();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static bool IsCalmMoment();
    static bool AnotherDialogIsOpen();
    void MakeScheduler();

    bool waiting_ = false;
};
