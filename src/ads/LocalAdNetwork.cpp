/*
 * Plays the part of an ad network with pictures drawn by the game itself. A load request puts a
 * unit into LOADING; Update counts its wait down and makes it LOADED, or NONE if its identifier
 * was empty, and showing a full-screen ad uses the unit up. Build creates the views hidden, and
 * Update then drives the banner, the ad timers and the back key. While a full-screen ad is up the
 * controller's IsDialogVisible is held true, and each way of closing one goes through ReleaseRun
 * before any callback tells the outcome.
 */
#include "ads/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "ads/Ads.h"
#include "core/Controller.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "engine/UiElement.h"
#include "ui/DialogController.h"
#include "ui/DialogLook.h"
#include "ui/LoadingDialogController.h"
#include "ui/RoundedPanel.h"
#include "ui/UIController.h"
#include "ui/UiIcons.h"

namespace {

constexpr int AD_CANVAS_ORDER = 30;  // above the interface and its dialogs
constexpr float CARD_WIDTH = 840;
constexpr float CARD_HEIGHT = 1000;
// Full-screen ads cover the game entirely.
constexpr Color AD_BACK = Color::FromBytes(0x0E, 0x11, 0x22, 255);
// The clip shows the game's own picture: the cream line and the blue character of the loading screen.
constexpr Color CLIP_LINE = Color::FromBytes(0xF7, 0xE0, 0x9C);
constexpr Color BANNER_BACK = Color::FromBytes(0x14, 0x19, 0x30, 255);
constexpr Color HOUSE_ACCENT = Color::FromBytes(0xFF, 0xC2, 0x1A);

Button* MakeButton(GameObject& object, std::function<void()> operation) {
    auto* button = object.AddComponent<Button>();
    button->AddListener(std::move(operation));
    return button;
}

TextLabel* Label(Scene& scene, Transform& parent, const std::string& name, Vector2 anchor, Vector2 at,
                 Vector2 size, float fontSize, bool bold) {
    auto* label = DialogLook::Element<TextLabel>(scene, parent, name, anchor, at, size);
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = DialogLook::TEXT;
    return label;
}

}  // namespace

