#pragma once
// The progress messages of a run that slide down from the top edge, stay three seconds and slide back: a
// daily letter (the word with its collected letters), the daily challenge completed (with the streak day),
// a mission or a mission set completed, a friend's score beaten. Messages that arrive together queue and
// show one at a time, in order; one cycle lasts about four seconds.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "ui/ProgressItem.h"
#include "ui/ProgressQueue.h"

class CharsConroller;
class DailyChallengeDialogCharFoundController;
class GameObject;
class TextLabel;
class Transform;

class DropDown : public Component {
  public:
    static SingleInstance<DropDown> dd;

    static constexpr float TIME_IN_BETWEEN = 0.5f;
    static constexpr float SLIDE_SECONDS = 0.25f;
    static constexpr float STAY_SECONDS = 3.0f;

    ProgressState state = ProgressState::Waiting;
    CharsConroller* cc = nullptr;
    // The letter tiles of the word on display; empty when no word is shown.
    std::vector<DailyChallengeDialogCharFoundController*> chars;
    // The spare letter tiles the row is built from (six, the longest word).
    std::vector<DailyChallengeDialogCharFoundController*> letterSlots;
    GameObject* lettersRow = nullptr;
    GameObject* challengeWon = nullptr;
    GameObject* completed = nullptr;
    GameObject* missionCompleted = nullptr;
    GameObject* missionSetCompleted = nullptr;
    std::vector<GameObject*> daysCompleted;  // index 0: day 1
    TextLabel* dcCompletedText = nullptr;
    std::vector<TextLabel*> dcDayNumTexts;  // the rewards of days 1 to 5
    TextLabel* missionCompletedText = nullptr;
    TextLabel* missionSetCompletedText = nullptr;
    TextLabel* missionSetGemCountText = nullptr;
    float dx = 132;     // spacing of the letters, canvas units
    float slide = 330;  // how far the panel comes down
    // Waiting messages, first first. Its slots keep their room, so a message in the middle of a run takes
    // no new memory.
    ProgressQueue queue;

    void ShowDCProgress();
    void ShowChallengeWon();
    void MissionCompleted(int num);
    void MissionSetCompleted();

    // The item on display, or null (for the report).
    const ProgressItem* Showing() const { return isShowing_ ? &showing_ : nullptr; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ShowLetterCollected();
    void ShowDailyChallengeCompleted();
    void ShowMissionCompleted(const ProgressItem& item);
    void ShowMissionSetCompleted(const ProgressItem& item);
    void ShowChallengeWonMessage();
    void ClearOldProgressItem();
    void ResetState();
    Routine Move();
    Routine MoveObject(Transform& transform, Vector3 start, Vector3 end, float time);

    // The item on display while isShowing_; its texts' room is swapped with the queue's slots.
    ProgressItem showing_{ProgressItemType::DC_LETTER_COLLECTED, "", ""};
    bool isShowing_ = false;
    std::string text_;  // where a mission message is built before it joins the queue
};
