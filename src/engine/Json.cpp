/*
 * Reads lenient JSON text into a tree of JsonValue and escapes text for writing it back.
 * Json::Parse runs a Parser whose methods share one byte position: each consumes what it
 * recognises and leaves the position just behind it, and a failure travels up as false while the
 * first message is kept. Scalars stay text in the tree and are converted only when an As method
 * asks. The accessors answer a wrong kind or an absent key with an empty result, so lookups can be
 * chained without checks.
 */
#include "engine/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// Wider than the JSON standard, which has no form feed or vertical tab among its blanks.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// What ends a bare token. A blank does too, so an unquoted "a b" reads as the token a and then
// fails at b.
bool EndsToken(char c) {
    return IsBlank(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"';
}

// Control characters are named, not copied, so an error message stays one printable line.
std::string Describe(char c) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "a control character";
    return std::string("'") + c + "'";
}

std::string_view NumberText(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // std::from_chars takes no leading '+', so it is removed here: "+5" becomes "5". Before
    // another sign it stays, so "+-5" is still refused instead of reading as -5.
    if (text.size() >= 2 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// The whole text must be one number of type T: "12px" stops early and gives nothing, as does "1.5"
// for an int. Overflow, such as "3000000000" for a 32-bit int, comes back as an error code and
// also gives nothing.
template <typename T>
std::optional<T> ParseNumber(const JsonValue& value) {
    if (!value.IsScalar()) return std::nullopt;
    std::string_view text = NumberText(value.Text());
    if (text.empty()) return std::nullopt;
    T result{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // std::from_chars accepts "inf" and "nan" as floating-point text; they are refused here.
        if (!std::isfinite(result)) return std::nullopt;
    }
    return result;
}

// Writes one code point as one to four UTF-8 bytes, the lead byte first and then six bits per
// byte: U+20AC becomes E2 82 AC. It does not check for surrogates; ParseUnicodeEscape refuses or
// combines them before calling.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Recursive descent; the depth bound keeps the recursion shallow. Errors are recorded, not thrown: the first
// one stops the parse.
class Parser {
  public:
    explicit Parser(std::string_view input) : text(input) {}

    JsonParseResult Run() {
        JsonParseResult result;
        SkipBlanks();
        JsonValue value;
        // On success only blanks may follow, so "1 2" fails at the 2. On failure the result's
        // value stays null, even when a complete value was read before the stray text.
        if (ParseValue(0, value)) {
            SkipBlanks();
            if (pos < text.size()) Fail("unexpected " + Describe(text[pos]) + " after the value", pos);
        }
        if (failed) {
            result.error = error + " at " + std::to_string(errorPos);
            result.position = errorPos;
            return result;
        }
        result.ok = true;
        result.value = std::move(value);
        return result;
    }

  private:
    std::string_view text;
    std::size_t pos = 0;
    bool failed = false;
    std::string error;
    std::size_t errorPos = 0;
    // By depth, 1 ... JSON_MAX_DEPTH.
    std::array<std::vector<JsonMember>, JSON_MAX_DEPTH + 1> memberBuffers;
    std::array<std::vector<JsonValue>, JSON_MAX_DEPTH + 1> itemBuffers;

    // Returns false so that a caller can record an error and leave in one statement. Later
    // messages are ignored, because the first is the closest to the cause.
    bool Fail(std::string message, std::size_t at) {
        if (!failed) {
            failed = true;
            error = std::move(message);
            errorPos = at;
        }
        return false;
    }

    bool AtEnd() const { return pos >= text.size(); }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text[pos])) ++pos;
    }

    // depth is the number of containers already open around this value, 0 at the top.
    bool ParseValue(int depth, JsonValue& out) {
        SkipBlanks();
        if (AtEnd()) return Fail("expected a value", pos);
        const char c = text[pos];
        if (c == '{' || c == '[') {
            // Tested before descending, which also keeps the buffer index in range: at depth 63 a
            // bracket opens level 64, the last slot of the buffers, and one more is refused.
            if (depth >= JSON_MAX_DEPTH)
                return Fail("nesting deeper than " + std::to_string(JSON_MAX_DEPTH) + " levels", pos);
            return c == '{' ? ParseObject(depth + 1, out) : ParseArray(depth + 1, out);
        }
        if (c == '"') {
            std::string s;
            if (!ParseString(s)) return false;
            out = JsonValue::MakeScalar(std::move(s));
            return true;
        }
        if (EndsToken(c)) return Fail("expected a value but found " + Describe(c), pos);
        std::string_view token = ParseToken();
        // Only the bare word becomes null; a quoted "null" took the string branch above and stays
        // text. Other tokens, such as 12 or true, are kept as text unchecked.
        out = token == "null" ? JsonValue() : JsonValue::MakeScalar(std::string(token));
        return true;
    }

    // Callers have already seen that the current character does not end a token, so the result has
    // at least one character and the position moves on.
    std::string_view ParseToken() {
        const std::size_t start = pos;
        while (!AtEnd() && !EndsToken(text[pos])) ++pos;
        return text.substr(start, pos - start);
    }

    // Members and elements gather in a buffer kept for each depth (an object or array at one depth is
    // finished before the next one there starts) and move into a container of exactly their number when
    // it closes: no slack of a growing container stays in the tree, and the buffers' growth is paid once.
    bool ParseObject(int depth, JsonValue& out) {
        const std::size_t open = pos++;
        // This reference stays valid while nested values are parsed: the buffers sit in a fixed
        // array, and deeper levels grow only their own vectors.
        std::vector<JsonMember>& members = MemberBuffer(depth);
        const std::size_t first = members.size();
        // Every way out goes through here. Success moves the members out into the result, and both
        // outcomes cut the buffer back to where this object began, so the next object at this
        // depth does not inherit leftovers. The capacity stays for reuse.
        auto finish = [&](bool ok) {
            if (ok) {
                RemoveRepeatedKeys(members, first);
                std::vector<JsonMember> exact;
                exact.reserve(members.size() - first);
                for (std::size_t i = first; i < members.size(); ++i) exact.push_back(std::move(members[i]));
                out = JsonValue::MakeObject(std::move(exact));
            }
            members.resize(first);
            return ok;
        };
        while (true) {
            SkipBlanks();
            if (AtEnd()) return finish(Fail("unbalanced '{' opened at " + std::to_string(open), pos));
            if (text[pos] == '}') {  // also ends "{...,}"
                ++pos;
                return finish(true);
            }
            std::string key;
            if (text[pos] == '"') {
                if (!ParseString(key)) return finish(false);
            } else if (!EndsToken(text[pos])) {
                key = std::string(ParseToken());
            } else {
                return finish(Fail("expected a key but found " + Describe(text[pos]), pos));
            }
            SkipBlanks();
            if (AtEnd()) return finish(Fail("unbalanced '{' opened at " + std::to_string(open), pos));
            if (text[pos] != ':')
                return finish(Fail("expected ':' after a key but found " + Describe(text[pos]), pos));
            ++pos;
            JsonValue value;
            // depth already counts this object, so it is passed on unchanged; ParseValue adds one
            // only for a nested bracket.
            if (!ParseValue(depth, value)) return finish(false);
            // An empty text is dropped before repeated keys are merged, so it does not override an
            // earlier value: {"a":1,"a":""} keeps a as 1. A null is not a scalar and is kept.
            if (!(value.IsScalar() && value.Text().empty()))
                members.push_back({std::move(key), std::move(value)});
            const Separator next = ParseSeparator('}', open);
            if (next != Separator::Comma) return finish(next == Separator::Closed);
        }
    }

    // A key met again keeps its first place and takes its last value. Few members are compared pairwise;
    // many through their order by key, so a text with many keys reads in n log n.
    static void RemoveRepeatedKeys(std::vector<JsonMember>& members, std::size_t first) {
        const std::size_t n = members.size() - first;
        if (n < 2) return;
        // Marks by position instead of erasing at once, so indexes stay valid until the single
        // compaction at the end. For a=1, b=2, a=3 the first entry takes 3, the third is marked,
        // and a=3, b=2 remain.
        std::vector<bool> repeated(n, false);
        bool any = false;
        if (n <= 8) {
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = 0; j < i && !repeated[i]; ++j)
                    if (!repeated[j] && members[first + j].key == members[first + i].key) {
                        // Marked entries are skipped as targets, so j is the key's first place. A
                        // third occurrence writes there again, which leaves the last value.
                        members[first + j].value = std::move(members[first + i].value);
                        repeated[i] = any = true;
                    }
        } else {
            // Indexes are sorted instead of the members, whose text order must survive.
            std::vector<std::uint32_t> order(n);
            for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
            // The sort must be stable: equal keys then stay in text order, so in each run order[i]
            // is the first occurrence and order[j - 1] the last.
            std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
                return members[first + a].key < members[first + b].key;
            });
            for (std::size_t i = 0; i < n;) {
                std::size_t j = i + 1;
                while (j < n && members[first + order[j]].key == members[first + order[i]].key) ++j;
                if (j - i > 1) {
                    members[first + order[i]].value = std::move(members[first + order[j - 1]].value);
                    for (std::size_t k = i + 1; k < j; ++k) repeated[order[k]] = any = true;
                }
                i = j;
            }
        }
        if (!any) return;
        // Closes the gaps from front to back in text order. kept never passes the entry being
        // read, so nothing unread is overwritten, and the test below avoids moving an entry onto
        // itself.
        std::size_t kept = first;
        for (std::size_t i = 0; i < n; ++i)
            if (!repeated[i]) {
                if (kept != first + i) members[kept] = std::move(members[first + i]);
                ++kept;
            }
        members.resize(kept);
    }

    // Works as ParseObject does, with its own buffers. Empty texts are kept here, since dropping
    // one would shift the index of the elements after it.
    bool ParseArray(int depth, JsonValue& out) {
        const std::size_t open = pos++;
        std::vector<JsonValue>& items = ItemBuffer(depth);
        const std::size_t first = items.size();
        auto finish = [&](bool ok) {
            if (ok) {
                std::vector<JsonValue> exact;
                exact.reserve(items.size() - first);
                for (std::size_t i = first; i < items.size(); ++i) exact.push_back(std::move(items[i]));
                out = JsonValue::MakeArray(std::move(exact));
            }
            items.resize(first);
            return ok;
        };
        while (true) {
            SkipBlanks();
            if (AtEnd()) return finish(Fail("unbalanced '[' opened at " + std::to_string(open), pos));
            if (text[pos] == ']') {  // also ends "[...,]"
                ++pos;
                return finish(true);
            }
            JsonValue value;
            if (!ParseValue(depth, value)) return finish(false);
            items.push_back(std::move(value));
            const Separator next = ParseSeparator(']', open);
            if (next != Separator::Comma) return finish(next == Separator::Closed);
        }
    }

    std::vector<JsonMember>& MemberBuffer(int depth) {
        return memberBuffers[static_cast<std::size_t>(depth)];
    }
    std::vector<JsonValue>& ItemBuffer(int depth) { return itemBuffers[static_cast<std::size_t>(depth)]; }

    enum class Separator { Failed, Comma, Closed };

    // After a member or element: a comma or the closing bracket, either consumed.
    Separator ParseSeparator(char close, std::size_t open) {
        SkipBlanks();
        const char openChar = close == '}' ? '{' : '[';
        if (AtEnd()) {
            Fail(std::string("unbalanced '") + openChar + "' opened at " + std::to_string(open), pos);
            return Separator::Failed;
        }
        const char c = text[pos];
        if (c == ',' || c == close) {
            ++pos;
            return c == ',' ? Separator::Comma : Separator::Closed;
        }
        Fail(std::string("expected ',' or '") + close + "' but found " + Describe(c), pos);
        return Separator::Failed;
    }

    // Reads exactly four hex digits and moves the position only on success. "00e9" builds up as 0,
    // 0, 14, then 14 * 16 + 9 = 233.
    bool ParseHex4(std::uint32_t& out) {
        // The position is at most the text's size, so this unsigned subtraction does not wrap.
        if (text.size() - pos < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text[pos + i];
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) return false;
            out = out * 16 + static_cast<std::uint32_t>(digit);
        }
        pos += 4;
        return true;
    }

    bool ParseUnicodeEscape(std::string& out, std::size_t escapeAt) {
        std::uint32_t cp = 0;
        if (!ParseHex4(cp)) return Fail("bad \\u escape", escapeAt);
        // A low surrogate is only valid as the second half of a pair, which is read below.
        if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("unpaired surrogate in \\u escape", escapeAt);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low = 0;
            // Near the end substr returns fewer than two characters, which compare unequal, so a
            // cut-off pair fails here too.
            if (text.substr(pos, 2) != "\\u") return Fail("unpaired surrogate in \\u escape", escapeAt);
            pos += 2;
            if (!ParseHex4(low)) return Fail("bad \\u escape", pos - 2);
            if (low < 0xDC00 || low > 0xDFFF) return Fail("unpaired surrogate in \\u escape", escapeAt);
            // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, cp);
        return true;
    }

    // Starts on the opening quote and ends just behind the closing one. Raw control characters,
    // line breaks included, are accepted as they stand.
    bool ParseString(std::string& out) {
        const std::size_t open = pos++;
        // The text up to the first quote or backslash in one piece: most strings end there, and then
        // they take exactly their length.
        std::size_t plain = pos;
        while (plain < text.size() && text[plain] != '"' && text[plain] != '\\') ++plain;
        out.assign(text.substr(pos, plain - pos));
        pos = plain;
        while (true) {
            // Reported at the opening quote, not at the end of the text; Run adds " at " and the
            // offset, which completes the sentence.
            if (AtEnd()) return Fail("unterminated string starting", open);
            const char c = text[pos++];
            if (c == '"') return true;
            // Reached for plain characters after the first escape; those before it were taken in
            // one piece.
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            const std::size_t escapeAt = pos - 1;
            if (AtEnd()) return Fail("unterminated string starting", open);
            const char e = text[pos++];
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u':
                    if (!ParseUnicodeEscape(out, escapeAt)) return false;
                    break;
                default:
                    return Fail("bad escape \\" + std::string(1, e), escapeAt);
            }
        }
    }
};

