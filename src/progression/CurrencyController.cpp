/*
 * Keeps the wallet's balances in one map, which Reset fills with an entry at 0 for each
 * enumeration value and which the other methods read with at(). Debits and credits change that map
 * only. Save writes it as a JSON text of quoted numbers through SecurePrefs, and Load brings it
 * back through FromJson or credits the starting gems.
 */
#include "progression/CurrencyController.h"

#include <charconv>
#include <memory>

#include "engine/Debug.h"
#include "engine/Json.h"
#include "progression/TrackingEngine.h"
#include "storage/SecurePrefs.h"

SingleInstance<CurrencyController> CurrencyController::_cc{"wallet"};

CurrencyController& CurrencyController::cc() {
    return _cc.GetOrCreate([] { return std::unique_ptr<CurrencyController>(new CurrencyController()); });
}

void CurrencyController::ResetInstance() { _cc.Reset(); }

CurrencyController::CurrencyController() {
    // Reset comes before Load because FromJson and the starting credit look entries up with at(),
    // which throws for a type missing from the map.
    Reset();
    _cc.Set(this);
    Load();
}

CurrencyController::~CurrencyController() { _cc.Clear(this); }

int CurrencyController::Balance(DebitalbeItemType type) const { return currencies.at(type).Balance; }

bool CurrencyController::DebitAmmount(DebitalbeItemType type, int ammount) {
    // A refused debit returns here, before tracking hears of it. Debits of the two other balance
    // types succeed without a report.
    if (!currencies.at(type).DebitAmmount(ammount)) return false;
    if (type == DebitalbeItemType::GEMS)
        TrackingEngine::te().GemsSpend(ammount);
    else if (type == DebitalbeItemType::COINS)
        TrackingEngine::te().CoinsSpend(ammount);
    return true;
}

void CurrencyController::CreditAmmount(DebitalbeItemType type, int ammount) {
    currencies.at(type).CreditAmmount(ammount);
}

void CurrencyController::Load() {
    std::string text = SecurePrefs::GetString(CURRENCIES);
    if (!text.empty() && FromJson(text)) return;
    // No wallet stored (or one that did not decrypt or parse): a new player's start, stored at the next
    // save over whatever was there.
    if (!text.empty()) Debug::LogError("wallet record is not readable, starting with a new wallet");
    // The gems are added to what the map holds, so they make exactly 5 only on a wallet that was
    // just Reset, as in the constructor.
    CreditGems(STARTING_GEMS);
}

// The wallet is saved at every save point, a crash inside a run included: the record is written into a
// text kept from one save to the next.
void CurrencyController::Save() const {
    thread_local std::string record;
    record.clear();
    AppendJson(record);
    SecurePrefs::SetString(CURRENCIES, record);
}

std::string CurrencyController::ToJson() const {
    std::string json;
    AppendJson(json);
    return json;
}

void CurrencyController::AppendJson(std::string& out) const {
    out += '{';
    // The index into the names doubles as the enumeration value, so the names must stay in
    // declaration order.
    const auto& names = EnumNames<DebitalbeItemType>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += ',';
        out += '"';
        out += names[i];
        out += "\":\"";
        // A 32-bit int needs at most 11 characters ("-2147483648"), so the conversion cannot run
        // out of room. to_chars writes no terminator, which is why the text is appended up to the
        // returned end.
        char number[16];
        out.append(
            number,
            std::to_chars(number, number + sizeof number, Balance(static_cast<DebitalbeItemType>(i))).ptr);
        out += '"';
    }
    out += '}';
}

bool CurrencyController::FromJson(std::string_view json) {
    JsonParseResult parsed = Json::Parse(json);
    if (!parsed || !parsed.value.IsObject()) return false;
    for (DebitalbeItemType type : EnumUtils::GetEnumValues<DebitalbeItemType>())
        currencies.at(type).Init(parsed.value.Get(EnumUtils::Name(type)));
    return true;
}

void CurrencyController::Reset() {
    // Cleared first because emplace leaves an existing key alone, so old balances would otherwise
    // survive.
    currencies.clear();
    for (DebitalbeItemType type : EnumUtils::GetEnumValues<DebitalbeItemType>())
        currencies.emplace(type, DebitableItem(type));
}
