#include "progression/DebitableItem.h"

#include "engine/Json.h"

bool DebitableItem::DebitAmmount(int ammount) {
    if (Balance < ammount) return false;
    Balance -= ammount;
    return true;
}

void DebitableItem::Init(const JsonValue& node) { Balance = node.AsInt().value_or(0); }
