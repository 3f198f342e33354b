/*
 * Compares the wallet with the balances last shown and rebuilds the texts only when one of them
 * differs.
 */
#include "progression/GemsAndCoinsAmountSetter.h"

#include <string>

#include "engine/TextLabel.h"
#include "progression/BoostsController.h"
#include "progression/CurrencyController.h"

void GemsAndCoinsAmountSetter::Update() {
    const CurrencyController& wallet = CurrencyController::cc();
    // With 0 gems and 0 coins the starting -1 still differs, so the first Update fills the labels.
    if (wallet.Gems() == cgems && wallet.Coins() == ccoins) return;
    cgems = wallet.Gems();
    ccoins = wallet.Coins();
    if (gemsAmountText) gemsAmountText->text = std::to_string(cgems);
    if (coinsAmountText) coinsAmountText->text = std::to_string(ccoins);
    if (bc) bc->UpdateBoostsPanel();
}