LocalAdNetwork* LocalAdNetwork::Build(Scene& scene, const AdsConfig& config) {
    GameObject* root = scene.CreateObject("AdCanvas");
    // The root stays off while it is being filled and is switched on as the last step, so the
    // network does not start with views or configuration still unset.
    root->SetActive(false);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = AD_CANVAS_ORDER;
    auto* network = root->AddComponent<LocalAdNetwork>();
    network->config = config;
    Transform& c = root->transform;

    // The banner: the top band, a house ad across the screen's width.
    auto* band = DialogLook::Element<Image>(scene, c, "AdBanner", {0.5f, 1}, {0, 0}, {1080, 150});
    band->color = BANNER_BACK;
    // The button keeps a bare pointer to the network, which is a component of the root this view
    // hangs under.
    MakeButton(*band->gameObject(), [network] { network->PressBanner(); });
    network->banner = band->gameObject();
    network->bannerElement = band;
    auto* stripe =
        DialogLook::Element<Image>(scene, band->transform(), "Accent", {0.5f, 0}, {0, 0}, {1080, 6});
    stripe->color = HOUSE_ACCENT;
    // Decorations on a pressable view give up their raycasts, so a press on them reaches the
    // button underneath. A new picture on the banner or the card needs the same.
    stripe->raycastTarget = false;
    network->bannerIcon =
        DialogLook::Element<Image>(scene, band->transform(), "Icon", {0, 0.5f}, {32, 0}, {96, 96});
    network->bannerIcon->raycastTarget = false;
    network->bannerIcon->preserveAspect = true;
    network->bannerText =
        Label(scene, band->transform(), "Text", {0, 0.5f}, {160, 0}, {760, 110}, DialogLook::BODY_SIZE, true);
    network->bannerText->alignment = TextAnchor::MiddleLeft;
    auto* play = DialogLook::Element<Image>(scene, band->transform(), "Play", {1, 0.5f}, {-32, 0}, {84, 84});
    play->sprite = UiIcons::Play();
    play->raycastTarget = false;
    // Hidden until Update finds it both wanted and loaded.
    band->gameObject()->SetActive(false);

    // The interstitial: the whole screen, a card with the advertised feature, a close cross after 2 s.
    auto* full = scene.CreateObject("AdInterstitial", &c);
    auto* back = full->AddComponent<Image>();
    back->fill = UiFill::Parent;
    back->color = AD_BACK;
    auto* card = DialogLook::Element<Image>(scene, full->transform, "AdInterstitialOpen", {0.5f, 0.5f},
                                            {0, 0}, {CARD_WIDTH, CARD_HEIGHT});
    MakeButton(*card->gameObject(), [network] { network->PressInterstitial(); });
    network->interstitialIcon =
        DialogLook::Element<Image>(scene, card->transform(), "Icon", {0.5f, 0.5f}, {0, 200}, {256, 256});
    network->interstitialIcon->raycastTarget = false;
    network->interstitialIcon->preserveAspect = true;
    network->interstitialText = Label(scene, card->transform(), "Text", {0.5f, 0.5f}, {0, -110},
                                      {CARD_WIDTH - 96, 200}, DialogLook::TITLE_SIZE, true);
    auto* go = DialogLook::Element<Image>(scene, card->transform(), "Go", {0.5f, 0}, {0, 64}, {560, 168});
    go->raycastTarget = false;
    auto* goIcon = DialogLook::Element<Image>(scene, go->transform(), "Play", {0.5f, 0.5f}, {0, 0}, {96, 96});
    goIcon->sprite = UiIcons::Play();
    goIcon->raycastTarget = false;
    Button* close =
        DialogLook::IconButton(scene, full->transform, nullptr, "AdInterstitialClose", UiIcons::Cross(),
                               Color::clear(), [network] { network->CloseInterstitial(); });
    // The cross is moved to the top right corner: with anchor and pivot both at {1, 1}, the offset
    // of -24 leaves a margin of 24 units from the top and right edges.
    auto* closeElement = close->gameObject()->GetComponent<UiElement>();
    closeElement->anchor = {1, 1};
    closeElement->pivot = {1, 1};
    closeElement->size = {DialogLook::TOUCH, DialogLook::TOUCH};
    close->transform().localPosition = {-24, -24, 0};
    network->interstitialClose = close->gameObject();
    network->interstitial = full;
    full->SetActive(false);

    // The rewarded clip: the whole screen, a character climbing its line, the seconds left, a close cross.
    auto* clip = scene.CreateObject("AdVideo", &c);
    auto* clipBack = clip->AddComponent<Image>();
    clipBack->fill = UiFill::Parent;
    clipBack->color = AD_BACK;
    auto* line =
        DialogLook::Element<Image>(scene, clip->transform, "Line", {0.5f, 0.5f}, {0, -80}, {120, 1240});
    line->raycastTarget = false;
    network->clipRunner =
        DialogLook::Element<Image>(scene, clip->transform, "Runner", {0.5f, 0.5f}, {0, -620}, {150, 150});
    network->clipRunner->raycastTarget = false;
    auto* title = Label(scene, clip->transform, "Title", {0.5f, 1}, {0, -220}, {960, 140},
                        DialogLook::TITLE_SIZE, true);
    title->text = Texts::WatchVideo();
    DialogLook::FitText(*title, 56);
    auto* disc =
        DialogLook::Element<Image>(scene, clip->transform, "Countdown", {0, 1}, {48, -48}, {150, 150});
    disc->raycastTarget = false;
    network->countdown =
        Label(scene, disc->transform(), "Seconds", {0.5f, 0.5f}, {0, 0}, {150, 150}, 72, true);
    Button* stop = DialogLook::IconButton(scene, clip->transform, nullptr, "AdVideoClose", UiIcons::Cross(),
                                          Color::clear(), [network] { network->CloseVideo(); });
    auto* stopElement = stop->gameObject()->GetComponent<UiElement>();
    stopElement->anchor = {1, 1};
    stopElement->pivot = {1, 1};
    stopElement->size = {DialogLook::TOUCH, DialogLook::TOUCH};
    stop->transform().localPosition = {-24, -24, 0};
    network->video = clip;
    clip->SetActive(false);

    Image* runner = network->clipRunner;
    // The pictures wait in this function with pointers to the views they belong to, so these views
    // must still exist when the first full-screen ad is shown. The sizes repeat those given to the
    // elements above and have to change along with them.
    network->fullScreenPictures_ = [card, go, line, runner, disc] {
        card->sprite =
            UiIcons::RoundedRect({CARD_WIDTH, CARD_HEIGHT}, 48, DialogLook::PANEL, HOUSE_ACCENT, 4);
        go->sprite = UiIcons::RoundedRect({560, 168}, 40, DialogLook::GREEN);
        line->sprite = UiIcons::RoundedRect({120, 1240}, 60, CLIP_LINE);
        runner->sprite = UiIcons::RoundedRect({150, 150}, 75, DialogLook::BLUE);
        disc->sprite = UiIcons::RoundedRect({150, 150}, 75, Color(0, 0, 0, 0.6f), HOUSE_ACCENT, 3);
    };

    root->SetActive(true);
    return network;
}

