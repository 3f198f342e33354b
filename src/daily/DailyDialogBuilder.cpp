/*
 * Creates the whole dialog once as a tree of objects under the canvas and hands the view
 * components pointers to the pieces they switch later. Build asks MakeDialog for the window, then
 * adds the word, the streak, the two status groups and the reward pictures to it. The controller
 * receives the word, streak and reward components through dcdwc, dccc and dccic. State that
 * changes from day to day is not read here: each piece gets a neutral start look, with letters,
 * ticks and the completed group hidden.
 */
#include "daily/DailyDialogBuilder.h"

#include <string>

#include "daily/CharsConroller.h"
#include "daily/DailyChallengeDialogController.h"
#include "daily/DailyChallengeViews.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "engine/UiElement.h"
#include "texts/Texts.h"
#include "ui/DialogLook.h"
#include "ui/MenuIcons.h"
#include "ui/RoundedPanel.h"
#include "ui/UiIcons.h"
#include "ui/VerticalStack.h"

using namespace DialogLook;

namespace {

// The widest layout, six slots, takes 6 * 120 + 5 * 18 = 810 units.
constexpr float SLOT = 120;
constexpr float SLOT_GAP = 18;
const Color FOUND = Color::FromBytes(0xFF, 0x9A, 0x1F);
const Color MISSING = Color::FromBytes(0x2A, 0x31, 0x55);

// A std::exception thrown by the text lookup ends here, so one failing caption does not stop the
// dialog from being built. The fallback must not be null, since it becomes a std::string.
std::string TextOr(Texts::Property property, const char* fallback) {
    try {
        return property();
    } catch (const std::exception&) {
        return fallback;
    }
}

// Returns the face and hands the label back through the out parameter. The label is a child of the
// face, so the letter goes with the face when that is switched.
GameObject* Tile(Scene& scene, Transform& parent, const char* name, Color fill, Color ink,
                 TextLabel** label) {
    auto* face = Element<Image>(scene, parent, name, {0.5f, 0.5f}, {0, 0}, {SLOT, SLOT});
    auto* look = face->gameObject()->AddComponent<RoundedPanel>();
    look->cornerRadius = 24;
    look->fill = fill;
    *label = Element<TextLabel>(scene, face->transform(), "Letter", {0.5f, 0.5f}, {0, 0}, {SLOT, SLOT});
    (*label)->fontSize = 72;
    (*label)->bold = true;
    (*label)->color = ink;
    return face->gameObject();
}

// One word layout of `n` slots, centred in the word row.
std::vector<DailyChallengeDialogCharFoundController*> Layout(Scene& scene, Transform& row, int n,
                                                             DailyChallengeDialogWordController& word) {
    std::vector<DailyChallengeDialogCharFoundController*> slots;
    // Gaps lie only between slots, hence n - 1. For n = 3 the width is 396, and the slot centres
    // fall at -198 + 60 = -138, then 0 and 138.
    const float width = n * SLOT + (n - 1) * SLOT_GAP;
    for (int i = 0; i < n; ++i) {
        GameObject* slot = scene.CreateObject("Slot" + std::to_string(n) + "_" + std::to_string(i), &row);
        slot->transform.localPosition = {-width / 2 + SLOT / 2 + i * (SLOT + SLOT_GAP), 0, 0};
        auto* c = slot->AddComponent<DailyChallengeDialogCharFoundController>();
        c->charFGFound = Tile(scene, slot->transform, "charFGFound", FOUND, TEXT, &c->foundLabel);
        c->charFGNotFound =
            Tile(scene, slot->transform, "charFGNotFound", MISSING, SECONDARY, &c->notFoundLabel);
        // Each slot starts as missing and inactive, so none of the four layouts shows until one is
        // chosen.
        c->SetFound(false);
        slot->SetActive(false);
        slots.push_back(c);
        // Each slot is listed twice: in the list of its own length and in the list of all slots,
        // which holds 3 + 4 + 5 + 6 = 18 after the four calls in Build.
        word.all.push_back(c);
    }
    return slots;
}

// The radius of 64 is half the side of 128, which turns the rounded square into a circle.
std::shared_ptr<Sprite> Disc(Color fill) { return UiIcons::RoundedRect({128, 128}, 64, fill); }

// The row gets a stack of its own, so a set of text lines can be shown or hidden through one
// object.
GameObject* Stacked(Scene& scene, Transform& window, const std::string& name) {
    GameObject* group = Row(scene, window, name, 0);
    auto* stack = group->AddComponent<VerticalStack>();
    stack->padding = 0;
    stack->spacing = 8;
    return group;
}

}  // namespace

