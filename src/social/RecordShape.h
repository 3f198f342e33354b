#pragma once
// A linear pre-check of a received record text's structure, run before the JSON reader builds its tree.
// The reader takes time quadratic in the members of one object and memory in proportion to the number of
// values, so a text within the length bound could still stall or bloat it; this rejects such texts first.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct RecordShapeLimits {
    std::size_t maxMembersPerObject;
    std::size_t maxValues;  // values of every kind, containers included
};

class RecordShape {
  public:
    // Why the text exceeds the limits, or none. Strings are skipped with their escapes; a malformed text
    // that stays within the limits passes, for the reader to reject. Nesting deeper than the reader's
    // JSON_MAX_DEPTH is reported here too.
    static std::optional<std::string> Exceeds(std::string_view text, const RecordShapeLimits& limits);
};
