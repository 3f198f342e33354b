#pragma once
// The parts of the daily challenge dialog: the word in its 3- to 6-letter layout with the collected letters
// marked, the reward picture of the next completion, the five-day streak row and the countdown to local
// midnight. Each part reads the daily challenge state when the dialog opens; the countdown every frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

class CharsConroller;
class GameObject;
class Image;
class Sprite;
class TextLabel;

// One letter slot: the same letter in the collected and in the missing look.
class DailyChallengeDialogCharFoundController : public Component {
  public:
    GameObject* charFGFound = nullptr;
    GameObject* charFGNotFound = nullptr;
    TextLabel* foundLabel = nullptr;
    TextLabel* notFoundLabel = nullptr;

    void SetFound(bool found);
    void SetChar(char c);
    bool IsFound() const;
};

class DailyChallengeDialogWordController : public Component {
  public:
    std::vector<DailyChallengeDialogCharFoundController*> all;
    std::vector<DailyChallengeDialogCharFoundController*> three, four, five, six;

    // Today's word in the layout of its length, the letters before the next one to collect marked; a length
    // without a layout shows no letters and logs an error.
    void InitWord();
    void DisableAll();
    void EnableOne(const std::vector<DailyChallengeDialogCharFoundController*>& slots);
};

class DailyChallengeCurrentImageController : public Component {
  public:
    GameObject* day1 = nullptr;
    GameObject* day2 = nullptr;
    GameObject* day3 = nullptr;
    GameObject* day4 = nullptr;
    GameObject* day5 = nullptr;

    void UpdateChallengeImage();
};

class DCTodayController : public Component {
  public:
    Image* img = nullptr;
    std::shared_ptr<Sprite> notToday;
    std::shared_ptr<Sprite> today;
    int day = 1;
    TextLabel* dayText = nullptr;
    GameObject* check = nullptr;

    void SetToday(bool isToday, bool isDone);
    bool IsToday() const { return isToday_; }

  private:
    bool isToday_ = false;
};

class DCCurrentController : public Component {
  public:
    DCTodayController* day1 = nullptr;
    DCTodayController* day2 = nullptr;
    DCTodayController* day3 = nullptr;
    DCTodayController* day4 = nullptr;
    DCTodayController* day5 = nullptr;
    GameObject* challengeInProgress = nullptr;
    GameObject* challengeCompleted = nullptr;

    void UpdateTodayChallenge();
};

// The countdown to the start of tomorrow (local time), HH:MM:SS, refreshed every frame.
class TimeLeft : public Component {
  public:
    TextLabel* label = nullptr;
    static std::string Format();

  protected:
    void Update() override;
};

// The daily challenge state of the run controller, or none.
CharsConroller* DailyState();
