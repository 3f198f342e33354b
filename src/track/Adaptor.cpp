/*
 * Answers an adaptor's name and its two connections from one constant table, and turns a name back
 * into an adaptor by searching the same rows. The enum value is the row index in both directions.
 */
#include "track/Adaptor.h"

#include <array>

namespace {
using P = PathConnection;

struct Entry {
    const char* name;
    AdaptorEnds ends;
};

// Rows must stand in the order of the enum values: THICK_TO_CENTER is 13 and so sits in the
// fourteenth row. A missing row would leave a null name at the end, which ParseAdaptor must not
// compare.
constexpr std::array<Entry, ADAPTOR_COUNT> TABLE = {{
    {"THIN_TO_RIGHT", {P::THIN, P::RIGHT}},
    {"THIN_TO_THIN_RIGHT", {P::THIN, P::THIN_RIGHT}},
    {"CENTER_TO_THIN_RIGHT", {P::CENTER, P::THIN_RIGHT}},
    {"CENTER_TO_RIGHT", {P::CENTER, P::RIGHT}},
    {"THIN_TO_THICK", {P::THIN, P::THICK}},
    {"THIN_TO_CENTER", {P::THIN, P::CENTER}},
    {"CENTER_TO_THICK", {P::CENTER, P::THICK}},
    {"THIN_TO_LEFT", {P::THIN, P::LEFT}},
    {"THIN_TO_THIN_LEFT", {P::THIN, P::THIN_LEFT}},
    {"CENTER_TO_THIN_LEFT", {P::CENTER, P::THIN_LEFT}},
    {"CENTER_TO_LEFT", {P::CENTER, P::LEFT}},
    {"THICK_TO_THIN", {P::THICK, P::THIN}},
    {"CENTER_TO_THIN", {P::CENTER, P::THIN}},
    {"THICK_TO_CENTER", {P::THICK, P::CENTER}},
    {"LEFT_TO_THIN", {P::LEFT, P::THIN}},
    {"THIN_LEFT_TO_THIN", {P::THIN_LEFT, P::THIN}},
    {"THIN_LEFT_TO_CENTER", {P::THIN_LEFT, P::CENTER}},
    {"LEFT_TO_CENTER", {P::LEFT, P::CENTER}},
    {"RIGHT_TO_THIN", {P::RIGHT, P::THIN}},
    {"THIN_RIGHT_TO_THIN", {P::THIN_RIGHT, P::THIN}},
    {"THIN_RIGHT_TO_CENTER", {P::THIN_RIGHT, P::CENTER}},
    {"RIGHT_TO_CENTER", {P::RIGHT, P::CENTER}},
    {"RIGHT_TO_THIN_RIGHT", {P::RIGHT, P::THIN_RIGHT}},
    {"THIN_RIGHT_TO_RIGHT", {P::THIN_RIGHT, P::RIGHT}},
    {"LEFT_TO_THIN_LEFT", {P::LEFT, P::THIN_LEFT}},
    {"THIN_LEFT_TO_LEFT", {P::THIN_LEFT, P::LEFT}},
}};
}  // namespace

// The modulo keeps a value outside the enum within the table: 27 reads row 1, THIN_TO_THIN_RIGHT.
const char* AdaptorName(Adaptor adaptor) { return TABLE[static_cast<size_t>(adaptor) % TABLE.size()].name; }

// The match is exact, case included; an unknown name gives nullopt.
std::optional<Adaptor> ParseAdaptor(std::string_view name) {
    for (size_t i = 0; i < TABLE.size(); ++i)
        if (name == TABLE[i].name) return static_cast<Adaptor>(i);
    return std::nullopt;
}

AdaptorEnds EndsOf(Adaptor adaptor) { return TABLE[static_cast<size_t>(adaptor) % TABLE.size()].ends; }
