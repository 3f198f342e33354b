/*
 * Changes one balance so that a debit cannot overdraw it, a credit cannot wrap it and a negative
 * stored value does not load.
 */
#include "progression/DebitableItem.h"

#include "engine/Json.h"
#include "engine/StoredInt.h"

bool DebitableItem::DebitAmmount(int ammount) {
    if (Balance < ammount) return false;
    Balance -= ammount;
    return true;
}

void DebitableItem::CreditAmmount(int ammount) { Balance = StoredInt::SaturatingAdd(Balance, ammount); }

void DebitableItem::Init(const JsonValue& node) {
    const int stored = node.AsInt().value_or(0);
    // A stored 120 is taken as it is, while -5 goes through Clamp and becomes 0.
    Balance = stored < 0 ? StoredInt::Clamp(stored, 0, INT_MAX, "wallet balance") : stored;
}
