/*
 * Checks the lenient JSON reader, the values it builds and the escaping of text for output.
 * Scalars keep the text they were written with and are converted only when asked, so reading and
 * conversion are tested apart. The tests cover what the reader accepts beyond standard JSON, how
 * objects treat order and repeated keys, and the message and position given for bad input. The
 * last two tests cover a round trip of arbitrary bytes and an object with very many keys.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace {

// Uses EXPECT because ASSERT returns without a value and so works only in void functions. After a
// failure the test goes on with the value of the failed parse, which is null.
JsonValue MustParse(std::string_view text) {
    JsonParseResult r = Json::Parse(text);
    EXPECT_TRUE(r.ok) << text << ": " << r.error;
    return r.value;
}

// Nested(2) gives "[[]]": the depth is the number of arrays open at the innermost point.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

TEST(JsonLenient, BareTokensReadAsText) {
    JsonValue v = MustParse("{A:B}");
    EXPECT_EQ(v["A"].Text(), "B");
    EXPECT_EQ(MustParse(R"({"CMS":abc})")["CMS"].Text(), "abc");
    EXPECT_EQ(MustParse(R"({"k":x-y_z.1})")["k"].Text(), "x-y_z.1");
}

TEST(JsonLenient, ScalarsKeepTheirTextAsWritten) {
    JsonValue v = MustParse(R"({"i":007,"f":230.50,"b":true,"s":"12","e":1e3})");
    // Converting to a number and back would lose the leading zeros here and the last zero of
    // "230.50".
    EXPECT_EQ(v["i"].Text(), "007");
    EXPECT_EQ(v["f"].Text(), "230.50");
    EXPECT_EQ(v["b"].Text(), "true");
    EXPECT_EQ(v["e"].Text(), "1e3");
    // Quotes do not matter to the conversion: the string "12" reads as a number too.
    EXPECT_EQ(v["s"].AsInt(), 12);
    EXPECT_TRUE(v["b"].IsScalar());
}

TEST(JsonLenient, EmptyTextMembersAreDroppedButEmptyArrayItemsStay) {
    JsonValue v = MustParse(R"({"UN":"","UID":"u1","X":""})");
    // A member with an empty text counts as absent, so Has is false and Size leaves it out. Array
    // items stay, since dropping one would shift the index of those after it.
    EXPECT_FALSE(v.Has("UN"));
    EXPECT_FALSE(v.Has("X"));
    EXPECT_EQ(v.Size(), 1u);
    EXPECT_TRUE(v["UN"].IsNull());
    EXPECT_EQ(MustParse(R"(["","a",""])").Size(), 3u);
    // An empty object or array is not an empty text.
    EXPECT_TRUE(MustParse(R"({"o":{},"a":[]})").Has("o"));
}

TEST(JsonLenient, TrailingCommasAreAccepted) {
    EXPECT_EQ(MustParse(R"({"a":1,})").Size(), 1u);
    EXPECT_EQ(MustParse("[1,2,]").Size(), 2u);
    // The last comma adds no item at either level: the inner array has one item, not a second
    // empty one.
    EXPECT_EQ(MustParse("[ 1 , [ 2 , ] , ]").Items()[1].Size(), 1u);
}

TEST(JsonStructure, ObjectsKeepMemberOrderAndNest) {
    JsonValue v = MustParse(
        R"({"z":1,"a":{"m":[{"T":"TILE_0","HC":true},{"T":"TILE_4","CI":1,"CT":"SHIELD"}]},"m":null})");
    ASSERT_EQ(v.Members().size(), 3u);
    EXPECT_EQ(v.Members()[0].key, "z");
    EXPECT_EQ(v.Members()[1].key, "a");
    EXPECT_EQ(v.Members()[2].key, "m");
    EXPECT_TRUE(v["m"].IsNull());
    // A member written as null is present, unlike one with an empty text; only Has or Find tells
    // it from a missing key.
    EXPECT_TRUE(v.Has("m"));
    const JsonValue& tiles = v["a"]["m"];
    ASSERT_TRUE(tiles.IsArray());
    ASSERT_EQ(tiles.Items().size(), 2u);
    EXPECT_EQ(tiles.Items()[1]["CT"].Text(), "SHIELD");
    EXPECT_EQ(tiles.Items()[0]["HC"].AsBool(), true);
    EXPECT_FALSE(tiles.Items()[0].Has("CI"));
    // Find reports a missing key with a null pointer, while the index operator yields a null value
    // that can be indexed again, so a lookup chain needs no checks in between.
    EXPECT_EQ(v.Find("nope"), nullptr);
    EXPECT_TRUE(v["nope"]["deeper"].IsNull());
}

TEST(JsonStructure, DuplicateKeyKeepsItsPlaceAndTakesTheLastValue) {
    // The repeated "a" overwrites 1 with 3 in place and does not move behind "b".
    JsonValue v = MustParse(R"({"a":1,"b":2,"a":3})");
    ASSERT_EQ(v.Size(), 2u);
    EXPECT_EQ(v.Members()[0].key, "a");
    EXPECT_EQ(v["a"].Text(), "3");
}

TEST(JsonStructure, RepeatedKeysKeepTheirFirstPlaceAndLastValueInSmallAndLargeObjects) {
    // A few members are compared pairwise, many through their order by key: both ways must agree.
    for (int members : {3, 8, 9, 40}) {
        for (int distinct : {1, 2, members / 2 + 1, members}) {
            std::string text = "{";
            std::vector<std::string> order;
            std::map<std::string, int> last;
            for (int i = 0; i < members; ++i) {
                // Multiplying by 7 mixes the order in which keys appear: 8 members with distinct =
                // 5 give k0, k2, k4, k1, k3, k0, k2, k4. The step can also skip keys: distinct =
                // 21 yields only k0, k7 and k14. The expected size is therefore taken from order
                // and not from distinct.
                const std::string key = "k" + std::to_string((i * 7) % distinct);
                text += "\"" + key + "\":" + std::to_string(i) + ",";
                // Has to come before the assignment below, which creates the entry and would make
                // every key look seen.
                if (!last.count(key)) order.push_back(key);
                last[key] = i;
            }
            text += "}";
            JsonValue v = MustParse(text);
            ASSERT_EQ(v.Size(), order.size()) << text;
            for (size_t i = 0; i < order.size(); ++i) {
                EXPECT_EQ(v.Members()[i].key, order[i]) << text;
                EXPECT_EQ(v.Members()[i].value.AsInt(), last[order[i]]) << text;
            }
        }
    }
}

TEST(JsonStructure, WhitespaceTopLevelScalarsAndDepthLimit) {
    EXPECT_EQ(MustParse(" \r\n\t{ \"a\" : [ 1 , 2 ] } \n")["a"].Size(), 2u);
    EXPECT_EQ(MustParse("42").Text(), "42");
    EXPECT_EQ(MustParse(R"("x")").Text(), "x");
    EXPECT_TRUE(MustParse("null").IsNull());
    // The limit itself is still accepted; one level more is among the error cases.
    EXPECT_TRUE(Json::Parse(Nested(JSON_MAX_DEPTH)).ok);
}

TEST(JsonStrings, EscapesAndUtf8Decode) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("\"\\\/")", "\"\\/"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u0041\u00e9\u20AC")", "A\xC3\xA9\xE2\x82\xAC"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\u0000")", std::string(1, '\0')},
        {"\"J\xC3\xBCrgen \xE2\x9C\x93\"", "J\xC3\xBCrgen \xE2\x9C\x93"},
        {"\"two\nlines\"", "two\nlines"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(MustParse(text).Text(), expected) << text;
    EXPECT_EQ(MustParse(R"({"a\"b":1})").Members()[0].key, "a\"b");
}

TEST(JsonErrors, BadInputIsReportedWithItsPosition) {
    struct Case {
        std::string text;
        std::string fragment;
        std::size_t position;
    };
    // Positions are byte offsets from 0. An unclosed bracket is reported at the end of the text,
    // with its opening place in the message; an unclosed string is reported at its opening quote,
    // and a bad escape at its backslash. In the depth cases the 65th level is the offender: at
    // offset 64 for plain brackets, but at 5 + 63 = 68 behind {"a":, where the object is itself a
    // level. These rows spell out 64, so they must change along with JSON_MAX_DEPTH.
    const std::vector<Case> cases = {
        {"", "expected a value", 0},
        {"   ", "expected a value", 3},
        {R"({"a":1)", "unbalanced '{' opened at 0", 6},
        {"[1,2", "unbalanced '[' opened at 0", 4},
        {R"({"a":[1,2})", "expected ',' or ']' but found '}'", 9},
        {R"({"a":1}})", "unexpected '}' after the value", 7},
        {R"({"a":1} x)", "unexpected 'x' after the value", 8},
        {"[1}", "expected ',' or ']'", 2},
        {R"({"a" 1})", "expected ':' after a key", 5},
        {R"({"a":1 "b":2})", "expected ',' or '}'", 7},
        {R"({"abc)", "unterminated string starting", 1},
        {R"(["abc\)", "unterminated string starting", 1},
        {R"({"a":"x\q"})", "bad escape \\q", 7},
        {R"("\u12G4")", "bad \\u escape", 1},
        {R"("\u12")", "bad \\u escape", 1},
        {R"("\ud83d")", "unpaired surrogate", 1},
        {R"("\ud83dx\ude00")", "unpaired surrogate", 1},
        {R"("\ude00")", "unpaired surrogate", 1},
        {R"("\ud83d\u0041")", "unpaired surrogate", 1},
        {"{,}", "expected a key", 1},
        {"[,]", "expected a value but found ','", 1},
        {R"({"a":1,,})", "expected a key", 7},
        {R"({"a":})", "expected a value but found '}'", 5},
        {R"({"a"})", "expected ':'", 4},
        {"}", "expected a value but found '}'", 0},
        {":", "expected a value but found ':'", 0},
        {Nested(JSON_MAX_DEPTH + 1), "nesting deeper than 64 levels", 64},
        {"{\"a\":" + Nested(JSON_MAX_DEPTH) + "}", "nesting deeper than 64 levels", 68},
        {std::string(100000, '['), "nesting deeper than 64 levels", 64},
    };
    for (const Case& c : cases) {
        JsonParseResult r = Json::Parse(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.text << " -> " << r.error;
        // A text search for " at 6" would also match " at 64", so the exact offset is compared
        // separately below.
        EXPECT_NE(r.error.find(" at " + std::to_string(c.position)), std::string::npos)
            << c.text << " -> " << r.error;
        EXPECT_EQ(r.position, c.position) << c.text << " -> " << r.error;
        // A failed parse hands back null, never the part read before the error.
        EXPECT_TRUE(r.value.IsNull()) << c.text;
    }
}

TEST(JsonScalars, ConversionsCheckTypeAndRange) {
    struct Case {
        std::string text;
        std::optional<int> asInt;
        std::optional<std::int64_t> asInt64;
        std::optional<float> asFloat;
        std::optional<bool> asBool;
    };
    // Typed empty values, so that a table row can say which conversion is refused.
    const std::optional<int> noInt;
    const std::optional<std::int64_t> noInt64;
    const std::optional<float> noFloat;
    const std::optional<bool> noBool;
    // Numbers may have spaces around them and one sign, but "true " with a space is no bool.
    // Integers take digits only, so "1e5" is a float and no int, and a value outside the target's
    // range gives none: 2147483648 fits 64 bits but not an int, and 1e40 is too large for a float.
    // "inf", "nan" and "0x10" are refused although strtod would take them. "1" and "0" count as
    // bools as well as numbers.
    const std::vector<Case> cases = {
        {"42", 42, 42, 42.0f, noBool},
        {"-7", -7, -7, -7.0f, noBool},
        {"+5", 5, 5, 5.0f, noBool},
        {" 5 ", 5, 5, 5.0f, noBool},
        {"2147483647", 2147483647, 2147483647, 2147483647.0f, noBool},
        {"2147483648", noInt, 2147483648LL, 2147483648.0f, noBool},
        {"-2147483649", noInt, -2147483649LL, -2147483649.0f, noBool},
        {"-8586553060854775808", noInt, INT64_MIN + 636'818'976'000'000'000LL, -8586553060854775808.0f,
         noBool},
        {"9223372036854775808", noInt, noInt64, 9223372036854775808.0f, noBool},
        {"230.5", noInt, noInt64, 230.5f, noBool},
        {"1e5", noInt, noInt64, 1e5f, noBool},
        {"1e40", noInt, noInt64, noFloat, noBool},
        {"230,5", noInt, noInt64, noFloat, noBool},
        {"0x10", noInt, noInt64, noFloat, noBool},
        {"inf", noInt, noInt64, noFloat, noBool},
        {"nan", noInt, noInt64, noFloat, noBool},
        {"+-5", noInt, noInt64, noFloat, noBool},
        {"", noInt, noInt64, noFloat, noBool},
        {"abc", noInt, noInt64, noFloat, noBool},
        {"true", noInt, noInt64, noFloat, true},
        {"TRUE", noInt, noInt64, noFloat, true},
        {"False", noInt, noInt64, noFloat, false},
        {"1", 1, 1, 1.0f, true},
        {"0", 0, 0, 0.0f, false},
        {"yes", noInt, noInt64, noFloat, noBool},
        {"true ", noInt, noInt64, noFloat, noBool},
    };
    for (const Case& c : cases) {
        // Built directly, because the reader would reject an empty text or strip the spaces before
        // the conversions saw them.
        const JsonValue v = JsonValue::MakeScalar(c.text);
        EXPECT_EQ(v.AsInt(), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(v.AsInt64(), c.asInt64) << '"' << c.text << '"';
        EXPECT_EQ(v.AsFloat(), c.asFloat) << '"' << c.text << '"';
        EXPECT_EQ(v.AsBool(), c.asBool) << '"' << c.text << '"';
    }
    EXPECT_EQ(JsonValue::MakeScalar("1e40").AsDouble(), 1e40);
    // Null, arrays and objects have no scalar text, so conversions give none and Text() is empty
    // instead of failing.
    for (const JsonValue& v : {JsonValue(), JsonValue::MakeArray(), JsonValue::MakeObject()}) {
        EXPECT_FALSE(v.AsInt().has_value());
        EXPECT_FALSE(v.AsFloat().has_value());
        EXPECT_FALSE(v.AsBool().has_value());
        EXPECT_EQ(v.Text(), "");
    }
}

TEST(JsonEscape, EscapesQuotesBackslashesAndControlCharacters) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"He said \"hi\"", R"(He said \"hi\")"},
        {"a\\b", R"(a\\b)"},
        {"\n\t\x01\x1f", R"(\u000a\u0009\u0001\u001f)"},
        {std::string(1, '\0'), R"(\u0000)"},
        {"\x7f", R"(\u007f)"},
        {"\xC2\x85", R"(\u0085)"},
        {"J\xC3\xBCrgen \xC2\xA0\xE2\x9C\x93 \xF0\x9F\x98\x80",
         "J\xC3\xBCrgen \xC2\xA0\xE2\x9C\x93 \xF0\x9F\x98\x80"},
        {"/", "/"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(JsonEscape(text), expected);
}

TEST(JsonEscape, EveryByteRoundTripsThroughTheReader) {
    std::string all;
    // In ascending order the bytes from 0x80 form no valid UTF-8 sequence, so they have to pass
    // through one by one. A lone 0x85 must not be escaped like U+0085: it would come back as two
    // bytes.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string literal = "{\"k\":\"" + JsonEscape(all) + "\"}";
    EXPECT_EQ(MustParse(literal)["k"].Text(), all);
}

TEST(JsonManyKeys, AnObjectWithManyKeysReadsWholeAndKeepsDuplicatesInPlace) {
    // Tens of thousands of keys used to take quadratic time; a record text may come from outside.
    std::string text = "{";
    const int count = 60000;
    for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Repeats the first key at the very end, where it must be matched with a member 60'000 places
    // back. The size stays at 60'000, and k0 keeps the front with the new value 7.
    text += "\"k0\":7}";
    JsonParseResult r = Json::Parse(text);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value.Size(), static_cast<size_t>(count));
    EXPECT_EQ(r.value.Members().front().key, "k0");
    EXPECT_EQ(r.value.Get("k0").AsInt(), 7);
    EXPECT_EQ(r.value.Get("k59999").AsInt(), 59999);
}
