/*
 * Checks the wallet's balances, its stored record and what it tells the tracking counters. The
 * wallet is a singleton that loads its record when first asked for, so a test must write the
 * record before calling cc(), and must call ResetInstance to have it read again. Credits, debits
 * and Reset change memory only; the record changes at Save. Successful debits of coins and gems
 * reach the spending counters, while credits reach none.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "progression/CurrencyController.h"
#include "progression/TrackingEngine.h"
#include "storage/SecurePrefs.h"

namespace {

using CurrencyControllerTest = EconomyTest;

// Asks for the engine at each call, so after a ResetInstance it reads the counters of the new one.
const TrackItem& Counters(TItems kind) { return TrackingEngine::te().GetTrackedItem(kind); }

TEST_F(CurrencyControllerTest, FirstStartHasNoCoinsAndFiveGemsStoredAtTheNextSave) {
    CurrencyController& wallet = CurrencyController::cc();
    EXPECT_EQ(wallet.Coins(), 0);
    EXPECT_EQ(wallet.Gems(), 5);
    // Creating a new wallet writes nothing; the starting balance is stored only by the Save below.
    EXPECT_FALSE(SecurePrefs::HasKey("CURRENCIES"));
    // The starting gems are earned by nobody: tracking does not count them.
    EXPECT_EQ(Counters(TItems::GEMS).Total, 0);

    wallet.Save();
    EXPECT_EQ(SecurePrefs::GetString("CURRENCIES"),
              R"({"COINS":"0","GEMS":"5","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})");
}

TEST_F(CurrencyControllerTest, TheRecordIsWrittenAndReadBackExactly) {
    struct Case {
        int coins, gems;
        std::string record;
    };
    for (const Case& c : std::vector<Case>{
             {120, 7, R"({"COINS":"120","GEMS":"7","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})"},
             // Balances are not capped.
             {2000000000, 0, R"({"COINS":"2000000000","GEMS":"0","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})"},
         }) {
        SCOPED_TRACE(c.record);
        CurrencyController::ResetInstance();
        // A stored record of zeros keeps the wallet from starting with its five gems, which would
        // turn the 7 credited here into 12. It also leaves out two members, which ToJson must
        // still write.
        SecurePrefs::SetString("CURRENCIES", R"({"COINS":"0","GEMS":"0"})");
        CurrencyController& wallet = CurrencyController::cc();
        wallet.CreditCoins(c.coins);
        wallet.CreditGems(c.gems);
        EXPECT_EQ(wallet.ToJson(), c.record);
        wallet.Save();
        EXPECT_EQ(SecurePrefs::GetString("CURRENCIES"), c.record);

        // Dropping the instance forces the next cc() to load from storage, so the balances below
        // are read back and not merely remembered.
        CurrencyController::ResetInstance();
        EXPECT_EQ(CurrencyController::cc().Coins(), c.coins);
        EXPECT_EQ(CurrencyController::cc().Gems(), c.gems);
    }
}

TEST_F(CurrencyControllerTest, AMissingMemberLoadsAsZeroAndTheOthersNormally) {
    SecurePrefs::SetString("CURRENCIES", R"({"COINS":"120","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})");
    CurrencyController& wallet = CurrencyController::cc();
    EXPECT_EQ(wallet.Coins(), 120);
    // Zero and not five: the starting gems belong to a wallet without a readable record, and this
    // record is readable.
    EXPECT_EQ(wallet.Gems(), 0);
    EXPECT_EQ(wallet.ToJson(), R"({"COINS":"120","GEMS":"0","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})");
}

TEST_F(CurrencyControllerTest, AnUnreadableRecordStartsANewWalletThatReplacesItAtTheNextSave) {
    struct Case {
        const char* what;
        std::function<void()> store;
    };
    // The first case writes straight to PlayerPrefs under the hashed key, going round the
    // encryption, so decrypting is what fails. The other two are stored through SecurePrefs, so
    // they decrypt well and fail only as JSON.
    const std::string hashed = SecurePrefs::GenerateMD5("CURRENCIES");
    for (const Case& c : std::vector<Case>{
             {"does not decrypt", [&] { PlayerPrefs::SetString(hashed, "bm90IGEgY2lwaGVyIHRleHQ="); }},
             {"cut off", [] { SecurePrefs::SetString("CURRENCIES", R"({"COINS":"120","GE)"); }},
             {"not an object", [] { SecurePrefs::SetString("CURRENCIES", "[1,2]"); }},
         }) {
        SCOPED_TRACE(c.what);
        CurrencyController::ResetInstance();
        c.store();
        CurrencyController& wallet = CurrencyController::cc();
        EXPECT_EQ(wallet.Coins(), 0);
        EXPECT_EQ(wallet.Gems(), 5);
        // Loading does not repair the bad record; this Save overwrites it.
        wallet.Save();
        EXPECT_EQ(SecurePrefs::GetString("CURRENCIES"),
                  R"({"COINS":"0","GEMS":"5","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})");
    }
}

TEST_F(CurrencyControllerTest, DebitsTakeOnlyWhatTheBalanceHoldsAndReportOnlyWhatWasSpent) {
    struct Case {
        const char* what;
        DebitalbeItemType type;
        int ammount;
        bool debited;
        int left;
        int spentCoins, spentGems;
    };
    for (const Case& c : std::vector<Case>{
             {"exactly the coins", DebitalbeItemType::COINS, 100, true, 0, 100, 0},
             {"one coin more", DebitalbeItemType::COINS, 101, false, 100, 0, 0},
             {"some gems", DebitalbeItemType::GEMS, 40, true, 60, 0, 40},
             {"one gem more", DebitalbeItemType::GEMS, 101, false, 100, 0, 0},
             {"score boosts are never reported", DebitalbeItemType::SCORE_BOOSTS, 30, true, 70, 0, 0},
         }) {
        SCOPED_TRACE(c.what);
        // Both singletons are renewed for each case, since the balances and the spending of the
        // case before would otherwise carry over.
        CurrencyController::ResetInstance();
        TrackingEngine::ResetInstance();
        SecurePrefs::SetString("CURRENCIES", R"({"COINS":"100","GEMS":"100","SCORE_BOOSTS":"100"})");
        CurrencyController& wallet = CurrencyController::cc();
        // With 100 of each kind in store, a debit of 100 succeeds and leaves 0, while 101 is
        // refused whole: the balance stays at 100 and nothing is counted as spent.
        EXPECT_EQ(wallet.DebitAmmount(c.type, c.ammount), c.debited);
        EXPECT_EQ(wallet.Balance(c.type), c.left);
        EXPECT_EQ(Counters(TItems::SPEND_COINS).Total, c.spentCoins);
        EXPECT_EQ(Counters(TItems::SPEND_COINS).LastPeriod, c.spentCoins);
        EXPECT_EQ(Counters(TItems::SPEND_GEMS).Total, c.spentGems);
    }
}

TEST_F(CurrencyControllerTest, CreditsAreNotReportedAndStayInMemoryUntilSaved) {
    CurrencyController& wallet = CurrencyController::cc();
    wallet.CreditCoins(250);
    wallet.CreditGems(3);
    EXPECT_EQ(wallet.Coins(), 250);
    // The five starting gems plus the three credited.
    EXPECT_EQ(wallet.Gems(), 8);
    // Not even the counters for earned coins and gems move, so code that wants a credit counted
    // has to report it to the tracking engine itself.
    for (TItems kind : {TItems::COINS, TItems::GEMS, TItems::SPEND_COINS, TItems::SPEND_GEMS})
        EXPECT_EQ(Counters(kind).Total, 0) << EnumUtils::Name(kind);
    EXPECT_FALSE(SecurePrefs::HasKey("CURRENCIES"));
}

TEST_F(CurrencyControllerTest, ResetZeroesEveryBalanceInMemoryOnly) {
    SecurePrefs::SetString("CURRENCIES",
                           R"({"COINS":"120","GEMS":"7","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})");
    CurrencyController& wallet = CurrencyController::cc();
    wallet.Reset();
    // The gems go to 0 and not back to the starting five. The stored record keeps its 120 coins
    // and 7 gems, which a wallet loaded now would still get.
    EXPECT_EQ(wallet.ToJson(), R"({"COINS":"0","GEMS":"0","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})");
    EXPECT_EQ(SecurePrefs::GetString("CURRENCIES"),
              R"({"COINS":"120","GEMS":"7","SCORE_BOOSTS":"0","HEAD_STARTS":"0"})");
}

}  // namespace
