// The sandbox store: it asks its sheet, charges nothing it has not written down, keeps its receipts in a file of
// their own, and reports a purchase until it is confirmed.
#include "platform/Purchases.h"
#include "client/TempFolder.h"
#include "platform/BackgroundWork.h"
#include "platform/Network.h"

#include <gtest/gtest.h>

#include <optional>

namespace torvask {
namespace {

// One product of each kind: coins can be bought again once confirmed, while the pass is owned for
// good.
const std::vector<Product> catalogue = {
    {.id = "coins", .kind = ProductKind::Consumable, .priceText = "$0.99", .isoCode = "USD", .cents = 99},
    {.id = "pass", .kind = ProductKind::NonConsumable, .priceText = "$9.99", .isoCode = "USD", .cents = 999},
};

// Plays both the game and the buyer. The sheet handler only stores the continuation in answer, so
// a test decides when the buyer replies and what happens while the sheet is open.
class PurchasesTest : public testing::Test {
protected:
    void SetUp() override { Open(); }

    // Also serves as a relaunch of the game: the store is rebuilt over the same receipts file,
    // while paid and failed keep what earlier launches reported. The handlers are set before
    // Initialise, so a purchase left unconfirmed has somewhere to be reported.
    void Open()
    {
        purchases.reset();
        purchases.emplace(folder.File("receipts.sqlite"), work, network);
        purchases->onPurchased = [this](const Transaction& transaction) { paid.push_back(transaction); };
        purchases->onFailed = [this](const std::string&, PurchaseFailure failure) { failed.push_back(failure); };
        purchases->sheet = [this](const Product&, std::function<void(bool)> then) { answer = std::move(then); };
        purchases->Initialise(catalogue);
    }

    /// Buys, answers the sheet, and delivers what the store reports.
    void Buy(const std::string& product, bool yes = true)
    {
        purchases->Buy(product);
        // The store may refuse without opening the sheet, and then there is nothing to answer.
        // Taking the continuation out before calling it keeps a later refused purchase from
        // answering an old sheet again.
        if (answer)
            std::exchange(answer, nullptr)(yes);
        work.Deliver();
    }

    // The folder, work and network are declared before the store that uses them, so they are
    // destroyed after it.
    TempFolder folder;
    BackgroundWork work;
    ManualNetwork network;
    std::optional<Purchases> purchases;
    std::function<void(bool)> answer;
    std::vector<Transaction> paid;
    std::vector<PurchaseFailure> failed;
};

TEST_F(PurchasesTest, APurchaseIsReportedUntilConfirmedAndAPassIsSoldOnce)
{
    // Calls the store directly, since the Buy helper would deliver at once and hide the moment
    // between the answer and the report.
    purchases->Buy("coins");
    answer(true);
    EXPECT_TRUE(paid.empty()) << "never inside the call";
    work.Deliver();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].product, "coins");

    // Killed before it was confirmed: it is reported again at the next start.
    Open();
    work.Deliver();
    ASSERT_EQ(paid.size(), 2u);
    // The repeated report carries the same id, by which a receiver can tell it from a second
    // purchase.
    EXPECT_EQ(paid[1].id, paid[0].id);
    purchases->Confirm(paid[1]);
    Open();
    work.Deliver();
    EXPECT_EQ(paid.size(), 2u) << "confirmed, it is used up";
    EXPECT_FALSE(purchases->Owns("coins"));

    Buy("pass");
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_FALSE(purchases->Owns("pass")) << "not before it is confirmed";
    // The pass is paid but not confirmed here, so Owns is still false and yet a second sale is
    // refused. The store has to look at pending receipts as well as owned products.
    Buy("pass");
    EXPECT_EQ(failed, std::vector{PurchaseFailure::AlreadyOwned}) << "nor sold again meanwhile";
    failed.clear();
    purchases->Confirm(paid[2]);
    Open();
    EXPECT_TRUE(purchases->Owns("pass")) << "the receipt is kept";
    EXPECT_EQ(purchases->Owned(), std::vector<std::string>{"pass"});
    Buy("pass");
    EXPECT_EQ(failed, std::vector{PurchaseFailure::AlreadyOwned});
    // The count stays at three after another launch and delivery, so a confirmed pass is not
    // reported again.
    EXPECT_EQ(paid.size(), 3u);
}

TEST_F(PurchasesTest, ACancelledOrOfflinePurchaseChargesNothing)
{
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> whileAsking;
        PurchaseFailure failure;
    };
    // The third case loses the network after the sheet has opened and the buyer then says yes, so
    // the store must check the connection again before it charges.
    const Case cases[] = {
        {"cancelled", {}, {}, PurchaseFailure::Cancelled},
        {"offline", [this] { network.reachable = false; }, {}, PurchaseFailure::Offline},
        {"offline while the sheet is open", {}, [this] { network.reachable = false; }, PurchaseFailure::Offline},
        {"unknown product", {}, {}, PurchaseFailure::Unavailable},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        // The cases share one store and one network, so what the previous case changed is undone
        // first.
        network.reachable = true;
        failed.clear();
        if (item.before)
            item.before();
        purchases->Buy(item.failure == PurchaseFailure::Unavailable ? "nothing" : "coins");
        // Most cases leave these steps empty, and calling an empty std::function throws.
        if (item.whileAsking)
            item.whileAsking();
        if (answer)
            std::exchange(answer, nullptr)(item.failure != PurchaseFailure::Cancelled);
        work.Deliver();
        // Exactly one failure per attempt, with no payment and no receipt left pending that a
        // later launch could report.
        EXPECT_EQ(failed, std::vector{item.failure});
        EXPECT_TRUE(paid.empty());
        EXPECT_TRUE(purchases->Pending().empty());
    }
}

TEST_F(PurchasesTest, OnePurchaseAtATime)
{
    purchases->Buy("coins");
    // The sheet for the coins is still open. Had this call opened another, answer would now belong
    // to the pass, and the check of the paid product below would fail.
    purchases->Buy("pass");
    work.Deliver();
    EXPECT_EQ(failed, std::vector{PurchaseFailure::StoreBusy});
    std::exchange(answer, nullptr)(true);
    work.Deliver();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].product, "coins");
}

TEST(Purchases, AStoreThatCannotKeepReceiptsSellsNothing)
{
    TempFolder folder;
    BackgroundWork work;
    ManualNetwork network;
    // The folder "missing" does not exist, so the receipts file cannot be created there.
    Purchases purchases(folder.File("missing/receipts.sqlite"), work, network);
    purchases.Initialise(catalogue);
    EXPECT_TRUE(purchases.Broken());
    EXPECT_FALSE(purchases.IsInitialised());
}

} // namespace
} // namespace torvask
