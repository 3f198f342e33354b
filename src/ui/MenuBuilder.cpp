/*
 * Assembles the scene objects for three parts of the interface: the main menu, the loading screen
 * and the progress drop-down. Each function switches its root or panel off before adding the
 * controlling component, fills in the pointers that component works with, and switches it on last,
 * so that it wakes with its fields set. Presses on the edge buttons look at the dialog flag first
 * and then go to the UIController or the menu. The controlling component is returned, while its
 * objects hang beneath the given canvas.
 */
#include "ui/MenuBuilder.h"

#include <functional>
#include <string>

#include "core/Controller.h"
#include "daily/CharsConroller.h"
#include "daily/DailyChallengeViews.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "engine/UiElement.h"
#include "texts/Texts.h"
#include "ui/DialogLook.h"
#include "ui/DropDown.h"
#include "ui/ExitDialogOnEsc.h"
#include "ui/FreeStuffButton.h"
#include "ui/LoadingDialogController.h"
#include "ui/MainMenuButtonsControl.h"
#include "ui/MenuIcons.h"
#include "ui/RetractableButton.h"
#include "ui/RoundedPanel.h"
#include "ui/UIController.h"
#include "ui/UiIcons.h"

using namespace DialogLook;

namespace {

constexpr float DIAMETER = 168;
constexpr float TOP = 330;  // the first button's centre below the top edge: clear of the HUD
// The distance from centre to centre: one diameter, plus a gap of twice SPACING between the rims.
// The second button on a side is centred at 330 + STEP, the third at 330 + 2 * STEP.
constexpr float STEP = DIAMETER + 2 * SPACING;

// A press on a menu button acts only while no dialog is up (the buttons are sliding in then).
std::function<void()> WhenNoDialog(std::function<void()> operation) {
    // The flag is read at each press, not when the button is built. Without a run controller there
    // is no flag to respect and the operation goes ahead.
    return [operation = std::move(operation)] {
        if (Controller::c && Controller::c->IsDialogVisible) return;
        operation();
    };
}

// Takes the member function to call and looks up the UIController at each press, so the menu can
// be built before one exists; a press without one does nothing.
std::function<void()> Open(void (UIController::*show)()) {
    return WhenNoDialog([show] {
        if (UIController* ui = UIController::uic) (ui->*show)();
    });
}

RetractableButton* EdgeButton(Scene& scene, Transform& parent, const std::string& name,
                              std::shared_ptr<Sprite> icon, Color disc, std::function<void()> operation,
                              RetractableButton::Edge edge, float y) {
    Button* button = IconButton(scene, parent, nullptr, name, std::move(icon), disc, std::move(operation),
                                {0, 0}, DIAMETER);
    auto* element = button->gameObject()->GetComponent<UiElement>();
    // Fixes the button to the top corner of its side, x being 0 on the left and 1 on the right.
    // With the pivot in the middle, positions then count from that corner to the button's centre.
    element->anchor = {edge == RetractableButton::Edge::Right ? 1.0f : 0.0f, 1};
    element->pivot = {0.5f, 0.5f};
    // Only the height is chosen here: the centre lies y below the top edge, hence the minus sign,
    // and an x of 0 puts it on the side edge itself.
    button->transform().localPosition = {0, -y, 0};
    auto* retractable = button->gameObject()->AddComponent<RetractableButton>();
    retractable->edge = edge;
    retractable->size = DIAMETER;
    retractable->offs = MARGIN;
    return retractable;
}

// Built by hand and not through EdgeButton, since it is a wide face with a gift, two lines of
// text, a multiplier and a reward icon. The FreeStuffButton on it receives pointers to the parts
// that change.
RetractableButton* FreeStuff(Scene& scene, Transform& parent) {
    constexpr float WIDTH = 620;
    auto* face = Element<Image>(scene, parent, "freeStuffButton", {0.5f, 0}, {0, 0}, {WIDTH, DIAMETER});
    face->pivot = {0.5f, 0.5f};
    auto* look = face->gameObject()->AddComponent<RoundedPanel>();
    // Half the height as radius, here 84, turns the 620 by 168 face into a pill with round ends.
    look->cornerRadius = DIAMETER / 2;
    look->fill = GREEN;
    auto* button = face->gameObject()->AddComponent<Button>();
    auto* free = face->gameObject()->AddComponent<FreeStuffButton>();
    // The captured pointer stays good for as long as the button can be pressed, because both
    // components sit on the same object.
    button->AddListener([free] { free->PlayVideo(); });
    auto* gift = Element<Image>(scene, face->transform(), "Gift", {0, 0.5f}, {24, 0}, {120, 120});
    gift->sprite = MenuIcons::Gift();
    // The picture takes no touches itself, so a press on the gift still reaches the button beneath
    // it. The reward icons below are set the same way.
    gift->raycastTarget = false;
    // Both lines of text are 300 wide and do not wrap, so a long translation stays on its own line
    // and cannot run down into the other.
    auto label = [&](const char* name, float y, float size, bool bold) {
        auto* l = Element<TextLabel>(scene, face->transform(), name, {0.5f, 0.5f}, {-10, y}, {300, 64});
        l->fontSize = size;
        l->bold = bold;
        l->color = TEXT;
        l->wrap = false;
        return l;
    };
    free->topButtonText = label("TopText", 26, 44, true);
    free->bottomButtonText = label("BottomText", -30, 36, false);
    free->MultText =
        Element<TextLabel>(scene, face->transform(), "MultText", {1, 0.5f}, {-120, 0}, {120, 90});
    free->MultText->fontSize = 56;
    free->MultText->bold = true;
    free->MultText->color = TEXT;
    free->MultText->alignment = TextAnchor::MiddleRight;
    // Both icons lie on the same spot at the right end, so only one of them should be on at a
    // time. Each entry carries the address of the field that receives the icon's object, which
    // lets FreeStuffButton switch between them.
    for (auto [name, sprite, out] : {std::tuple{"GemsIcon", UiIcons::Gem(), &free->gems},
                                     std::tuple{"CoinsIcon", UiIcons::Coin(), &free->coins}}) {
        auto* icon = Element<Image>(scene, face->transform(), name, {1, 0.5f}, {-28, 0}, {84, 84});
        icon->sprite = sprite;
        icon->raycastTarget = false;
        *out = icon->gameObject();
    }
    auto* retractable = face->gameObject()->AddComponent<RetractableButton>();
    retractable->edge = RetractableButton::Edge::Bottom;
    retractable->size = DIAMETER;
    // The offset is 24 more than that of the round buttons, which use MARGIN alone.
    retractable->offs = MARGIN + 24;
    free->button = retractable;
    return retractable;
}

}  // namespace