namespace DailyDialogBuilder {

DailyChallengeDialogController* Build(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* d = MakeDialog<DailyChallengeDialogController>(scene, canvas, "dailyChallengeDialog",
                                                         &Texts::DailyChallenge, true, &frame);
    // The window and the title exist only once MakeDialog has filled the frame.
    Transform& w = *frame.window;
    frame.title->fontSize = 68;  // one line in both languages beside the cross
    Text(scene, w, "nextChallengeCollectLetters", &Texts::CollectLetters, SMALL_SIZE, SECONDARY, 110);

    GameObject* wordRow = Row(scene, w, "Word", SLOT + 12);
    auto* word = wordRow->AddComponent<DailyChallengeDialogWordController>();
    // The four layouts share one row and are centred on the same point, so no more than one may be
    // active at a time.
    word->three = Layout(scene, wordRow->transform, 3, *word);
    word->four = Layout(scene, wordRow->transform, 4, *word);
    word->five = Layout(scene, wordRow->transform, 5, *word);
    word->six = Layout(scene, wordRow->transform, 6, *word);
    d->dcdwc = word;

    // The streak: five markers, today's in the primary colour, ticks on completed days.
    constexpr float MARKER = 150;
    GameObject* streak = Row(scene, w, "Streak", MARKER + 70);
    auto* row = streak->AddComponent<DCCurrentController>();
    // Addresses of the five fields, so that the loop can fill them by index. Their order must
    // match the day number i + 1.
    DCTodayController** markers[] = {&row->day1, &row->day2, &row->day3, &row->day4, &row->day5};
    for (int i = 0; i < 5; ++i) {
        // Counting from the middle marker centres the row: with a step of 168 the positions are
        // -336, -168, 0, 168 and 336.
        const float x = (i - 2) * (MARKER + 18);
        auto* disc = Element<Image>(scene, streak->transform, "day" + std::to_string(i + 1), {0.5f, 1},
                                    {x, 0}, {MARKER - 30, MARKER - 30});
        auto* marker = disc->gameObject()->AddComponent<DCTodayController>();
        marker->day = i + 1;
        marker->img = disc;
        marker->notToday = Disc(MISSING);
        marker->today = Disc(PRIMARY);
        // The plain disc stands until the marker is told which look applies; both sprites are
        // ready by then.
        disc->sprite = marker->notToday;
        auto* number = Element<TextLabel>(scene, disc->transform(), "Number", {0.5f, 0.5f}, {0, 0},
                                          {MARKER - 30, MARKER - 30});
        number->text = std::to_string(i + 1);
        number->fontSize = 56;
        number->bold = true;
        number->color = TEXT;
        // The caption hangs on the streak row, not on the disc. Its 166 units stay just below the
        // marker step of 168, so neighbouring boxes do not overlap.
        marker->dayText = Element<TextLabel>(scene, streak->transform, "dayText" + std::to_string(i + 1),
                                             {0.5f, 0}, {x, 0}, {MARKER + 16, 64});
        marker->dayText->fontSize = 34;
        marker->dayText->color = SECONDARY;
        marker->dayText->wrap = false;
        // Anchored to a corner of the disc and shifted 16 units outwards. It takes no pointer
        // input.
        auto* tick = Element<Image>(scene, disc->transform(), "check", {1, 0}, {16, -16}, {64, 64});
        tick->sprite = MenuIcons::Tick();
        tick->raycastTarget = false;
        marker->check = tick->gameObject();
        tick->gameObject()->SetActive(false);
        *markers[i] = marker;
    }

    // Today's state with the countdown to the next word.
    GameObject* inProgress = Stacked(scene, w, "challengeInProgress");
    // No text property is passed because the caption is put together below, with a colon after the
    // looked-up words.
    auto* timeLeftCaption =
        Text(scene, inProgress->transform, "nextChallengeTimeLeft", nullptr, SMALL_SIZE, SECONDARY, 60);
    timeLeftCaption->text = TextOr(&Texts::TimeLeft, "Time left") + ":";
    GameObject* completed = Stacked(scene, w, "challengeCompleted");
    Text(scene, completed->transform, "DCComplete", &Texts::DCComplete, BODY_SIZE, TEXT, 80)->bold = true;
    Text(scene, completed->transform, "nextChallengeIn", &Texts::NextChallengeIn, SMALL_SIZE, SECONDARY, 60);
    // Each group has its own countdown, so the time is there whichever of the two is active.
    for (GameObject* group : {inProgress, completed}) {
        auto* countdown = Text(scene, group->transform, "TimeLeft", nullptr, 72, TEXT, 96);
        countdown->bold = true;
        countdown->gameObject()->AddComponent<TimeLeft>()->label = countdown;
        // Filled in at once, so the label is not blank before its first Update.
        countdown->text = TimeLeft::Format();
    }
    d->dccc = row;
    row->challengeInProgress = inProgress;
    row->challengeCompleted = completed;
    // The two groups are alternatives; the dialog starts with the one for a challenge in progress.
    completed->SetActive(false);

    // The reward of the next completion: one picture per streak day.
    auto* comeBack = Text(scene, w, "nextChallengeComeBack", nullptr, SMALL_SIZE, SECONDARY, 60);
    comeBack->text = TextOr(&Texts::ComeBackAndWin, "Win") + ":";
    GameObject* pictures = Row(scene, w, "Reward", 130);
    auto* image = pictures->AddComponent<DailyChallengeCurrentImageController>();
    d->dccic = image;
    GameObject** days[] = {&image->day1, &image->day2, &image->day3, &image->day4, &image->day5};
    for (int i = 0; i < 5; ++i) {
        const CharsConroller::Reward reward = CharsConroller::RewardFor(i + 1);
        // Gems take precedence: a reward with gems shows only their number, even if it has coins
        // too.
        const bool gems = reward.gems > 0;
        Amount a = AmountTag(scene, pictures->transform, "reward" + std::to_string(i + 1),
                             gems ? UiIcons::Gem() : UiIcons::Coin(), 80, 420, 130);
        a.number->text = std::to_string(gems ? reward.gems : reward.coins);
        // Only the picture for day 1 starts active, until the reward component picks the current
        // one.
        a.root->SetActive(i == 0);
        *days[i] = a.root;
    }
    return d;
}

}  // namespace DailyDialogBuilder
