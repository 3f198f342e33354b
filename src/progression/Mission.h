#pragma once
// One mission: an amount of one tracked kind, counted within one run or since the mission set began.
// Progress follows the tracking engine's counters; a mission stays complete once it is.
#include <string>
#include <string_view>

#include "progression/TItems.h"

class JsonValue;

class Mission {
  public:
    static constexpr const char* TYPE = "T";
    static constexpr const char* IS_IN_ONE_RUN = "IOR";
    static constexpr const char* AMMOUNT = "A";
    static constexpr const char* IS_COMPLETE = "IC";
    static constexpr const char* PROGRESS = "P";

    Mission(TItems type, bool isInOneRun, int ammount);
    // From a stored mission record; see FromJson.
    explicit Mission(const JsonValue& node);

    TItems Type;
    bool IsInOneRun;
    int Ammount;
    int Progress = 0;  // 0..Ammount
    bool IsComplete = false;

    // Refreshes Progress from the run counter (one run) or the period counter; true exactly when this call
    // completed the mission.
    bool Update();
    void Complete();
    // An incomplete one-run mission starts again at 0.
    void GameOver();

    // The mission text and, while incomplete, ". " and what is left to do. Throws
    // NotSupportedTypeException for a kind without a text.
    std::string GetI18NText() const;
    std::string GetMissionText() const;
    // The "left" text with what is left to do.
    std::string GetMissionProgressText() const;
    // The same texts appended to out: a message shown inside a run is built into a text whose room is kept.
    void AppendI18NText(std::string& out) const;
    void AppendMissionText(std::string& out) const;
    void AppendMissionProgressText(std::string& out) const;

    // The builders of the mission texts, one per text rule, each appending to out.
    void GenerateMissionText(std::string& out, const std::string& action,
                             const std::string& actionInOneRun) const;
    void GenerateScoreText(std::string& out) const;
    void GenerateHighscoreText(std::string& out) const;
    void GenerateContinueGameText(std::string& out) const;
    void GetDailyChallengeInARowText(std::string& out) const;
    void GenerateDontDieText(std::string& out, const std::string& text) const;

    // {"T":"COINS","IOR":"false","A":"30","IC":"false","P":"12"}; P is always 0 for a one-run mission.
    std::string ToJson() const;
    // The kind by its name ignoring case (an ArgumentError for an unknown name); a one-run mission that is
    // not complete restarts from 0, a complete one holds its full amount.
    void FromJson(const JsonValue& node);

  private:
    std::string_view Noun() const;
};
