#pragma once
// The ids of the friend challenges this player has beaten, in the order they were beaten, kept encrypted
// in the record file "file1" as "[id,id,...]", so that a link already beaten is not replayed again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ChallengeManager {
  public:
    // Creates the list and loads it.
    ChallengeManager();

    // Replaces the list with the stored one. A missing file gives an empty list; a file that does not
    // decrypt or parse gives an empty list with an error line and is moved aside ("file1.damaged-<time>"),
    // so nothing overwrites it; the next real addition writes a new file1.
    void LoadMasteredChallenges();
    void SaveMasterChallenges() const;
    // Appends the id (again, if it is there already) and saves at once.
    void AddMasteredChallenge(const std::string& id);
    // Exact, case-sensitive comparison.
    bool IsChallengeAlreadyMastered(const std::string& id) const;
    void PrintSavedChallenges() const;

    const std::vector<std::string>& masteredChallenges() const { return mastered; }
    // The stored form of the list.
    std::string ToText() const;
    // The ids of a stored list's decrypted text; none (with why in *error) when it is not a list.
    static std::optional<std::vector<std::string>> ReadText(std::string_view text, std::string* error);

  private:
    std::vector<std::string> mastered;
};
