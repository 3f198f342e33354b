#pragma once
// The store: a shop tab that trades coins for gem packs and the boosts tab that sells upgrade levels, with
// the wallet's balance at the top. Prices the player cannot pay are red and their buttons do nothing.
#include <array>
#include <vector>

#include "ui/DialogController.h"

class BoostsController;
class Button;
class GameObject;
class RoundedPanel;
class TextLabel;

class StoreDialogController : public DialogController {
  public:
    // The packs of the shop tab: gems for coins.
    struct Pack {
        const char* name;  // object name of its buy button
        int gems;
        int coins;
    };
    static constexpr std::array<Pack, 3> PACKS = {
        {{"BuyPileOfGems", 10, 1000}, {"BuyBagOfGems", 25, 2300}, {"BuyBucketOfGems", 60, 5000}}};

    GameObject* shopTab = nullptr;
    GameObject* boostsTab = nullptr;
    Button* shopTabButton = nullptr;
    Button* boostsTabButton = nullptr;
    RoundedPanel* shopTabLook = nullptr;
    RoundedPanel* boostsTabLook = nullptr;
    BoostsController* boosts = nullptr;
    TextLabel* coinsText = nullptr;
    TextLabel* gemsText = nullptr;
    std::vector<Button*> packButtons;
    std::vector<TextLabel*> packPrices;

    void Show() override;
    void ShowShopTab();
    void ShowBoostsTab();
    bool IsShopTab() const;
    // Trades the coins of pack `index` for its gems and saves the wallet; too few coins change nothing.
    bool BuyPack(std::size_t index);
    // The balance, the packs' prices and the boosts' rows from the wallet.
    void Refresh();

  protected:
    void Step() override;
};
