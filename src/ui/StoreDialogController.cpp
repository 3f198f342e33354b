/*
 * Runs the open store: switching tabs, buying gem packs for coins and keeping the display current.
 * Everything visible is set in Refresh, from the wallet and from which tab object is active, so
 * there is no separate record of the selected tab. Show, both tab methods and a successful
 * purchase end in Refresh.
 */
#include "ui/StoreDialogController.h"

#include <string>

#include "analytics/TalvikAnalytics.h"
#include "audio/AudioController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "progression/BoostsController.h"
#include "progression/CurrencyController.h"
#include "ui/DialogLook.h"
#include "ui/RoundedPanel.h"

namespace {

// The colour StoreBuilder gives new tab buttons, so an unselected tab needs no redraw at first.
const Color UNSELECTED = Color::FromBytes(0x2E, 0x37, 0x60);

// Leaves early when red, green and blue already match, since Refresh comes here often; alpha is
// not compared.
void Recolour(RoundedPanel* look, Color fill) {
    if (!look || (look->fill.r == fill.r && look->fill.g == fill.g && look->fill.b == fill.b)) return;
    look->fill = fill;
    // The picture is drawn again for the new colour.
    if (auto* image = look->gameObject()->GetComponent<Image>()) image->sprite = nullptr;
    look->Refresh();
}

}  // namespace

void StoreDialogController::Show() {
    DialogController::Show();
    Refresh();
}

void StoreDialogController::ShowShopTab() {
    if (shopTab) shopTab->SetActive(true);
    if (boostsTab) boostsTab->SetActive(false);
    Refresh();
}

void StoreDialogController::ShowBoostsTab() {
    if (shopTab) shopTab->SetActive(false);
    if (boostsTab) boostsTab->SetActive(true);
    Refresh();
}

bool StoreDialogController::IsShopTab() const { return shopTab && shopTab->activeSelf(); }

bool StoreDialogController::BuyPack(std::size_t index) {
    if (index >= PACKS.size()) return false;
    const Pack& pack = PACKS[index];
    CurrencyController& wallet = CurrencyController::cc();
    // The coins are taken first, and a refusal ends the purchase before any gems are credited.
    if (!wallet.DebitCoins(pack.coins)) return false;
    wallet.CreditGems(pack.gems);
    // Saved after both changes, so the price and the gems are stored together.
    wallet.Save();
    TalvikAnalytics::LogEvent("Store", "GemsForCoins", pack.gems);
    if (AudioController* audio = AudioController::ac) audio->PlayGemCollected();
    Refresh();
    return true;
}

void StoreDialogController::Refresh() {
    const CurrencyController& wallet = CurrencyController::cc();
    if (coinsText) coinsText->text = std::to_string(wallet.Coins());
    if (gemsText) gemsText->text = std::to_string(wallet.Gems());
    for (std::size_t i = 0; i < PACKS.size(); ++i) {
        const bool affordable = wallet.Coins() >= PACKS[i].coins;
        // The price list may be shorter than PACKS, or empty in a dialog that was not filled by
        // the builder.
        if (i < packPrices.size() && packPrices[i]) {
            packPrices[i]->text = std::to_string(PACKS[i].coins);
            packPrices[i]->color = affordable ? DialogLook::TEXT : DialogLook::WARNING;
        }
    }
    if (boosts) boosts->UpdateBoostsPanel();
    // The selected tab's button is drawn lighter.
    const bool shop = IsShopTab();
    Recolour(shopTabLook, shop ? DialogLook::PRIMARY : UNSELECTED);
    Recolour(boostsTabLook, shop ? UNSELECTED : DialogLook::PRIMARY);
}

// The coin label itself serves as the record of the last balance shown, so Refresh runs here only
// in frames where the coins differ from it.
void StoreDialogController::Step() {
    // Balances change while the store is open (a purchase, a boost): keep the numbers true.
    if (coinsText && coinsText->text != std::to_string(CurrencyController::cc().Coins())) Refresh();
    DialogController::Step();
}