// One shared null that lives until the program ends, so Get can return a reference for an absent
// key.
const JsonValue& NullValue() {
    static const JsonValue null;
    return null;
}

}  // namespace

// Defaulted here because JsonMember is complete at this point; at the class itself it is only
// declared, and the vector of members needs the full type to copy or destroy. The noexcept moves
// let a growing vector move its values instead of copying whole subtrees.
JsonValue::JsonValue() = default;
JsonValue::~JsonValue() = default;
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;

JsonValue JsonValue::MakeScalar(std::string text) {
    JsonValue v;
    v.data_.emplace<std::string>(std::move(text));
    return v;
}

JsonValue JsonValue::MakeArray() { return MakeArray({}); }

JsonValue JsonValue::MakeArray(std::vector<JsonValue> items) {
    JsonValue v;
    v.data_.emplace<std::vector<JsonValue>>(std::move(items));
    return v;
}

JsonValue JsonValue::MakeObject() { return MakeObject(std::vector<JsonMember>{}); }

// The keys are not checked for repeats. If one occurred twice, Find would answer the first.
JsonValue JsonValue::MakeObject(std::vector<JsonMember> uniqueMembers) {
    JsonValue v;
    v.data_.emplace<std::vector<JsonMember>>(std::move(uniqueMembers));
    return v;
}

