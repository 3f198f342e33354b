/*
 * Builds the store window from top to bottom: balance, tab buttons, shop tab, boosts tab. Both
 * tabs are built up front and only one is active at a time; the buttons call the dialog's
 * ShowShopTab and ShowBoostsTab. The builder sets up layout and fixed texts, while balances, pack
 * prices and tab colours are left to the dialog's Refresh, which reaches them through the pointers
 * stored here.
 */
#include "ui/StoreBuilder.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "engine/UiElement.h"
#include "progression/BoostsPanel.h"
#include "texts/Texts.h"
#include "ui/DialogLook.h"
#include "ui/RoundedPanel.h"
#include "ui/StoreDialogController.h"
#include "ui/UiIcons.h"
#include "ui/VerticalStack.h"

using namespace DialogLook;

namespace {

// The factor that turns the width of a boost row into exactly CONTENT_WIDTH.
constexpr float BOOSTS_SCALE = CONTENT_WIDTH / BoostsPanel::ROW_WIDTH;
// Four rows with five gaps: one above, one below and three between. Another boost row needs the 4
// changed.
constexpr float BOOSTS_HEIGHT = 4 * (BoostsPanel::ROW_HEIGHT + BoostsPanel::ROW_GAP) + BoostsPanel::ROW_GAP;

// Makes one tab button and returns its panel through look, which must not be null. The dialog
// needs that panel later to recolour the tab.
Button* Tab(Scene& scene, Transform& row, StoreDialogController& d, const char* name, Texts::Property caption,
            float x, RoundedPanel** look, std::function<void()> operation) {
    // Two tabs and the SPACING between them fill the content width.
    const float width = (CONTENT_WIDTH - SPACING) / 2;
    auto* face = Element<Image>(scene, row, name, {0.5f, 0.5f}, {x, 0}, {width, TOUCH});
    *look = face->gameObject()->AddComponent<RoundedPanel>();
    (*look)->cornerRadius = TOUCH / 2;
    (*look)->fill = Color::FromBytes(0x2E, 0x37, 0x60);
    auto* button = face->gameObject()->AddComponent<Button>();
    button->AddListener(d.WhileOpen(std::move(operation)));
    auto* label =
        Element<TextLabel>(scene, face->transform(), "Caption", {0.5f, 0.5f}, {0, 0}, {width - 24, TOUCH});
    label->text = caption();
    label->fontSize = SMALL_SIZE + 4;
    label->bold = true;
    label->color = TEXT;
    return button;
}

}  // namespace