void LocalAdNetwork::DrawFullScreenPictures() {
    if (!fullScreenPictures_) return;
    // The function is taken out and the member emptied before it runs, so the pictures are drawn
    // once and later calls return at the check above. The explicit nullptr is needed because a
    // moved-from std::function has no guaranteed state.
    const std::function<void()> draw = std::move(fullScreenPictures_);
    fullScreenPictures_ = nullptr;
    draw();
}

void LocalAdNetwork::Initialize(const std::string& applicationId) {
    applicationId_ = applicationId;
    Debug::Log("Local ad network started for " + applicationId);
}

// Starts the wait over whatever the unit's state was, so asking again for a loaded unit makes it
// unavailable until the new wait ends. An empty identifier is not refused here: it goes through
// the same wait and fails at its end, as a slow network would. Such requests are counted too.
void LocalAdNetwork::Request(Unit& unit, const std::string& id, const AdRequest& request) {
    unit.state = State::LOADING;
    unit.wait = config.loadSeconds;
    unit.fills = !id.empty();
    lastRequest_ = request;
    ++requests_;
}

// One counter serves banners and interstitials alike, so they take turns through the same table:
// counts 0 to 3 give the four ads in order, and count 5 gives 5 % 4 = 1, the leaderboard.
HouseAd LocalAdNetwork::NextAd() {
    const auto& all = HouseAds::All();
    HouseAd ad = all[static_cast<std::size_t>(nextAd_) % all.size()].kind;
    ++nextAd_;
    return ad;
}

void LocalAdNetwork::ShowAdIn(HouseAd ad, TextLabel* text, Image* icon, float minTextSize) {
    const HouseAdInfo& info = HouseAds::Of(ad);
    if (text) {
        text->text = info.title();
        // The full size is restored first, because FitText may have shrunk the label for a longer
        // title before. The interstitial's label is told from the banner's by its pointer.
        text->fontSize = text == interstitialText ? DialogLook::TITLE_SIZE : DialogLook::BODY_SIZE;
        DialogLook::FitText(*text, minTextSize);
    }
    if (icon) icon->sprite = info.icon();
}

// Only remembers the identifier. LoadBanner reads it, so it has to be set first; otherwise the
// request goes out with an empty identifier and does not fill.
void LocalAdNetwork::CreateBanner(const std::string& unit) { bannerUnit_ = unit; }

void LocalAdNetwork::LoadBanner(const AdRequest& request) { Request(banner_, bannerUnit_, request); }

// Records a wish that Update acts on, so it may be called before the banner has loaded.
void LocalAdNetwork::ShowBanner() { bannerWanted_ = true; }

// Takes effect at once, but the wish must be cleared as well, or the next Update would switch a
// loaded banner on again.
void LocalAdNetwork::HideBanner() {
    bannerWanted_ = false;
    if (banner) banner->SetActive(false);
}

void LocalAdNetwork::LoadInterstitial(AdSlot slot, const std::string& unit, const AdRequest& request) {
    Request(slot == AdSlot::ENTRY ? entry_ : gameOver_, unit, request);
}

bool LocalAdNetwork::IsInterstitialLoaded(AdSlot slot) const {
    return (slot == AdSlot::ENTRY ? entry_ : gameOver_).state == State::LOADED;
}

