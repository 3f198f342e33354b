/*
 * Shows queued progress messages one at a time on a panel that slides in and out. The public calls
 * only add to the queue; Update takes the next message when the state is Waiting, fills the
 * matching part of the panel and starts Move. That coroutine holds the state at InProgress until
 * the panel is back and the pause is over, then ResetState clears the panel and lets Update
 * continue. Mission texts are fixed when queued, while the daily word and day are read when their
 * message is displayed.
 */
#include "ui/DropDown.h"

#include <algorithm>
#include <string>

#include "audio/AudioController.h"
#include "core/Controller.h"
#include "daily/CharsConroller.h"
#include "daily/DailyChallengeViews.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "progression/MissionController.h"
#include "progression/TextFormat.h"
#include "texts/Texts.h"

// Set in Awake and cleared in OnDestroy, so it follows the life of the component.
SingleInstance<DropDown> DropDown::dd{"progress drop-down"};

// A value outside the enum gives an empty string. A new kind of message needs a case here and
// another in Update.
const char* ProgressItemTypeName(ProgressItemType type) {
    switch (type) {
        case ProgressItemType::DC_LETTER_COLLECTED:
            return "DC_LETTER_COLLECTED";
        case ProgressItemType::DC_COMPLETED:
            return "DC_COMPLETED";
        case ProgressItemType::MISSION_COMPLETED:
            return "MISSION_COMPLETED";
        case ProgressItemType::MISSION_SET_COMPLETED:
            return "MISSION_SET_COMPLETED";
        case ProgressItemType::CHALLENGE_WON:
            return "CHALLENGE_WON";
    }
    return "";
}

// The texts of the mission messages are about 100 bytes in either language.
constexpr std::size_t MESSAGE_TEXT_BYTES = 256;

void DropDown::Awake() {
    dd.Set(this);
    // Both buffers get their room up front, so building and showing a mission message of usual
    // length needs no allocation during a run.
    showing_.Data.reserve(MESSAGE_TEXT_BYTES);
    text_.reserve(MESSAGE_TEXT_BYTES);
}

void DropDown::OnDestroy() { dd.Clear(this); }

void DropDown::Start() {
    // May stay null when there is no Controller yet; ShowDCProgress and ShowLetterCollected then
    // look it up again.
    cc = Controller::c ? Controller::c->GetCharsController() : nullptr;
    if (dcCompletedText) dcCompletedText->text = Texts::DCComplete();
    for (std::size_t i = 0; i < dcDayNumTexts.size(); ++i) {
        // Rewards are asked for by day, counted from 1, so index 0 shows day 1. A day that gives
        // gems shows the gems, any other day its coins.
        const CharsConroller::Reward reward = CharsConroller::RewardFor(static_cast<int>(i) + 1);
        if (dcDayNumTexts[i])
            dcDayNumTexts[i]->text = std::to_string(reward.gems > 0 ? reward.gems : reward.coins);
    }
    // The labels the mission messages go into keep room for them.
    for (TextLabel* label : {missionCompletedText, missionSetCompletedText})
        if (label) label->text.reserve(MESSAGE_TEXT_BYTES);
    // Starts with every part hidden, whatever the scene had switched on.
    ClearOldProgressItem();
}

// The letter goes in before the completion, so the player sees the finished word first. Neither
// message carries data: when two letters are queued close together, both displays show the count
// reached by the time they appear.
void DropDown::ShowDCProgress() {
    queue.Push(ProgressItemType::DC_LETTER_COLLECTED);
    CharsConroller* daily = cc ? cc : (Controller::c ? Controller::c->GetCharsController() : nullptr);
    if (daily && daily->IsDailyChallengeCompletedForToday()) queue.Push(ProgressItemType::DC_COMPLETED);
}

void DropDown::ShowChallengeWon() { queue.Push(ProgressItemType::CHALLENGE_WON); }

// The text is built whole before the message joins the queue, so a mission without a text (which throws)
// queues nothing.
void DropDown::MissionCompleted(int num) {
    // num counts from 0 while the text counts from 1, so num 0 reads as mission 1.
    text_.clear();
    FormatTextAppend(text_, Texts::MissionXCompleted(), {NumberArg(num + 1)});
    const MissionController* missions = Controller::c ? Controller::c->missionController.get() : nullptr;
    // The description is added only for an index inside the current set. Otherwise the message
    // consists of the heading alone.
    if (missions && num >= 0 && num < MissionController::MISSIONS_PER_SET) {
        text_ += ' ';
        missions->GetCurrentMission(num).AppendI18NText(text_);
    }
    // The text is copied, not moved, so text_ and the queue slot each keep their own buffer for
    // the next message.
    queue.Push(ProgressItemType::MISSION_COMPLETED).Data.assign(text_);
}

// Appends straight into the new slot, which relies on Push returning one with empty Data. The set
// number is taken now, not at display time, and is 0 without a mission controller.
void DropDown::MissionSetCompleted() {
    const MissionController* missions = Controller::c ? Controller::c->missionController.get() : nullptr;
    const int set = missions ? missions->GetCurrentMissionSet() : 0;
    FormatTextAppend(queue.Push(ProgressItemType::MISSION_SET_COMPLETED).Data, Texts::MissionSetXCompleted(),
                     {NumberArg(set)});
}

