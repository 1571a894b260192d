// The timed offers: discounted bundles of the store's Offers list, each shown once as a pop-up when the player starts
// a game in its play-time window. A card counts down on the network clock from the first time it is seen; a Limited
// offer can no longer be bought once its time is up. The record of first sightings and shown pop-ups is "offers".
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace torvask {

class Store;
struct LootReward;

enum class IAPOfferType { Limited, Reguler };

struct IAPOfferObj {
    std::string skudId;
    IAPOfferType type = IAPOfferType::Limited;
    int discount = 0;
    int hour = 0;
    const LootReward* loot = nullptr;
};

struct OfferPopUp {
    std::string offer;
    float from = 0;
    float to = 0;
};

struct OfferTerms {
    std::vector<IAPOfferObj> offers;
    std::vector<OfferPopUp> popUps;

    static const OfferTerms& Get();
    const IAPOfferObj* Find(std::string_view product) const;
};

/// What the record keeps of an offer.
struct Offer {
    std::int64_t timeOpen = 0;
    bool isPoped = false;
};

/// "offers" as stored, and back; nullopt for a record that cannot be read.
std::optional<std::map<std::string, Offer>> ReadOffers(std::string_view json);
std::string WriteOffers(const std::map<std::string, Offer>& offers);

/// The card's countdown: "      hh:mm:ss.cc" under a day, "dDays, hh:mm:ss.cc" above, in bold italics.
std::string OfferTimerText(float seconds);
/// The price before the discount: the price plus its discount, in hundredths.
std::int64_t PriceBeforeDiscount(std::int64_t cents, int discount);

class IAPOfferManager : public Component {
public:
    static constexpr const char* key = "offers";

    explicit IAPOfferManager(Store& keyValues) : store(keyValues) {}

    std::map<std::string, Offer> offersData;

    /// Reads the record and registers the offers the player sees for the first time.
    void Load();
    /// On leaving the start screen: shows the offer due at this play time, once. False when none is due.
    bool PopUpAtStart(float playtime);
    void PopUpOffers(std::size_t index);
    void Close();
    void Save();

    /// Seconds left of the offer's window on the network clock; 0 when it cannot be told.
    float Countdown(const std::string& product) const;
    /// A Limited offer whose time is up, or that cannot be told (offline, the network time not ready); any offer
    /// once bought.
    bool Locked(const std::string& product) const;
    /// Fills the offer cards of a layout (the store's, the pop-up's).
    void Dress(ui::Widget& layout);
    /// The offer's car and visuals, granted again after a reset; currency and parts are not.
    void GeneratePurchasedItem(const LootReward& reward) const;

    void Created() override;
    void Frame() override;

private:
    void Grant(const std::string& product);
    void DressCard(ui::Widget& card, const IAPOfferObj& offer) const;
    /// What a card's countdown says in place of its figures (bought, offline, ended), or null while it runs.
    const char* CountdownWord(const IAPOfferObj& offer, float left) const;
    /// Every tenth of a second while cards are seen: their countdowns, or all of them when anything else changed.
    void Tick(ui::Widget& layout);
    std::uint64_t CardsState(const ui::Widget& layout) const;
    void RestoreOwned();

    Store& store;
    ui::Widget* popUp = nullptr;
    ui::Widget* storeScreen = nullptr;
    const IAPOfferObj* shown = nullptr;
    float sinceDressed = 0;
    std::uint64_t dressedState = 0;
};

} // namespace torvask
