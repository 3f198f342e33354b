#pragma once
// The player's display name: generated from the "names" resource on first start, changed in the nickname
// panel, kept in the settings store under "NN" (plain) and handed to the invite-link service.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Nickname {
  public:
    static constexpr const char* NICKNAME_KEY = "NN";
    static constexpr const char* NAMES_FILE = "names";
    static constexpr std::size_t MAX_LENGTH = 12;  // digits are appended only while shorter than this
    // What a player may type: longer names are cut in the panel.
    static constexpr std::size_t MAX_TYPED_LENGTH = 20;

    // random(n): a uniform integer in 0 .. n - 1; by default from the cryptographic source, so that a
    // fresh profile does not shift the game's seeded random sequence.
    using RandomBelow = std::function<int(int n)>;
    explicit Nickname(RandomBelow random = {});

    const std::string& name() const { return name_; }
    // Set, store under "NN", flush the settings store, publish to the invite-link service.
    void SetNickname(const std::string& newName);
    // Set and store without flushing or publishing (every keystroke of the panel).
    void SetNicknameNoSave(const std::string& newName);
    std::string GenerateRandomPlayerName();

    // base + "_" + up to two random digits, stopping before a digit once the name is MAX_LENGTH
    // characters or longer.
    static std::string MakeName(std::string_view base, const RandomBelow& random);
    // White space removed at both ends.
    static std::string Trim(std::string_view text);

  private:
    void LoadNickname();
    void LoadNames();

    RandomBelow random;
    std::string name_;
    std::optional<std::vector<std::string>> names;
};
