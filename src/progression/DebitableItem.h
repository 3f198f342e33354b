#pragma once
// One balance of the wallet. Debits here are not reported anywhere; CurrencyController reports spending.
#include "progression/DebitalbeItemType.h"

class JsonValue;

class DebitableItem {
  public:
    explicit DebitableItem(DebitalbeItemType type) : Type(type) {}

    int Balance = 0;
    DebitalbeItemType Type;

    // Takes ammount only when the balance suffices.
    bool DebitAmmount(int ammount);
    // Held at the largest int instead of wrapping to a negative balance.
    void CreditAmmount(int ammount);
    // The balance from a parsed record value read as an integer; anything that does not read as one
    // (absent, not a number, out of range) gives 0, and so does a negative one (logged).
    void Init(const JsonValue& node);
};