void LocalAdNetwork::ShowInterstitial(AdSlot slot) {
    Unit& unit = slot == AdSlot::ENTRY ? entry_ : gameOver_;
    // A call without a loaded ad is ignored and raises no callback, so the caller has to check
    // IsInterstitialLoaded if it waits for the closing.
    if (unit.state != State::LOADED || !interstitial) return;
    unit.state = State::NONE;  // an ad is shown once
    shownSlot_ = slot;
    interstitialAd_ = NextAd();
    ShowAdIn(interstitialAd_, interstitialText, interstitialIcon, 64);
    // The view is reused, so the time and the cross left from the last showing are reset before it
    // appears.
    interstitialShownFor_ = 0;
    if (interstitialClose) interstitialClose->SetActive(false);
    DrawFullScreenPictures();
    interstitial->SetActive(true);
    KeepRunStill();
}

// Drops the slot's loaded or loading ad. The view is shared by both slots, so it is taken down
// only if this slot's ad is in it, and then without onInterstitialClosed.
void LocalAdNetwork::DestroyInterstitial(AdSlot slot) {
    (slot == AdSlot::ENTRY ? entry_ : gameOver_).state = State::NONE;
    if (interstitial && interstitial->activeSelf() && shownSlot_ == slot) {
        interstitial->SetActive(false);
        ReleaseRun();
    }
}

void LocalAdNetwork::CloseInterstitial() {
    if (!IsInterstitialOnScreen()) return;
    // The cross is there only after its wait; a press before that (or a key) does nothing.
    if (interstitialShownFor_ < config.closeCrossSeconds) return;
    // The view is hidden and the run released before the callback, so a listener already sees the
    // screen without the ad. Only the GAME_OVER slot reports its closing.
    interstitial->SetActive(false);
    ReleaseRun();
    if (shownSlot_ == AdSlot::GAME_OVER && onInterstitialClosed) onInterstitialClosed();
}

void LocalAdNetwork::PressInterstitial() {
    if (!IsInterstitialOnScreen()) return;
    // Copied first, because the callback below could show another interstitial and replace
    // interstitialAd_. The advertised screen opens last, after the closing has been reported.
    // Unlike the cross, the card can be pressed from the first moment.
    const HouseAd ad = interstitialAd_;
    interstitial->SetActive(false);
    ReleaseRun();
    if (shownSlot_ == AdSlot::GAME_OVER && onInterstitialClosed) onInterstitialClosed();
    HouseAds::Open(ad);
}

void LocalAdNetwork::PressBanner() {
    if (!IsBannerOnScreen()) return;
    // Like the menu's buttons, it acts only while no dialog is up: it must not open a screen over (or in
    // place of) a dialog that waits for the player.
    if (Controller::c && Controller::c->IsDialogVisible) return;
    HouseAds::Open(bannerAd_);
}

void LocalAdNetwork::LoadRewarded(const std::string& unit, const AdRequest& request) {
    Request(rewarded_, unit, request);
}

void LocalAdNetwork::ShowRewarded() {
    if (rewarded_.state != State::LOADED || !video) return;
    rewarded_.state = State::NONE;
    videoPlayedFor_ = 0;
    DrawFullScreenPictures();
    video->SetActive(true);
    KeepRunStill();
}

// Leaving early: onRewardedClosed comes without onRewarded before it, which is how the listener
// knows that the clip was not watched to its end.
void LocalAdNetwork::CloseVideo() {
    if (!IsVideoOnScreen()) return;
    video->SetActive(false);
    ReleaseRun();
    if (onRewardedClosed) onRewardedClosed();
}

bool LocalAdNetwork::IsBannerOnScreen() const { return banner && banner->activeSelf(); }
bool LocalAdNetwork::IsInterstitialOnScreen() const { return interstitial && interstitial->activeSelf(); }
bool LocalAdNetwork::IsVideoOnScreen() const { return video && video->activeSelf(); }

float LocalAdNetwork::VideoSecondsLeft() const {
    // The last frame can run past the clip's length, so the rest is held at 0: 5.02 seconds played
    // of 5 gives 0, not -0.02.
    return IsVideoOnScreen() ? std::max(0.0f, config.clipSeconds - videoPlayedFor_) : 0.0f;
}

void LocalAdNetwork::KeepRunStill() const {
    // The character under a full-screen ad must not take the presses meant for the ad.
    if (Controller::c) Controller::c->IsDialogVisible = true;
}