namespace MenuBuilder {

MainMenuButtonsControl* BuildMenu(Scene& scene, Transform& canvas) {
    GameObject* root = scene.CreateObject("MainMenu", &canvas);
    // Kept off while it is built: MainMenuButtonsControl::Awake hides both groups, and it would
    // find them empty if it ran before the lists are filled at the end.
    root->SetActive(false);
    // The safe area keeps the edge buttons clear of notches and rounded screen corners.
    root->AddComponent<UiElement>()->fill = UiFill::SafeArea;
    auto* menu = root->AddComponent<MainMenuButtonsControl>();
    root->AddComponent<ExitDialogOnEsc>();
    Transform& r = root->transform;
    // The edge buttons in one group: a banner in the top band moves it down.
    Transform& top = scene.CreateObject("TopButtons", &r)->transform;
    menu->topButtons = &top;
    using Edge = RetractableButton::Edge;
    auto* missions = EdgeButton(scene, top, "missionsButton", MenuIcons::Missions(), PRIMARY,
                                Open(&UIController::ShowMissionDialog), Edge::Left, TOP);
    auto* daily = EdgeButton(scene, top, "dailyChallengeButton", MenuIcons::LetterTile(), PRIMARY,
                             Open(&UIController::ShowDailyChallengeDialog), Edge::Left, TOP + STEP);
    auto* store = EdgeButton(scene, top, "storeButton", MenuIcons::Bag(), PRIMARY,
                             Open(&UIController::ShowShopDialog), Edge::Right, TOP);
    auto* settings = EdgeButton(scene, top, "settingsButton", MenuIcons::Gear(), PRIMARY,
                                Open(&UIController::ShowSettingsDialog), Edge::Right, TOP + STEP);
    auto* leaderboard =
        EdgeButton(scene, top, "leaderboardButton", UiIcons::Trophy(), PRIMARY,
                   WhenNoDialog([menu] { menu->ShowLeaderboard(); }), Edge::Right, TOP + 2 * STEP);
    // Hangs on the root and not in the top group, so moving topButtons leaves it where it is.
    auto* freeStuff = FreeStuff(scene, r);
    // These four go in and out with the movement all through a run, while the two in the next list
    // come out only until it has started. A button missing from both lists would never be told to
    // hide for a dialog.
    menu->buttonsToHideOnMove = {missions, daily, store, freeStuff};
    menu->buttonsToHideOnStart = {settings, leaderboard};
    root->SetActive(true);
    return menu;
}

LoadingDialogController* BuildLoading(Scene& scene, Transform& canvas) {
    GameObject* root = scene.CreateObject("loadingScreen", &canvas);
    root->SetActive(false);
    // Fills its whole parent and not just the safe area, so the dark backdrop also covers the
    // strips beside a notch.
    root->AddComponent<UiElement>()->fill = UiFill::Parent;
    auto* loading = root->AddComponent<LoadingDialogController>();

    // Its first child is the visible content, switched on when the screen starts.
    GameObject* content = scene.CreateObject("Content", &root->transform);
    // Content has to stay the front child of the root, since LoadingDialogController::Start
    // switches on that child alone. A sibling put before it would leave the screen blank.
    content->SetActive(false);
    auto* back = content->AddComponent<Image>();
    back->fill = UiFill::Parent;
    back->color = Color::FromBytes(0x12, 0x16, 0x2C);
    Transform& c = content->transform;

    auto* title = Element<TextLabel>(scene, c, "GameTitle", {0.5f, 0.5f}, {0, 420}, {960, 200});
    title->text = "HOLDLINE";
    title->fontSize = 150;
    title->bold = true;
    title->color = TEXT;
    // The character on its line: the picture of what the game is about.
    auto* line = Element<Image>(scene, c, "Line", {0.5f, 0.5f}, {0, 70}, {150, 420});
    line->gameObject()->AddComponent<RoundedPanel>()->fill = Color::FromBytes(0xF7, 0xE0, 0x9C);
    // The radius is half the width of 150, so the 150 by 420 line becomes a capsule; the same
    // radius turns the 150 by 150 hero below into a full circle.
    line->gameObject()->GetComponent<RoundedPanel>()->cornerRadius = 75;
    auto* hero = Element<Image>(scene, c, "Hero", {0.5f, 0.5f}, {0, 10}, {150, 150});
    hero->gameObject()->AddComponent<RoundedPanel>()->fill = BLUE;
    hero->gameObject()->GetComponent<RoundedPanel>()->cornerRadius = 75;

    auto* tipsTitle = Element<TextLabel>(scene, c, "TipsTitle", {0.5f, 0.5f}, {0, -300}, {900, 80});
    tipsTitle->text = Texts::TipsTitle();
    tipsTitle->fontSize = BODY_SIZE;
    tipsTitle->bold = true;
    tipsTitle->color = TEXT;
    // Left without text here: LoadingDialogController::Awake writes the tip, which needs this
    // pointer to be set before the root goes on.
    loading->tipText = Element<TextLabel>(scene, c, "tipText", {0.5f, 0.5f}, {0, -440}, {900, 200});
    loading->tipText->fontSize = BODY_SIZE;
    loading->tipText->color = SECONDARY;

    auto* caption = Element<TextLabel>(scene, c, "LoadingText", {0.5f, 0}, {0, 300}, {900, 70});
    caption->text = Texts::Loading();
    caption->fontSize = SMALL_SIZE;
    caption->color = SECONDARY;
    auto* track = Element<Image>(scene, c, "ProgressTrack", {0.5f, 0}, {0, 230}, {760, 48});
    auto* trackLook = track->gameObject()->AddComponent<RoundedPanel>();
    trackLook->cornerRadius = 24;
    trackLook->fill = Color::FromBytes(0x2E, 0x37, 0x60);
    // A child of the track, fixed to its left end and made at full size.
    // LoadingDialogController::Start takes this width of 760 as the full mark, so at a quarter of
    // the wait the bar is 190 wide. A new width for the track has to be repeated here.
    auto* bar = Element<Image>(scene, track->transform(), "progressbar", {0, 0.5f}, {0, 0}, {760, 48});
    auto* barLook = bar->gameObject()->AddComponent<RoundedPanel>();
    barLook->cornerRadius = 24;
    barLook->fill = PRIMARY;
    barLook->keepPictures = false;  // it grows through a new width every frame
    loading->progressbar = bar;
    root->SetActive(true);
    return loading;
}

// One panel serves all the messages: each has its own group of objects, created switched off, and
// the DropDown receives pointers to the groups and to the texts that vary. A new kind of message
// needs a group here and a field for it in DropDown.
DropDown* BuildDropDown(Scene& scene, Transform& canvas) {
    constexpr float HEIGHT = 260;
    GameObject* area = scene.CreateObject("DropDownArea", &canvas);
    area->AddComponent<UiElement>()->fill = UiFill::SafeArea;
    auto* panel =
        Element<Image>(scene, area->transform, "dropDown", {0.5f, 1}, {0, 0}, {WINDOW_WIDTH, HEIGHT});
    // The anchor is the middle of the area's top edge and the pivot the middle of the panel's
    // bottom edge, so at rest the whole panel lies above the area.
    panel->pivot = {0.5f, 0};
    // Touches pass through the panel, so it does not block what it covers while it is down.
    panel->raycastTarget = false;
    auto* look = panel->gameObject()->AddComponent<RoundedPanel>();
    look->cornerRadius = 40;
    look->fill = PANEL;
    look->rim = RIM;
    look->rimWidth = 4;
    panel->gameObject()->SetActive(false);
    auto* dd = panel->gameObject()->AddComponent<DropDown>();
    // Moving down by the panel's height of 260 plus MARGIN leaves its top edge MARGIN below the
    // top of the area.
    dd->slide = HEIGHT + MARGIN;
    Transform& p = panel->transform();
    auto text = [&](Transform& parent, const char* name, float y, float size, Color color,
                    float height = 80) {
        auto* label = Element<TextLabel>(scene, parent, name, {0.5f, 0.5f}, {0, y},
                                         {WINDOW_WIDTH - 2 * MARGIN, height});
        label->fontSize = size;
        label->color = color;
        // Weight follows size: BODY_SIZE and larger come out bold, anything smaller in the normal
        // weight.
        label->bold = size >= BODY_SIZE;
        return label;
    };
    auto group = [&](const char* name) {
        GameObject* g = scene.CreateObject(name, &p);
        // Off from the start, so nothing shows until a message is chosen, even with the panel
        // itself on.
        g->SetActive(false);
        return g;
    };

    // The word: six tiles, of which a row of the word's length shows.
    dd->lettersRow = group("letters");
    text(dd->lettersRow->transform, "Title", 70, SMALL_SIZE, SECONDARY)->text = Texts::DailyChallenge();
    for (int i = 0; i < static_cast<int>(CharsConroller::MAX_WORD_LENGTH); ++i) {
        GameObject* slot = scene.CreateObject("PROG_CHAR" + std::to_string(i), &dd->lettersRow->transform);
        // Every slot starts at the same point in the middle of the row. The places side by side
        // depend on the length of the word, which is not known here.
        slot->transform.localPosition = {0, -30, 0};
        auto* c = slot->AddComponent<DailyChallengeDialogCharFoundController>();
        // Makes one face of a slot, returns its object and hands the letter's label back through
        // the pointer. The found and the missing face lie exactly on each other, so a slot changes
        // its look by which of the two is on.
        auto tile = [&](const char* name, Color fill, Color ink, TextLabel** label) {
            auto* face = Element<Image>(scene, slot->transform, name, {0.5f, 0.5f}, {0, 0}, {112, 112});
            auto* l = face->gameObject()->AddComponent<RoundedPanel>();
            l->cornerRadius = 22;
            l->fill = fill;
            *label = Element<TextLabel>(scene, face->transform(), "Letter", {0.5f, 0.5f}, {0, 0}, {112, 112});
            (*label)->fontSize = 64;
            (*label)->bold = true;
            (*label)->color = ink;
            return face->gameObject();
        };
        c->charFGFound = tile("Found", Color::FromBytes(0xFF, 0x9A, 0x1F), TEXT, &c->foundLabel);
        c->charFGNotFound = tile("Missing", Color::FromBytes(0x2A, 0x31, 0x55), SECONDARY, &c->notFoundLabel);
        slot->SetActive(false);
        // Pushed in order, so the index in letterSlots is the position of the letter in the row.
        dd->letterSlots.push_back(c);
    }

    // The daily challenge completed: the title and the day's reward.
    dd->completed = group("completed");
    dd->dcCompletedText = text(dd->completed->transform, "dcCompletedText", 60, BODY_SIZE, TEXT);
    // Days count from 1 but the lists from 0: day 1 ends up at index 0 of both dcDayNumTexts and
    // daysCompleted. The two have to grow together, or numbers and markers would belong to
    // different days.
    for (int day = 1; day <= CharsConroller::MAX_CHALLENGE_DAY; ++day) {
        GameObject* marker = scene.CreateObject("day" + std::to_string(day), &dd->completed->transform);
        text(marker->transform, "Day", -10, SMALL_SIZE, SECONDARY)->text =
            Texts::Day() + " " + std::to_string(day);
        // The icon is settled here for good from the day's reward, and gems take precedence: a day
        // with any gems gets the gem, every other day the coin. Only the label for the amount is
        // handed on.
        const bool gems = CharsConroller::RewardFor(day).gems > 0;
        Amount a = AmountTag(scene, marker->transform, "Reward", gems ? UiIcons::Gem() : UiIcons::Coin(), 60,
                             360, 84);
        a.root->transform.localPosition = {0, -80, 0};
        dd->dcDayNumTexts.push_back(a.number);
        dd->daysCompleted.push_back(marker);
    }

    dd->missionCompleted = group("missionCompleted");
    dd->missionCompletedText =
        text(dd->missionCompleted->transform, "missionCompletedText", 0, BODY_SIZE, TEXT, 200);

    dd->missionSetCompleted = group("missionSetCompleted");
    dd->missionSetCompletedText =
        text(dd->missionSetCompleted->transform, "missionSetCompletedText", 50, BODY_SIZE, TEXT);
    Amount gems = AmountTag(scene, dd->missionSetCompleted->transform, "missionSetGemCountText",
                            UiIcons::Gem(), 64, 360, 90);
    gems.root->transform.localPosition = {0, -60, 0};
    // Only the number is kept, as the icon beside it does not change.
    dd->missionSetGemCountText = gems.number;

    dd->challengeWon = group("challengeWon");
    // The wording is fixed, so the DropDown needs the group alone and no pointer to the text.
    text(dd->challengeWon->transform, "Text", 0, TITLE_SIZE, TEXT, 160)->text = Texts::ChallengeWon();
    // Comes last, when the groups, slots and day lists are complete, so the DropDown does not wake
    // with half of them missing.
    panel->gameObject()->SetActive(true);
    return dd;
}

}  // namespace MenuBuilder