namespace StoreBuilder {

StoreDialogController* Build(Scene& scene, Transform& canvas) {
    Frame frame;
    auto* d = MakeDialog<StoreDialogController>(scene, canvas, "shopDialog", &Texts::Store, true, &frame);
    Transform& w = *frame.window;

    Transform& balance = Row(scene, w, "Balance", 96)->transform;
    Amount coins = AmountTag(scene, balance, "coinsText", UiIcons::Coin(), 60, 360, 96);
    coins.root->transform.localPosition = {-200, 0, 0};
    Amount gems = AmountTag(scene, balance, "gemsText", UiIcons::Gem(), 60, 360, 96);
    gems.root->transform.localPosition = {200, 0, 0};
    d->coinsText = coins.number;
    d->gemsText = gems.number;

    Transform& tabs = Row(scene, w, "Tabs", TOUCH)->transform;
    // The distance of each tab's centre from the middle. If CONTENT_WIDTH were 900 and SPACING 20,
    // each tab would be 440 wide and half 230: the left one from -450 to -10, the right one from
    // 10 to 450.
    const float half = (CONTENT_WIDTH + SPACING) / 4;
    d->shopTabButton = Tab(scene, tabs, *d, "StoreTab", &Texts::StoreDialogStoreTabTitle, -half,
                           &d->shopTabLook, [d] { d->ShowShopTab(); });
    d->boostsTabButton = Tab(scene, tabs, *d, "BoostsTab", &Texts::StoreDialogBoostsTabTitle, half,
                             &d->boostsTabLook, [d] { d->ShowBoostsTab(); });

    // The shop tab: gem packs for coins.
    GameObject* shop = Row(scene, w, "ShopTabPanel", 0);
    auto* shopStack = shop->AddComponent<VerticalStack>();
    shopStack->padding = 0;
    shopStack->spacing = SPACING;
    // Matched to PACKS by index, so the order must be the same and a new pack needs a new name
    // here.
    const Texts::Property names[] = {&Texts::PileOfGems, &Texts::BagOfGems, &Texts::BucketOfGems};
    for (std::size_t i = 0; i < StoreDialogController::PACKS.size(); ++i) {
        const StoreDialogController::Pack& pack = StoreDialogController::PACKS[i];
        auto* back = Element<Image>(scene, shop->transform, std::string("Pack") + std::to_string(i),
                                    {0.5f, 1}, {0, 0}, {CONTENT_WIDTH, 200});
        auto* look = back->gameObject()->AddComponent<RoundedPanel>();
        look->cornerRadius = 28;
        look->fill = Color::FromBytes(0x2A, 0x31, 0x55);
        Transform& row = back->transform();
        auto* icon = Element<Image>(scene, row, "Icon", {0, 0.5f}, {SPACING, 0}, {130, 130});
        icon->sprite = UiIcons::Gem();
        icon->raycastTarget = false;
        auto* name =
            Element<TextLabel>(scene, row, "Name", {0, 1}, {170, -20}, {CONTENT_WIDTH - 170 - 330, 90});
        name->text = names[i]();
        name->fontSize = SMALL_SIZE;
        name->bold = true;
        name->color = TEXT;
        name->alignment = TextAnchor::MiddleLeft;
        Amount amount = AmountTag(scene, row, "Gems", UiIcons::Gem(), BODY_SIZE + 8, 200, 80);
        // Anchor and pivot move to the lower left corner, so the position below counts from there;
        // x 170 lines the gems up with the name above them.
        amount.root->GetComponent<UiElement>()->anchor = {0, 0};
        amount.root->GetComponent<UiElement>()->pivot = {0, 0};
        amount.root->transform.localPosition = {170, 16, 0};
        amount.number->text = std::to_string(pack.gems);
        amount.number->wrap = false;
        auto* buy = Element<Image>(scene, row, pack.name, {1, 0.5f}, {-SPACING, 0}, {300, TOUCH});
        auto* buyLook = buy->gameObject()->AddComponent<RoundedPanel>();
        buyLook->cornerRadius = TOUCH / 2;
        buyLook->fill = GREEN;
        auto* button = buy->gameObject()->AddComponent<Button>();
        // Index i is captured by value: each button must keep its own pack after the loop has
        // moved on.
        button->AddListener(d->WhileOpen([d, i] { d->BuyPack(i); }));
        // The number stays unset here; Refresh writes the price and colours it by what the player
        // can afford.
        Amount price = AmountTag(scene, buy->transform(), "Price", UiIcons::Coin(), BODY_SIZE, 280, TOUCH);
        price.number->wrap = false;
        // Both lists grow in the order of PACKS, as Refresh finds a pack's price by the same
        // index.
        d->packButtons.push_back(button);
        d->packPrices.push_back(price.number);
    }
    d->shopTab = shop;

    // The boosts tab: the boosts panel, scaled so that its rows fit the window.
    GameObject* boostsTab = Row(scene, w, "BoostsTabPanel", BOOSTS_HEIGHT * BOOSTS_SCALE);
    auto* holder = Element<UiElement>(scene, boostsTab->transform, "BoostsHolder", {0.5f, 1}, {0, 0},
                                      {BoostsPanel::ROW_WIDTH, BOOSTS_HEIGHT});
    holder->transform().localScale = {BOOSTS_SCALE, BOOSTS_SCALE, 1};
    d->boosts = BoostsPanel::Build(scene, holder->transform());
    d->boostsTab = boostsTab;
    // Only the boosts tab is switched off, so the store first opens on the shop tab.
    boostsTab->SetActive(false);
    return d;
}

}  // namespace StoreBuilder
