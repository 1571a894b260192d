// The store in the running game: grants, saves, then confirms; the timed offers' clocks, pop-ups and locks.
#include "data/GlobalUserData.h"
#include "economy/ads/AdsManager.h"
#include "economy/store/IAPManager.h"
#include "economy/store/IAPOfferManager.h"
#include "economy/store/StoreSheet.h"
#include "engine/scene/Object.h"
#include "hub/HubTest.h"
#include "shell/audio/FolderPicker.h"
#include "shell/audio/LocalDiskPlayer.h"

#include <nlohmann/json.hpp>

namespace torvask {
namespace {

class StoreGame : public HubTest {
protected:
    IAPManager& Shop() { return *hub->IAPManager; }
    IAPOfferManager& Offers() { return *hub->popUpOffersManager; }
    StoreSheet& Sheet() { return *hub->GetObject().Get<StoreSheet>(); }
    User& Record() { return hub->userData->data; }

    /// Buys through the sheet, answering it so.
    void Buy(const std::string& product, bool yes = true, std::function<void()> then = {})
    {
        // The product's action is handed over with the purchase and has to wait for the answer. A
        // frame must run before the sheet can be found open.
        Shop().BuyProductID(product, std::move(then));
        Run(0.1f);
        ASSERT_TRUE(Sheet().IsOpen());
        Sheet().Answer(yes);
        Run(0.1f);
    }
};

TEST_F(StoreGame, AGrantIsSavedBeforeTheStoreIsToldAndItsActionIsItsOwnProducts)
{
    Record().credit = 1000;
    bool vipAction = false;
    bool offerAction = false;
    // The cancelled purchase comes first on purpose: if its action were left behind, the VIP
    // purchase that follows would run it.
    Buy("offer.a", false, [&] { offerAction = true; });
    Buy("vip.member", true, [&] { vipAction = true; });
    EXPECT_TRUE(vipAction);
    EXPECT_FALSE(offerAction) << "a cancelled purchase's action is dropped, and no other purchase runs it";
    EXPECT_TRUE(Shop().VIP_Pass());
    EXPECT_TRUE(Shop().NoInterstitials());

    Buy("credit.65000");
    EXPECT_EQ(Record().credit, 66000);
    // The saved text is parsed here, because the record in memory would show the credit even if
    // nothing had been saved.
    const auto saved = nlohmann::json::parse(platform.store.GetString("userData"));
    EXPECT_EQ(saved["credit"], 66000) << "saved before it was confirmed";
    EXPECT_TRUE(platform.purchases.Pending().empty()) << "and confirmed once saved";

    Buy("loot.b");
    EXPECT_EQ(*Record().lootboxKeys.Find("rare"), 1);
}

// The game was killed with a purchase paid and not confirmed: before its grant was saved, or after it, with the mark as
// it was saved, damaged, or in the one list that older saves kept. Each case starts twice.
TEST(StoreRelaunch, AnUnconfirmedPurchaseIsGrantedOnceAtTheNextStartOrHeldWhenThatCannotBeTold)
{
    using Marking = std::function<void(Store&)>;
    // Writes a mark under the grant prefix and the purchase's id. The id must match the pending
    // receipt written below, or the mark would belong to another purchase.
    const auto mark = [](Store::Value value) {
        return [value](Store& store) { store.Set(std::string(IAPManager::grantPrefix) + "sandbox-7", value); };
    };
    // The older form: one key whose value should be a JSON list of the granted ids.
    const auto older = [](Store::Value value) {
        return [value](Store& store) { store.Set(IAPManager::olderGrantsKey, value); };
    };
    // The last two fields have defaults, so only the row about the pass has to name its own
    // product and credit.
    struct Case {
        const char* what;
        int creditSaved; // 500 before the grant's save, 10500 after it
        Marking marking;
        bool confirmed;
        const char* product = "credit.10000";
        int creditAfter = 10500;
    };
    // One grant adds 10000, so 10500 is right whether it came before or after the kill; 500 would
    // be a lost grant and 20500 a double one. A mark counts by being there, even if its value is
    // damaged. An older list counts if it can still be read as a list. If it cannot, nobody can
    // tell whether the credit was given, so the purchase is held unconfirmed. The pass adds
    // nothing to the record, so it can be confirmed regardless.
    const Case cases[] = {
        {"killed before the grant's save", 500, {}, true},
        {"killed after it", 10500, mark("credit.10000"), true},
        {"its mark damaged", 10500, mark("\x01{[\xff"), true},
        {"its mark of the other kind", 10500, mark(std::int64_t{3}), true},
        {"in the older list", 10500, older(R"(["sandbox-3", "sandbox-7"])"), true},
        {"not in the older list", 500, older(R"(["sandbox-3"])"), true},
        {"in an older list partly damaged", 10500, older(R"([4, "sandbox-7"])"), true},
        {"the older list cut off", 10500, older(R"(["sandbox-3", "sand)"), false},
        {"the older list no list", 10500, older(R"({"sandbox-7": true})"), false},
        {"the older list of the other kind", 10500, older(std::int64_t{7}), false},
        {"the older list cut off, for a pass that only the receipts keep", 500, older(R"(["sand)"), true, "vip.member",
         500},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        TempFolder folder;
        {
            // The inner block ends the receipts store before the Platform opens the same folder.
            Store receipts(folder.File("receipts.sqlite"));
            receipts.SetString("pending.sandbox-7", item.product);
            receipts.SetInt("transactions", 7);
            ASSERT_TRUE(receipts.Save());
        }
        // The second start finds only what the first one left in the folder. It shows that a
        // confirmed purchase is not granted again and that a held one stays held.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            ManualClock clock;
            ManualNetwork network;
            Platform platform{folder.Path(), clock, network};
            // Seeded on the first start only. Doing it again would overwrite the very state the
            // second start is meant to read.
            if (start == 0) {
                platform.store.SetInt("policy", 1);
                // The doubled braces are how fmt writes one literal brace; the single pair takes
                // the credit.
                platform.store.SetString("userData",
                                         fmt::format(R"({{"username": "Ace", "credit": {}}})", item.creditSaved));
                if (item.marking)
                    item.marking(platform.store);
            }
            // Built after the seeding, so that the game loads the prepared save. It is declared
            // after the platform and is therefore destroyed before it.
            Game game{platform, {}};
            Scenes::Load("Home");
            for (int frame = 0; frame < 120; ++frame)
                game.RunFrame();
            EXPECT_EQ(GameManager::instance->userData->data.credit, item.creditAfter) << "granted once";
            EXPECT_EQ(platform.purchases.Pending().empty(), item.confirmed);
            // Marks and the older list are gone after the start in every case. What could not be
            // settled is remembered under the held prefix instead, so held entries exist exactly
            // where the purchase is unconfirmed.
            EXPECT_FALSE(platform.store.Has(IAPManager::olderGrantsKey));
            EXPECT_TRUE(platform.store.Entries(IAPManager::grantPrefix).empty());
            EXPECT_EQ(platform.store.Entries(IAPManager::heldPrefix).empty(), item.confirmed);
        }
    }
}

TEST(OfferRules, TimerTextAndThePriceBeforeTheDiscount)
{
    // With no whole day left, six spaces take the place of the day count. Time below zero reads as
    // zero.
    EXPECT_EQ(OfferTimerText(3600), "[b][i]      01:00:00.00[i][b]");
    EXPECT_EQ(OfferTimerText(2 * 86400 + 3 * 3600 + 4 * 60 + 5.5f), "[b][i]2Days, 03:04:05.50[i][b]");
    EXPECT_EQ(OfferTimerText(-3), "[b][i]      00:00:00.00[i][b]");
    // The percentage is added to the price and the result rounded down: 499 + 60% is 798.4, which
    // gives 798.
    EXPECT_EQ(PriceBeforeDiscount(499, 60), 798);
    EXPECT_EQ(PriceBeforeDiscount(799, 0), 799);
}

TEST(OfferRules, ARecordIsReadBackOrRefusedWhole)
{
    const std::map<std::string, Offer> offers = {{"offer.a", {123, true}}, {"offer.b", {456, false}}};
    const auto back = ReadOffers(WriteOffers(offers));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at("offer.a").timeOpen, 123);
    EXPECT_TRUE(back->at("offer.a").isPoped);
    // One bad entry refuses the whole record: a list for an object, a number for an entry, a time
    // as text or with a fraction, or a missing field.
    for (const char* damaged :
         {"", "[]", R"({"offer.a": 3})", R"({"offer.a": {"timeOpen": "x", "isPoped": true}})",
          R"({"offer.a": {"timeOpen": 1}})", R"({"offer.a": {"timeOpen": 1.5, "isPoped": false}})"})
        EXPECT_FALSE(ReadOffers(damaged)) << damaged;
}

TEST_F(StoreGame, ALimitedOfferCountsDownOnTheNetworkClockAndLocksAtItsEnd)
{
    Offers().Load();
    const float fresh = Offers().Countdown("offer.a");
    // The tolerance of 5 s allows for the time that passes while the hub runs.
    EXPECT_NEAR(fresh, 48 * 3600, 5);
    // The clock counts ten million ticks a second. The LL suffix is needed, as 47 hours in ticks
    // do not fit in a 32-bit int.
    clock.Advance(47LL * 3600 * 10'000'000);
    Run(0.1f);
    EXPECT_NEAR(Offers().Countdown("offer.a"), 3600, 5);
    EXPECT_FALSE(Offers().Locked("offer.a"));
    // One second more than the hour that was left, which takes the offer just past its end.
    clock.Advance(3601LL * 10'000'000);
    Run(0.1f);
    EXPECT_TRUE(Offers().Locked("offer.a")) << "a Limited offer ends";
    clock.Advance(30LL * 3600 * 10'000'000);
    Run(0.1f);
    EXPECT_FALSE(Offers().Locked("offer.b")) << "a Reguler one does not";
    network.reachable = false;
    EXPECT_EQ(Offers().Countdown("offer.a"), 0);
    network.reachable = true;
    Buy("offer.b");
    EXPECT_TRUE(Offers().Locked("offer.b")) << "bought, it is sold out";
}

TEST_F(StoreGame, EachPopUpShowsOnceInItsPlayTimeWindow)
{
    struct Case {
        float playtime;
        bool shows;
    };
    // The play times rise through the same offers manager, so what one pass has shown is still
    // known in the next: a pop-up comes at 700 and at 2000, but not again at 1000 or 3000.
    for (const auto [playtime, shows] : {Case{600, false}, Case{700, true}, Case{1000, false}, Case{1830, false},
                                         Case{2000, true}, Case{3000, false}, Case{3700, false}}) {
        SCOPED_TRACE(playtime);
        EXPECT_EQ(Offers().PopUpAtStart(playtime), shows);
        Run(1.2f);
        EXPECT_EQ(hub->MState == MenuState::PopUpOffers, shows);
        // Closed in every pass, even if nothing came up, so that the next pass does not find an
        // old pop-up's state.
        Offers().Close();
        Run(1.2f);
    }
}

TEST_F(StoreGame, ADamagedOffersRecordIsKeptAsideAndTheOffersStartAnew)
{
    platform.store.SetString(IAPOfferManager::key, "{\"offer.a\": ");
    Offers().Load();
    EXPECT_EQ(platform.store.GetString("offers.unreadable"), "{\"offer.a\": ");
    // The offers' own key holds a readable record again, and the limited offer has its full 48
    // hours.
    EXPECT_TRUE(ReadOffers(platform.store.GetString(IAPOfferManager::key)));
    EXPECT_NEAR(Offers().Countdown("offer.a"), 48 * 3600, 5);
}

TEST_F(StoreGame, TheVipPassOpensTheMusicFolderPickerWithoutAnAdvert)
{
    FolderPicker& picker = *hub->GetObject().Get<FolderPicker>();
    hub->localDiskPlayer->ShowFileWindow();
    Run(0.2f);
    EXPECT_FALSE(picker.IsOpen()) << "an advert first";
    EXPECT_TRUE(hub->adsManager->isAdsActive);
    Run(16);
    EXPECT_TRUE(picker.IsOpen()) << "once it was watched";
    // Closed here, so that the open picker checked after the purchase can only come from the
    // second request.
    picker.Cancel();

    Buy("vip.member");
    hub->localDiskPlayer->ShowFileWindow();
    // No frame has run since the request: with the pass the picker opens at once, where before it
    // had to wait for the advert to end.
    EXPECT_TRUE(picker.IsOpen());
    EXPECT_FALSE(hub->adsManager->isAdsActive);
    picker.Cancel();
}

} // namespace
} // namespace torvask