void DropDown::Update() {
    // The Waiting check keeps a second Move from starting while the panel is out, which would make
    // two coroutines fight over its position.
    if (state != ProgressState::Waiting || queue.empty()) return;
    state = ProgressState::InProgress;
    queue.PopInto(showing_);
    isShowing_ = true;
    // The reference stays valid for the whole display, since showing_ is not refilled before
    // ResetState has run.
    const ProgressItem& item = showing_;
    switch (item.Type) {
        case ProgressItemType::DC_LETTER_COLLECTED:
            ShowLetterCollected();
            break;
        case ProgressItemType::DC_COMPLETED:
            ShowDailyChallengeCompleted();
            break;
        case ProgressItemType::MISSION_COMPLETED:
            ShowMissionCompleted(item);
            break;
        case ProgressItemType::MISSION_SET_COMPLETED:
            ShowMissionSetCompleted(item);
            break;
        case ProgressItemType::CHALLENGE_WON:
            ShowChallengeWonMessage();
            break;
    }
    // Started last, so the panel already has its contents when it begins to move.
    StartCoroutine(Move());
}

void DropDown::ShowLetterCollected() {
    CharsConroller* daily = cc ? cc : (Controller::c ? Controller::c->GetCharsController() : nullptr);
    const std::string word = daily ? daily->NextWord() : std::string();
    if (lettersRow) lettersRow->SetActive(true);
    // ClearOldProgressItem empties chars between messages, so the tiles are laid out anew from the
    // current word. A word longer than the supply of tiles is cut to fit.
    if (chars.empty()) {
        Debug::Log("next word: " + word);
        const std::size_t n = std::min(word.size(), letterSlots.size());
        for (std::size_t i = 0; i < n; ++i) {
            DailyChallengeDialogCharFoundController* slot = letterSlots[i];
            slot->gameObject()->SetActive(true);
            slot->SetChar(word[i]);
            // Centres the row on 0. With dx 132, four letters stand at -198, -66, 66 and 198, and
            // five run from -264 to 264.
            const float x = dx * 0.5f - dx * static_cast<float>(n) * 0.5f + static_cast<float>(i) * dx;
            slot->gameObject()->transform.localPosition = {x, 0, 0};
            chars.push_back(slot);
        }
    }
    // nextChar is the index of the first letter still to be found: at 2, tiles 0 and 1 are marked.
    // Without a daily controller nothing is.
    const int next = daily ? daily->nextChar : 0;
    for (std::size_t i = 0; i < chars.size(); ++i) chars[i]->SetFound(static_cast<int>(i) < next);
}

void DropDown::ShowDailyChallengeCompleted() {
    if (completed) completed->SetActive(true);
    // Day 3 lights index 2. Without cc the day is 0, which matches no index, so no day is lit.
    const int day = cc ? cc->challengeDay : 0;
    for (std::size_t i = 0; i < daysCompleted.size(); ++i)
        if (daysCompleted[i]) daysCompleted[i]->SetActive(static_cast<int>(i) == day - 1);
}

void DropDown::ShowMissionCompleted(const ProgressItem& item) {
    if (missionCompletedText) missionCompletedText->text = item.Data;
    if (missionCompleted) missionCompleted->SetActive(true);
    if (AudioController* audio = AudioController::ac) audio->PlayDCComplete();
}

void DropDown::ShowMissionSetCompleted(const ProgressItem& item) {
    if (missionSetGemCountText)
        missionSetGemCountText->text = std::to_string(MissionController::GEMS_ON_SET_COMPLETE);
    // The text is copied, so the message keeps its own until the next one replaces it.
    if (missionSetCompletedText) missionSetCompletedText->text = item.Data;
    if (missionSetCompleted) missionSetCompleted->SetActive(true);
    if (AudioController* audio = AudioController::ac) audio->PlayDCComplete();
}

void DropDown::ShowChallengeWonMessage() {
    if (challengeWon) challengeWon->SetActive(true);
}

// Panels may be null, but the entries of letterSlots may not. Clearing chars is what makes the
// next letter message rebuild its row.
void DropDown::ClearOldProgressItem() {
    for (DailyChallengeDialogCharFoundController* slot : letterSlots) slot->gameObject()->SetActive(false);
    chars.clear();
    for (GameObject* panel : {lettersRow, completed, challengeWon, missionCompleted, missionSetCompleted})
        if (panel) panel->SetActive(false);
}

// Runs without a suspension point, so Update can't see the state at Waiting while the old contents
// are still up.
void DropDown::ResetState() {
    state = ProgressState::Waiting;
    isShowing_ = false;
    ClearOldProgressItem();
}

Routine DropDown::Move() {
    Transform& panel = gameObject()->transform;
    // The resting place is read afresh each time, so the panel must be at rest here. The slide
    // back ends on pointA, which gives the next message the same start.
    const Vector3 pointA = panel.localPosition;
    const Vector3 pointB{pointA.x, pointA.y - slide, pointA.z};
    co_await MoveObject(panel, pointA, pointB, SLIDE_SECONDS);
    co_await WaitForSeconds(STAY_SECONDS);
    co_await MoveObject(panel, pointB, pointA, SLIDE_SECONDS);
    // The pause belongs to the cycle: 0.25 + 3 + 0.25 + 0.5 makes 4 seconds before the next
    // message can start.
    co_await WaitForSeconds(TIME_IN_BETWEEN);
    ResetState();
    co_await NextFrame();
}

// The transform is held by reference across frames and must outlive the slide, and time must be
// above 0. The vectors are copies.
Routine DropDown::MoveObject(Transform& transform, Vector3 start, Vector3 end, float time) {
    float t = 0;
    while (t < 1) {
        t += Time::deltaTime() / time;
        // A long frame can carry t past 1; the limit makes the panel stop at end instead of
        // overshooting. A frame of 0.5 seconds in a slide of 0.25 gives t = 2 and k = 1.
        const float k = std::min(t, 1.0f);
        transform.localPosition = start + (end - start) * k;
        co_await NextFrame();
    }
}
