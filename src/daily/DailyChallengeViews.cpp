/*
 * Shows the daily challenge held by the run controller: letter slots, a streak picture, five day
 * markers and a clock counting down to midnight. The refresh methods fetch the state through
 * DailyState() and push it into scene objects. Without a controller the word is empty and the
 * streak counts as 0. Word, picture and markers change only when their methods are called, while
 * the clock rewrites itself on every Update().
 */
#include "daily/DailyChallengeViews.h"

#include <cstdio>

#include "core/Controller.h"
#include "daily/CharsConroller.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "texts/Texts.h"

CharsConroller* DailyState() { return Controller::c ? Controller::c->GetCharsController() : nullptr; }

void DailyChallengeDialogCharFoundController::SetFound(bool found) {
    if (charFGFound) charFGFound->SetActive(found);
    if (charFGNotFound) charFGNotFound->SetActive(!found);
}

bool DailyChallengeDialogCharFoundController::IsFound() const {
    return charFGFound && charFGFound->activeSelf();
}

void DailyChallengeDialogCharFoundController::SetChar(char c) {
    const std::string text(1, c);
    if (foundLabel) foundLabel->text = text;
    if (notFoundLabel) notFoundLabel->text = text;
}

void DailyChallengeDialogWordController::DisableAll() {
    for (auto* slot : all)
        if (slot) slot->gameObject()->SetActive(false);
}

void DailyChallengeDialogWordController::EnableOne(
    const std::vector<DailyChallengeDialogCharFoundController*>& slots) {
    for (auto* slot : slots)
        if (slot) slot->gameObject()->SetActive(true);
}

void DailyChallengeDialogWordController::InitWord() {
    CharsConroller* cc = DailyState();
    const std::string word = cc ? cc->NextWord() : std::string();
    // Every slot goes dark first, so a longer word shown before leaves none lit and an unsupported
    // length leaves the row empty.
    DisableAll();
    const std::vector<DailyChallengeDialogCharFoundController*>* layout = nullptr;
    switch (word.size()) {
        case 3:
            layout = &three;
            break;
        case 4:
            layout = &four;
            break;
        case 5:
            layout = &five;
            break;
        case 6:
            layout = &six;
            break;
        default:
            break;
    }
    // Keeps the loop below inside the layout, whose list may hold fewer slots than the word has
    // letters. An empty word also ends here.
    if (!layout || layout->size() < word.size()) {
        Debug::LogError("WORD LENGTH OF " + std::to_string(word.size()) +
                        " NOT SUPPORTED FOR DAILY CHALLENGE!!!");
        return;
    }
    EnableOne(*layout);
    const int nextChar = cc ? cc->nextChar : 0;
    // Slots below nextChar count as found: with a 5-letter word and nextChar 2, slots 0 and 1 are
    // found and 2 to 4 are not.
    for (std::size_t i = 0; i < word.size(); ++i) {
        (*layout)[i]->SetFound(static_cast<int>(i) < nextChar);
        (*layout)[i]->SetChar(word[i]);
    }
}

void DailyChallengeCurrentImageController::UpdateChallengeImage() {
    const CharsConroller* cc = DailyState();
    const int d = cc ? cc->challengeDay : 0;
    GameObject* pictures[] = {day1, day2, day3, day4, day5};
    // The streak serves as a zero-based index, so the picture is that of the following day: 0
    // shows day1, 3 shows day4, and both 4 and 5 show day5.
    const int shown = d <= 0 ? 0 : (d >= 4 ? 4 : d);
    for (int i = 0; i < 5; ++i)
        if (pictures[i]) pictures[i]->SetActive(i == shown);
}

void DCTodayController::SetToday(bool isToday, bool isDone) {
    isToday_ = isToday;
    if (img) img->sprite = isToday ? today : notToday;
    if (dayText) {
        // The fifth marker also stands for later days, as the streak stops at 5, hence its plus
        // sign.
        if (day <= 4)
            dayText->text = isToday ? Texts::Today() : Texts::Day() + " " + std::to_string(day);
        else
            dayText->text = isToday ? Texts::Today() + "!" : Texts::Day() + " " + std::to_string(day) + "+";
    }
    if (check) check->SetActive(isDone);
}

void DCCurrentController::UpdateTodayChallenge() {
    const CharsConroller* cc = DailyState();
    const int d = cc ? cc->challengeDay : 0;
    const bool done = cc && cc->IsDailyChallengeCompletedForToday();
    DCTodayController* markers[] = {day1, day2, day3, day4, day5};
    for (int i = 0; i < 5; ++i) {
        DCTodayController* marker = markers[i];
        if (!marker) continue;
        const int n = i + 1;  // the marker's day
        bool isToday = false, isDone = false;
        if (n <= 4) {
            // While the word is open, today is the marker after the streak; once done, it is the
            // one the streak has reached. With d at 2 marker 3 is today, and completing the word
            // makes d 3, so marker 3 stays today and gains its check.
            isToday = done ? d == n : d == n - 1;
            isDone = d >= n;
        } else {
            // A streak of 5 may date from yesterday, so d alone cannot check this marker: it is
            // today from d 4 on, but checked only once today's word is done.
            isToday = done ? d >= 5 : d >= 4;
            isDone = done && d >= 5;
        }
        marker->SetToday(isToday, isDone);
    }
    if (challengeInProgress) challengeInProgress->SetActive(!done);
    if (challengeCompleted) challengeCompleted->SetActive(done);
}

// Rounds down to whole seconds: at 22:58:30 there are 3690 left, shown as 01:01:30.
std::string TimeLeft::Format() {
    const DateTime now = DateTime::Now();
    const DateTime tomorrow = now.Date().AddDays(1);
    std::int64_t seconds = DateTime::TicksBetween(now, tomorrow) / DateTime::TICKS_PER_SECOND;
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void TimeLeft::Update() {
    if (label) label->text = Format();
}
