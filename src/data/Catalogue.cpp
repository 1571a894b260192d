/*
 * Loads the game's parts, bosses, cars and bundles from JSON once and answers lookups by id. Small
 * reader functions turn one node each into a record, and ReadUnique gathers the records into the
 * catalogue's lists. Records refer to one another by plain pointers into those lists, so a list
 * must be complete before anything points into it and must not change afterwards. Content that
 * does not fit together is reported through Fail on the node concerned.
 */
#include "data/Catalogue.h"

#include "data/EnumContent.h"
#include "data/User.h"
#include "engine/render/Material.h"

#include <fmt/core.h>

#include <algorithm>

namespace torvask {
namespace {

// Searches from front to back and compares the given id member. The result points into the vector,
// so it holds only until that vector grows. An unknown id gives null.
template <class Record>
const Record* FindById(const std::vector<Record>& records, std::string Record::*field, std::string_view id)
{
    const auto found = std::ranges::find(records, id, field);
    return found == records.end() ? nullptr : &*found;
}

template <class Record>
const Record& RequireById(const std::vector<Record>& records, std::string Record::*field, const ContentNode& id)
{
    const Record* record = FindById(records, field, id.As<std::string>());
    if (!record) {
        // Fail must not return, since the line after this block dereferences the record.
        id.Fail(fmt::format("nothing has the id \"{}\"", id.As<std::string>()));
    }
    return *record;
}

// Compares each new record with those already read, so for the ids a, b, a it fails at the third
// node. The vector may move its records while it grows; take no pointers into it until this
// returns.
template <class Record>
void ReadUnique(const ContentNode& list, std::vector<Record>& records, std::string Record::*field, auto read)
{
    for (const ContentNode& node : list.Items()) {
        Record record = read(node);
        if (FindById(records, field, record.*field)) {
            node.Fail(fmt::format("the id \"{}\" is used twice", record.*field));
        }
        records.push_back(std::move(record));
    }
}

// {"part id": quantity, ...}
template <class Line>
std::vector<Line> ReadPartCounts(const ContentNode& node, const Catalogue& catalogue)
{
    // `Line` is Requirement or Loot here; both are built from a part and a quantity, in that
    // order.
    std::vector<Line> lines;
    for (const auto& [id, quantity] : node.Members()) {
        const CarParts* part = catalogue.FindPart(id);
        if (!part) {
            // The id is a key and has no node of its own, so the error is placed at its value.
            quantity.Fail(fmt::format("there is no part \"{}\"", id));
        }
        lines.push_back({part, quantity.template As<int>()});
    }
    return lines;
}

// Fields read with Optional keep the defaults of CarParts when absent: a part without creditCost
// costs 0, and one without keyType has LootBoxType::None.
CarParts ReadPart(const ContentNode& node)
{
    CarParts part;
    node.Required("partsId", part.partsId);
    node.Required("partsName", part.partsName);
    node.Required("description", part.description);
    part.icon = node["icon"].AsFile();
    node.Optional("iconObj", part.iconObj);
    node.Optional("bagType", part.bagType);
    node.Required("rarity", part.rarity);
    node.Optional("keyType", part.keyType);
    node.Required("type", part.type);
    node.Required("unlockType", part.unlockType);
    node.Optional("creditCost", part.creditCost);
    node.Optional("blitzCost", part.blitzCost);
    return part;
}

BossData ReadBoss(const ContentNode& node)
{
    BossData boss;
    node.Required("bossId", boss.bossId);
    node.Required("bossName", boss.bossName);
    node.Required("bossDesc", boss.bossDesc);
    node.Optional("itemName", boss.itemName);
    node.Optional("itemDesc", boss.itemDesc);
    node.Optional("collectibles", boss.collectibles);
    boss.character = node["character"].AsFile();
    boss.potrait = node["potrait"].AsFile();
    return boss;
}

// Takes the base struct, so performance and visual tiers share it.
void ReadPrice(const ContentNode& node, TierPrice& price)
{
    node.Required("requiredCredit", price.requiredCredit);
    node.Required("requiredBlitz", price.requiredBlitz);
}

UpgradeRequirement ReadUpgradeTable(const ContentNode& node, const Catalogue& catalogue)
{
    UpgradeRequirement table;
    for (const ContentNode& entry : node["performance"].Items()) {
        TierPerformance& tier = table.performance.emplace_back();
        ReadPrice(entry, tier);
        tier.topSpeed = ReadPartCounts<Requirement>(entry["topSpeed"], catalogue);
        tier.accel = ReadPartCounts<Requirement>(entry["accel"], catalogue);
        tier.handling = ReadPartCounts<Requirement>(entry["handling"], catalogue);
    }
    // The guide must already be loaded. With 5 performance tiers, a guide of 5 stages fails and
    // one of 6 passes.
    if (catalogue.guide.stages.size() <= table.performance.size()) {
        node["performance"].Fail("the guide needs one stage more than there are tiers");
    }
    for (const ContentNode& entry : node["visual"].Items()) {
        TierVisual& tier = table.visual.emplace_back();
        ReadPrice(entry, tier);
        tier.requirement = ReadPartCounts<Requirement>(entry["requirement"], catalogue);
    }
    return table;
}

std::vector<Livery> ReadLiveries(const ContentNode& list, const Catalogue& catalogue)
{
    std::vector<Livery> liveries;
    for (const ContentNode& node : list.Items()) {
        if (!Material::Exists(node.Get<std::string>("matLivery")))
            node["matLivery"].Fail("there is no such material");
        const auto boss = node.Find("bosses");
        // indexLivery is the list's size before this livery joins it, so the positions run 0, 1, 2
        // in file order. The boss pointer leads into the catalogue's own list, which is complete
        // before cars are read.
        liveries.push_back({.matLivery = node.Get<std::string>("matLivery"),
                            .type = node.Get<UnlockLiveryType>("type"),
                            .indexLivery = static_cast<int>(liveries.size()),
                            .price = node.Get<int>("price"),
                            .bosses = boss ? &catalogue.BossAt(*boss) : nullptr});
    }
    // A new CarAttributes wears position 0 and owns livery 0, so a kit with an empty list would
    // have nothing to show there.
    if (liveries.empty()) {
        list.Fail("a kit needs a livery");
    }
    return liveries;
}

// Only topSpeed must be given; the other statistics fall back on the defaults in CarObjStat.
void ReadDrivingStats(const ContentNode& node, CarObjStat& car)
{
    node.Required("topSpeed", car.topSpeed);
    node.Optional("acceleration", car.acceleration);
    node.Optional("handlingResponseTime", car.handlingResponseTime);
    node.Optional("brakeDuration", car.brakeDuration);
    node.Optional("brakeCooldown", car.brakeCooldown);
    node.Optional("nitroAccelPlusTime", car.nitroAccelPlusTime);
    node.Optional("nitroDuration", car.nitroDuration);
}

CarObjStat ReadCar(const ContentNode& node, const ContentNode& upgradeTables, const Catalogue& catalogue)
{
    CarObjStat car;
    node.Required("carId", car.carId);
    node.Required("carName", car.carName);
    node.Required("desc", car.desc);
    ReadDrivingStats(node, car);

    node.Required("unlockType", car.unlockType);
    node.Optional("creditPrice", car.creditPrice);
    node.Optional("blitzPrice", car.blitzPrice);
    // For other unlock types blueprintKey stays null and requiredBlueprint stays 0, even if the
    // file gives them.
    if (car.unlockType == UnlockType::Blueprint) {
        car.blueprintKey = &catalogue.PartAt(node["blueprintKey"]);
        node.Required("requiredBlueprint", car.requiredBlueprint);
    }

    // Tables are looked up by name, so several cars can name the same one and each gets its own
    // copy. This assignment replaces the whole requirement, so the car's id and liveries have to
    // be filled in after it.
    car.requirement = ReadUpgradeTable(upgradeTables[node.Get<std::string>("upgrades")], catalogue);
    car.requirement.CarId = car.carId;
    car.requirement.liveryTier1 = ReadLiveries(node["liveryTier1"], catalogue);
    car.requirement.liveryTier2 = ReadLiveries(node["liveryTier2"], catalogue);
    car.requirement.liveryTier3 = ReadLiveries(node["liveryTier3"], catalogue);
    node.Required("visualUpgradeAbility", car.visualUpgradeAbility);
    // With 3 visual tiers in the table, 1 to 3 pass, while 0 and 4 fail. The table must be read
    // before this check.
    if (car.visualUpgradeAbility < 1 || car.visualUpgradeAbility > std::ssize(car.requirement.visual)) {
        node["visualUpgradeAbility"].Fail("every kit stage offered needs a price in the upgrade table");
    }
    return car;
}

// {"car": id, "visualPacks": [{"visualKitTierUnlock": "Street", "liveryUnlock": [positions in that kit's list]}]}
PrizeCar ReadPrizeCar(const ContentNode& node, const Catalogue& catalogue)
{
    PrizeCar prize;
    prize.car = &catalogue.CarAt(node["car"]);
    const auto packs = node.Find("visualPacks");
    // True even for an empty visualPacks list: the presence of the key decides, not its content.
    prize.unlockVisual = packs.has_value();
    for (const ContentNode& entry : packs ? packs->Items() : std::vector<ContentNode>{}) {
        VisualPack& pack = prize.visualPacks.emplace_back();
        entry.Required("visualKitTierUnlock", pack.visualKitTierUnlock);
        // The tier's enum value serves as the stage number. A value outside 0 to 2 gets the empty
        // list, so any position given for it fails below.
        const auto& liveries = prize.car->requirement.LiveriesOf(static_cast<int>(pack.visualKitTierUnlock));
        for (const ContentNode& position : entry["liveryUnlock"].Items()) {
            // A negative position wraps to a huge unsigned number, so the single comparison below
            // catches -1 as well as a position past the end.
            const auto index = static_cast<std::size_t>(position.As<int>());
            if (index >= liveries.size()) {
                position.Fail("that kit has no such livery");
            }
            pack.liveryUnlock.push_back(liveries[index]);
        }
    }
    return prize;
}

// A kind left out counts as Chance::None. The values are matched to the members of LootboxChance
// by position, so this order must follow the struct's.
LootboxChance ReadChances(const ContentNode& node)
{
    const auto of = [&node](std::string_view kind) { return node.Get(kind, Chance::None); };
    return {of("credit"), of("blitz"), of("carParts"), of("carKey"), of("blueprint"), of("chestKey")};
}

// Only the id is required. An absent loot, prizeCar or chance leaves that member as LootReward
// sets it up.
LootReward ReadBundle(const ContentNode& node, const Catalogue& catalogue)
{
    LootReward bundle;
    node.Required("id", bundle.id);
    node.Optional("type", bundle.type);
    node.Optional("rewardCredit", bundle.rewardCredit);
    node.Optional("rewardBlitz", bundle.rewardBlitz);
    if (const auto loot = node.Find("loot")) {
        bundle.loot = ReadPartCounts<Loot>(*loot, catalogue);
    }
    if (const auto prize = node.Find("prizeCar")) {
        bundle.prizeCar = ReadPrizeCar(*prize, catalogue);
    }
    if (const auto chance = node.Find("chance")) {
        bundle.chance = ReadChances(*chance);
    }
    return bundle;
}

} // namespace

// Built on the first call and kept until the program ends. The readers are handed the catalogue as
// a parameter because calling Get while the constructor runs would enter the same static's
// initialisation again, which is undefined behaviour. If the constructor throws, the next call
// tries again.
const Catalogue& Catalogue::Get()
{
    static const Catalogue catalogue;
    return catalogue;
}

// Each file points only into those before it, whose lists are complete by then.
Catalogue::Catalogue()
{
    Content::ReadJson("data/parts.json", [this](const ContentNode& root) {
        ReadUnique(root["parts"], parts, &CarParts::partsId, ReadPart);
        // Looks its ids up in `parts`, so it has to follow the line that fills them.
        starterPack = ReadPartCounts<Requirement>(root["starterPack"], *this);
    });
    Content::ReadJson("data/bosses.json", [this](const ContentNode& root) {
        ReadUnique(root["bosses"], bosses, &BossData::bossId, ReadBoss);
    });
    Content::ReadJson("data/cars.json", [this](const ContentNode& root) {
        // Comes before the cars because ReadUpgradeTable measures each table against the guide.
        for (const ContentNode& stage : root["guide"].Items()) {
            guide.stages.push_back(
                {stage.Get<float>("topSpeed"), stage.Get<float>("accell"), stage.Get<float>("handling")});
        }
        ReadUnique(root["cars"], cars, &CarObjStat::carId,
                   [&](const ContentNode& node) { return ReadCar(node, root["upgradeTables"], *this); });
        // A new User holds the starter car both by id and by position in this list, and the two
        // must agree. If the starter car is moved in the file, its position no longer equals
        // indexCar and loading fails.
        if (CarIndex(User::starterCarId) != User().indexCar) {
            root["cars"].Fail(fmt::format("a new player's car is \"{}\" at {}", User::starterCarId, User().indexCar));
        }
    });
    // Last, because bundles point to parts and cars, and a prize car's packs draw on the liveries
    // read with the cars.
    Content::ReadJson("data/bundles.json", [this](const ContentNode& root) {
        ReadUnique(root["bundles"], bundles, &LootReward::id,
                   [this](const ContentNode& node) { return ReadBundle(node, *this); });
    });
}

const CarParts* Catalogue::FindPart(std::string_view partsId) const
{
    return FindById(parts, &CarParts::partsId, partsId);
}

const CarObjStat* Catalogue::FindCar(std::string_view carId) const
{
    return FindById(cars, &CarObjStat::carId, carId);
}

int Catalogue::CarIndex(std::string_view carId) const
{
    const CarObjStat* car = FindCar(carId);
    // The distance from the start of the list is the position: the third car gives 2. An id that
    // is not there gives -1, so check before using the result as an index.
    return car ? static_cast<int>(car - cars.data()) : -1;
}

const CarObjStat& Catalogue::StarterCar() const
{
    // Has no null check of its own; it relies on the constructor having compared the starter car's
    // position.
    return *FindCar(User::starterCarId);
}

// For reading content, where a missing part is an error in the file: it fails at the node that
// holds the id, while FindPart returns null and leaves the decision to its caller. CarAt, BossAt
// and BundleAt work the same way.
const CarParts& Catalogue::PartAt(const ContentNode& id) const
{
    return RequireById(parts, &CarParts::partsId, id);
}

const CarObjStat& Catalogue::CarAt(const ContentNode& id) const
{
    return RequireById(cars, &CarObjStat::carId, id);
}

const BossData& Catalogue::BossAt(const ContentNode& id) const
{
    return RequireById(bosses, &BossData::bossId, id);
}

const LootReward& Catalogue::BundleAt(const ContentNode& id) const
{
    return RequireById(bundles, &LootReward::id, id);
}

} // namespace torvask
