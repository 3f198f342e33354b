/*
 * Holds one shared table of texts, words and tips that is filled when a reader first asks. Readers
 * pass through EnsureInitialised, which moves the phase from Empty over Loading to Ready or
 * Failed; a failure keeps its message so that later readers throw it again. The fill settles the
 * language, reads the English resources and lays the German ones over them, so a key with no
 * German text still answers in English.
 */
#include "texts/Texts.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/SingleInstance.h"
#include "texts/DeviceLanguage.h"
#include "texts/Resources.h"

namespace {

struct TextsState {
    // Only Empty starts a fill, and Failed is left only through Reset.
    enum class Phase { Empty, Loading, Ready, Failed };
    Phase phase = Phase::Empty;
    std::string failure;
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> words;
    std::vector<std::string> tips;
    std::optional<std::string> deviceLanguage;
};

// A function-local static is built on the first call, so initialisers of other statics can already
// use the table.
TextsState& State() {
    static TextsState state;
    return state;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string LoadResource(std::string_view name) {
    std::optional<std::string> text = Resources::LoadText(name);
    if (!text) throw TextsInitError("text resource not found: " + std::string(name));
    return std::move(*text);
}

JsonValue ParseResource(std::string_view name) {
    JsonParseResult parsed = Json::Parse(LoadResource(name));
    if (!parsed) throw TextsInitError("text resource " + std::string(name) + ": " + parsed.error);
    return std::move(parsed.value);
}

}  // namespace

void Texts::EnsureInitialised() {
    TextsState& state = State();
    switch (state.phase) {
        case TextsState::Phase::Ready:
        // A call that arrives during the fill returns with the table half filled; starting the
        // fill again here would recurse without end.
        case TextsState::Phase::Loading:
            return;
        case TextsState::Phase::Failed:
            throw TextsInitError(state.failure);
        case TextsState::Phase::Empty:
            break;
    }
    state.phase = TextsState::Phase::Loading;
    try {
        // DetectLang only ever sets DE, so EN must be in place before it runs.
        lang = LANGS::EN;
        state.texts.clear();
        DetectLang();
        ReadTexts("texts_en");
        LoadWords("words_en");
        // Tips are picked once for the final language, so this has to follow DetectLang.
        LoadTips(lang);
        if (lang == LANGS::DE) {
            ReadTexts("texts_de");
            LoadWords("words_de");
        }
        state.phase = TextsState::Phase::Ready;
    } catch (const std::exception& error) {
        // Entries read before the error stay in the state, but readers throw before they reach
        // them.
        state.phase = TextsState::Phase::Failed;
        state.failure = error.what();
        throw TextsInitError(state.failure);
    }
}

void Texts::Reset() {
    // Assigning a fresh state would wipe the forced language too, so it is lifted out and put
    // back. The phase returns to Empty, which gives a failed table another try; references
    // obtained from Get do not survive this.
    std::optional<std::string> deviceLanguage = std::move(State().deviceLanguage);
    State() = TextsState{};
    State().deviceLanguage = std::move(deviceLanguage);
    lang = LANGS::EN;
}

void Texts::SetDeviceLanguage(std::optional<std::string> englishName) {
    State().deviceLanguage = std::move(englishName);
}

// Any name other than exactly "German" leaves lang as it was, so calling this alone does not bring
// DE back to EN.
std::string Texts::DetectLang() {
    const std::optional<std::string>& forced = State().deviceLanguage;
    std::string name = forced ? *forced : DeviceLanguage::EnglishName();
    if (name == "German") lang = LANGS::DE;
    return name;
}

void Texts::ReadTexts(std::string_view filename) {
    JsonValue table = ParseResource(filename);
    if (!table.IsObject())
        throw TextsInitError("text resource " + std::string(filename) + " is not an object");
    // The loop follows the known keys, not the file's: extra entries are ignored, and an absent
    // key raises no error until Get reads it.
    for (std::string_view key : TEXT_KEYS) ReadTextForKey(key, table);
}

void Texts::ReadTextForKey(std::string_view key, const JsonValue& node) {
    const JsonValue* value = node.Find(key);
    // Skipping an absent or non-scalar value leaves the text of an earlier resource standing.
    if (value == nullptr || !value->IsScalar()) return;
    auto& texts = State().texts;
    auto it = texts.find(key);
    if (it == texts.end())
        texts.emplace(std::string(key), value->Text());
    else
        it->second = value->Text();
}

void Texts::LoadWords(std::string_view filename) {
    // The split works on views into this string, so it must stay alive until the words are copied
    // out.
    const std::string resource = LoadResource(filename);
    // Trimming first keeps a final newline from adding an empty word: "ant\nbee\n" gives two
    // entries, not three.
    std::string_view text = Trim(resource);
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        entries.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Even an empty resource yields one entry, so a list counts only from two up; otherwise the
    // earlier words stay, which for German means the English ones.
    if (entries.size() > 1) State().words = std::move(entries);
}

void Texts::LoadTips(LANGS forLang) {
    JsonValue tips = ParseResource("tips");
    const JsonValue* chosen = tips.Find(LangCode(forLang));
    // A language without a filled array of tips falls back to English. The pointer refers into the
    // parsed value above, which must outlive its use.
    if (chosen == nullptr || !chosen->IsArray() || chosen->Items().empty()) chosen = &tips.Get("EN");
    LoadTips(*chosen);
}

void Texts::LoadTips(const JsonValue& array) {
    std::vector<std::string> tips;
    // Non-scalar items are dropped, so even a filled array can leave the list empty, and
    // GetARandomTip then throws.
    for (const JsonValue& item : array.Items())
        if (item.IsScalar()) tips.push_back(item.Text());
    State().tips = std::move(tips);
}

std::string Texts::GetARandomTip() {
    EnsureInitialised();
    const std::vector<std::string>& tips = State().tips;
    if (tips.empty()) throw std::out_of_range("there are no tips");
    return tips[Random::Range(0, static_cast<int>(tips.size()))];
}

std::string Texts::GetWordForDayOfYear(int dayOfYear) {
    EnsureInitialised();
    const std::vector<std::string>& words = State().words;
    if (words.empty()) throw std::out_of_range("there is no word list");
    int count = static_cast<int>(words.size());
    // The remainder takes the sign of dayOfYear, so count is added before the second one: with 5
    // words, day 12 gives 2 and day -1 gives -1 + 5 = 4.
    return words[((dayOfYear % count) + count) % count];
}

const std::map<std::string, std::string, std::less<>>& Texts::Table() {
    EnsureInitialised();
    return State().texts;
}

const std::vector<std::string>& Texts::Words() {
    EnsureInitialised();
    return State().words;
}

const std::vector<std::string>& Texts::Tips() {
    EnsureInitialised();
    return State().tips;
}

const std::string& Texts::Get(std::string_view key) {
    EnsureInitialised();
    const auto& texts = State().texts;
    auto it = texts.find(key);
    if (it == texts.end()) throw std::out_of_range("text key not found: " + std::string(key));
    return it->second;
}

#define HOLDLINE_DEFINE_TEXT_PROPERTY(Name, key) \
    const std::string& Texts::Name() { return Get(key); }
HOLDLINE_TEXT_PROPERTIES(HOLDLINE_DEFINE_TEXT_PROPERTY)
#undef HOLDLINE_DEFINE_TEXT_PROPERTY

Texts::Property Texts::FindProperty(std::string_view name) {
    // Built on the first lookup; the keys are views of string literals, which live as long as the
    // program.
    static const std::unordered_map<std::string_view, Property> properties = {
#define HOLDLINE_LIST_TEXT_PROPERTY(Name, key) {#Name, &Texts::Name},
        HOLDLINE_TEXT_PROPERTIES(HOLDLINE_LIST_TEXT_PROPERTY)
#undef HOLDLINE_LIST_TEXT_PROPERTY
    };
    auto it = properties.find(name);
    return it == properties.end() ? nullptr : it->second;
}

namespace {
// Part of ResetGlobals: the whole table is forgotten, the device language given by SetDeviceLanguage too.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset([] {
    // Reset alone carries the forced language over, so the second call is needed to drop it.
    Texts::Reset();
    Texts::SetDeviceLanguage(std::nullopt);
});
}  // namespace