// The flag is worked out afresh from the dialogs, not just cleared, since one may still be open
// beneath the ad and must go on blocking the run.
void LocalAdNetwork::ReleaseRun() const {
    if (!Controller::c) return;
    bool dialogOpen = false;
    if (const UIController* ui = UIController::uic)
        for (const DialogController* d : ui->dialogs)
            if (d && d->IsVisible()) dialogOpen = true;
    Controller::c->IsDialogVisible = dialogOpen;
}

void LocalAdNetwork::Update() {
    // Unscaled time keeps the waits and the clip independent of the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    for (Unit* unit : {&banner_, &entry_, &gameOver_, &rewarded_}) {
        if (unit->state != State::LOADING) continue;
        unit->wait -= dt;
        if (unit->wait > 0) continue;
        // The state is settled before the callbacks below, so a listener told of the load finds
        // IsRewardedLoaded true, and a new request made after a failure is not overwritten.
        unit->state = unit->fills ? State::LOADED : State::NONE;
        // The banner's ad is chosen when it fills, an interstitial's only when it is shown.
        if (unit == &banner_ && unit->fills) bannerAd_ = NextAd();
        if (unit == &rewarded_) {
            if (unit->fills && onRewardedLoaded) onRewardedLoaded("HouseClip");
            if (!unit->fills && onRewardedFailedToLoad) onRewardedFailedToLoad("No fill");
        }
    }
    if (banner) {
        // Never over the loading screen: it covers the whole game until the first run is set up.
        const bool show = bannerWanted_ && banner_.state == State::LOADED && !LoadingDialogController::ldc;
        // Title and icon are set only on the step from hidden to shown, which spares fitting the
        // text in each frame.
        if (show && !banner->activeSelf()) ShowAdIn(bannerAd_, bannerText, bannerIcon, 36);
        banner->SetActive(show);
        if (bannerElement) {
            const Canvas* canvas = gameObject()->GetComponent<Canvas>();
            // The banner height and the safe area are in screen pixels, the element in canvas
            // units, so both are divided by the scale. A missing canvas or a scale of 0 falls back
            // to 1.
            const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
            bannerElement->size = {canvas ? canvas->size().x : 1080.0f,
                                   static_cast<float>(Ads::CalculateBannerHeight()) / scale};
            // Under a notch it could be neither read nor pressed: it sits at the top of the safe area.
            const Rect safe = Screen::safeArea();
            // The strip above the safe area: a screen 2400 high with a safe area from 0 to 2300
            // gives 100 pixels, which at scale 2 moves the banner down by 50 units.
            const float inset = std::max(0.0f, static_cast<float>(Screen::height()) - (safe.y + safe.height));
            bannerElement->transform().localPosition.y = -inset / scale;
        }
    }
    // The back key closes a full-screen ad as its cross does: the interstitial once the cross is there,
    // the clip at once and without its reward.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // One press closes one ad at most, the clip before the interstitial.
        if (IsVideoOnScreen())
            CloseVideo();
        else if (IsInterstitialOnScreen())
            CloseInterstitial();
    }
    if (IsInterstitialOnScreen()) {
        interstitialShownFor_ += dt;
        if (interstitialClose)
            interstitialClose->SetActive(interstitialShownFor_ >= config.closeCrossSeconds);
        // Repeated in each frame, because a dialog closing under the ad could clear the flag in
        // the meantime.
        KeepRunStill();
    }
    if (IsVideoOnScreen()) {
        videoPlayedFor_ += dt;
        KeepRunStill();
        const float left = VideoSecondsLeft();
        // Rounded up, so 4.2 seconds left reads 5 and the count reaches 0 only when the clip is
        // over.
        if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
        if (clipRunner) {
            // The share of the clip played, capped at 1; the lower bound of 0.1 avoids dividing by
            // zero for a clip of no length. Halfway through 5 seconds t is 0.5 and the runner
            // stands at -620 + 540 = -80, the middle of its line.
            const float t = std::min(1.0f, videoPlayedFor_ / std::max(0.1f, config.clipSeconds));
            clipRunner->transform().localPosition.y = -620 + 1080 * t;
        }
        if (left <= 0) {
            // Watched to the end: the reward first, then the clip closes on its own.
            video->SetActive(false);
            // The order counts: the provider marks the video as watched in onRewarded, and without
            // that mark it would take onRewardedClosed for a cancelled video.
            ReleaseRun();
            if (onRewarded) onRewarded();
            if (onRewardedClosed) onRewardedClosed();
        }
    }
}
