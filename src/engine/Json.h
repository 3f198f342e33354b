#pragma once
// A lenient JSON reader for the hand-built record texts, and the escaper that writes their strings.
// Lenient the way those records need: a bare unquoted token reads as text, every scalar stays text until it
// is read as a number or a bool, a member whose value is the empty text is dropped, trailing commas are
// accepted.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

constexpr int JSON_MAX_DEPTH = 64;  // nested objects and arrays; deeper input is rejected, not recursed into

enum class JsonType { Null, Scalar, Array, Object };

struct JsonMember;

// One value, compact: a scalar's text, an array's elements or an object's members, or nothing (null).
class JsonValue {
  public:
    JsonValue();  // null, also what Get answers for an absent key
    ~JsonValue();
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;

    static JsonValue MakeScalar(std::string text);
    static JsonValue MakeArray();
    static JsonValue MakeArray(std::vector<JsonValue> items);
    static JsonValue MakeObject();
    // An object from members whose keys are already unique, in their order.
    static JsonValue MakeObject(std::vector<JsonMember> uniqueMembers);

    JsonType Type() const { return static_cast<JsonType>(data_.index()); }
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsScalar() const { return Type() == JsonType::Scalar; }
    bool IsArray() const { return Type() == JsonType::Array; }
    bool IsObject() const { return Type() == JsonType::Object; }

    // A scalar's text exactly as written (strings unescaped); the empty text for anything else.
    const std::string& Text() const;
    // None when the value is not a scalar, not a number of that type, or out of its range. Surrounding ASCII
    // blanks and a leading '+' are allowed; floats must be finite and use a point.
    std::optional<int> AsInt() const;
    std::optional<std::int64_t> AsInt64() const;
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    // "true"/"false" in any letter case, "1" and "0".
    std::optional<bool> AsBool() const;

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const JsonValue* Find(std::string_view key) const;  // nullptr when absent or not an object
    const JsonValue& Get(std::string_view key) const;   // a null value when absent
    const JsonValue& operator[](std::string_view key) const { return Get(key); }

    const std::vector<JsonValue>& Items() const;     // array elements; none for anything else
    const std::vector<JsonMember>& Members() const;  // object members in text order; none for anything else
    std::size_t Size() const;

    // Appends an element; a value that is not an array becomes an empty one first.
    void Append(JsonValue value);
    // A key that is already there keeps its place and takes the new value; a value that is not an object
    // becomes an empty one first.
    void Set(std::string key, JsonValue value);

  private:
    // In the order of JsonType.
    std::variant<std::monostate, std::string, std::vector<JsonValue>, std::vector<JsonMember>> data_;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

struct JsonParseResult {
    bool ok = false;
    JsonValue value;
    std::string error;         // what went wrong and where, e.g. "unterminated string starting at 4"
    std::size_t position = 0;  // byte offset of the error

    explicit operator bool() const { return ok; }
};

class Json {
  public:
    static JsonParseResult Parse(std::string_view text);
};

// The content of a JSON string literal for text (without the surrounding quotes): quote and backslash are
// escaped, control characters become \u escapes, all other UTF-8 passes through.
std::string JsonEscape(std::string_view text);
// The same escaping appended to out, for writers that keep their buffer.
void JsonEscapeAppend(std::string& out, std::string_view text);
// The text as a whole JSON string literal, quotes included.
std::string JsonQuoted(std::string_view text);