// The static empty text gives other kinds something to refer to. An empty result therefore does
// not prove a scalar; IsScalar tells them apart.
const std::string& JsonValue::Text() const {
    static const std::string none;
    const auto* text = std::get_if<std::string>(&data_);
    return text ? *text : none;
}

const std::vector<JsonValue>& JsonValue::Items() const {
    static const std::vector<JsonValue> none;
    const auto* items = std::get_if<std::vector<JsonValue>>(&data_);
    return items ? *items : none;
}

const std::vector<JsonMember>& JsonValue::Members() const {
    static const std::vector<JsonMember> none;
    const auto* members = std::get_if<std::vector<JsonMember>>(&data_);
    return members ? *members : none;
}

std::optional<int> JsonValue::AsInt() const { return ParseNumber<int>(*this); }
std::optional<std::int64_t> JsonValue::AsInt64() const { return ParseNumber<std::int64_t>(*this); }
std::optional<float> JsonValue::AsFloat() const { return ParseNumber<float>(*this); }
std::optional<double> JsonValue::AsDouble() const { return ParseNumber<double>(*this); }

// Unlike the number readers this trims nothing, so " true" gives no value, and neither does any
// number other than 1 or 0.
std::optional<bool> JsonValue::AsBool() const {
    if (!IsScalar()) return std::nullopt;
    const std::string& text = Text();
    auto equalsIgnoringCase = [&text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (text == "1" || equalsIgnoringCase("true")) return true;
    if (text == "0" || equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

// A linear search in text order. For a value that is not an object Members is empty, so the loop
// ends at once. The pointer refers into this value and lasts only until its members change.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const JsonMember& m : Members())
        if (m.key == key) return &m.value;
    return nullptr;
}

// A stored null and an absent key look the same here; Has or Find distinguishes them.
const JsonValue& JsonValue::Get(std::string_view key) const {
    const JsonValue* found = Find(key);
    return found != nullptr ? *found : NullValue();
}

// Scalars and null count as 0, because Items is empty for them.
std::size_t JsonValue::Size() const { return IsObject() ? Members().size() : Items().size(); }

// Whatever a non-array held is discarded. The argument is taken by value, so appending a value to
// itself adds a copy of its earlier state.
void JsonValue::Append(JsonValue value) {
    if (!IsArray()) data_.emplace<std::vector<JsonValue>>();
    std::get<std::vector<JsonValue>>(data_).push_back(std::move(value));
}

void JsonValue::Set(std::string key, JsonValue value) {
    if (!IsObject()) data_.emplace<std::vector<JsonMember>>();
    auto& members = std::get<std::vector<JsonMember>>(data_);
    // Searching first keeps keys unique, which Find relies on. Each call costs a pass over the
    // members, so building a large object this way takes quadratic time.
    for (JsonMember& m : members) {
        if (m.key == key) {
            m.value = std::move(value);
            return;
        }
    }
    members.push_back({std::move(key), std::move(value)});
}

// The tree owns copies of its strings, so the input need only last for this call.
JsonParseResult Json::Parse(std::string_view text) { return Parser(text).Run(); }

void JsonEscapeAppend(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Lies outside the byte range, because 0 is itself a control character and could not mean
        // none.
        unsigned int control = 0x100;  // none
        if (c < 0x20 || c == 0x7F) control = c;
        // U+0080..U+009F, the second block of control characters, arrive as 0xC2 0x80..0x9F.
        if (c == 0xC2 && i + 1 < text.size()) {
            const unsigned char next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                control = next;
                // The second byte is consumed here as well; left for the next round it would be
                // written as a stray continuation byte.
                ++i;
            }
        }
        if (control != 0x100) {
            out += "\\u00";
            out.push_back(HEX[control >> 4]);
            out.push_back(HEX[control & 0x0F]);
        } else if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
}

std::string JsonEscape(std::string_view text) {
    std::string out;
    // Exact when nothing needs escaping; otherwise the string grows as usual.
    out.reserve(text.size());
    JsonEscapeAppend(out, text);
    return out;
}

std::string JsonQuoted(std::string_view text) {
    std::string out = "\"";
    out += JsonEscape(text);
    out += '"';
    return out;
}
