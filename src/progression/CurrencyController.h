#pragma once
// The wallet: coins and gems (and two balances nothing uses yet), debited only when they suffice, spending
// reported to the tracking engine, kept as the secured settings entry "CURRENCIES". One wallet per process,
// created and loaded on first use; changes stay in memory until a caller saves.
#include <map>
#include <string>
#include <string_view>

#include "engine/SingleInstance.h"
#include "progression/DebitableItem.h"
#include "progression/DebitalbeItemType.h"

class CurrencyController {
  public:
    static constexpr const char* CURRENCIES = "CURRENCIES";
    // What a player without a stored wallet starts with.
    static constexpr int STARTING_GEMS = 5;

    // The wallet, created and loaded on first use.
    static CurrencyController& cc();
    // Drops the wallet; the next cc() creates and loads a fresh one. For tests.
    static void ResetInstance();

    CurrencyController(const CurrencyController&) = delete;
    CurrencyController& operator=(const CurrencyController&) = delete;
    ~CurrencyController();

    int Balance(DebitalbeItemType type) const;
    // Takes ammount only when the balance suffices; spent coins and gems are reported to tracking.
    bool DebitAmmount(DebitalbeItemType type, int ammount);
    // Earning is counted by the callers, not here.
    void CreditAmmount(DebitalbeItemType type, int ammount);

    int Coins() const { return Balance(DebitalbeItemType::COINS); }
    int Gems() const { return Balance(DebitalbeItemType::GEMS); }
    bool DebitCoins(int ammount) { return DebitAmmount(DebitalbeItemType::COINS, ammount); }
    bool DebitGems(int ammount) { return DebitAmmount(DebitalbeItemType::GEMS, ammount); }
    void CreditCoins(int ammount) { CreditAmmount(DebitalbeItemType::COINS, ammount); }
    void CreditGems(int ammount) { CreditAmmount(DebitalbeItemType::GEMS, ammount); }

    void Load();
    // Into the settings store; the store itself is flushed by whoever flushes it.
    void Save() const;
    // {"COINS":"120","GEMS":"7","SCORE_BOOSTS":"0","HEAD_STARTS":"0"}
    std::string ToJson() const;
    void AppendJson(std::string& out) const;  // the same, appended to out
    // False, with the balances left as they were, when the text is not a JSON object.
    bool FromJson(std::string_view json);
    // Every balance back to 0, in memory only.
    void Reset();

  private:
    CurrencyController();

    // The wallet's slot, which owns it (engine/SingleInstance.h).
    static SingleInstance<CurrencyController> _cc;
    std::map<DebitalbeItemType, DebitableItem> currencies;
};
