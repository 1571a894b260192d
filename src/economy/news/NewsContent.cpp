/*
 * Loads the news items and redeem codes, refuses rows that could not be paid, and pays the prizes
 * they carry. Both lists share the prize checks in ReadPrize; the reader then adds the rules of
 * its own list, and News and FindCode hand out the loaded table. PayPrize changes balances or
 * brings out a box but does not save, so that is left to the caller.
 */
#include "economy/news/NewsContent.h"

#include "data/Catalogue.h"
#include "data/EnumContent.h"
#include "data/GlobalUserData.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "hub/GameManager.h"
#include "ui/panels/CurrencyManager.h"

#include <set>

namespace torvask {
namespace {

// A field left out keeps the default of NewsPrize, so a SupplyDrop without a `lootType` is a
// Common box. Only the amount that matches the type must be above 0, and PayPrize pays no other.
void ReadPrize(const ContentNode& node, NewsPrize& row)
{
    row.rewardType = node.Get<RewardType>("rewardType");
    node.Optional("rewardCredit", row.rewardCredit);
    node.Optional("rewardBlitz", row.rewardBlitz);
    node.Optional("lootType", row.lootType);
    if (row.rewardCredit < 0 || row.rewardBlitz < 0)
        node.Fail("a prize is never negative");
    if (row.rewardType == RewardType::Credit && row.rewardCredit <= 0)
        node.Fail("a credit prize needs its rewardCredit");
    if (row.rewardType == RewardType::Blitz && row.rewardBlitz <= 0)
        node.Fail("a blitz prize needs its rewardBlitz");
    if (row.rewardType == RewardType::SupplyDrop && row.lootType == LootBoxType::None)
        node.Fail("a box is Common, Rare or Epic");
}

} // namespace

// Beside the type, where the content reader finds it.
static void Read(const ContentNode& node, NewsContent& content)
{
    std::set<std::string> ids;
    for (const ContentNode& item : node["news"].Items()) {
        NewsData news;
        item.Required("newsId", news.newsId);
        item.Required("newsName", news.newsName);
        item.Required("newsDesc", news.newsDesc);
        ReadPrize(item, news);
        // Only a CustomBox gets a bundle; for other types the pointer stays null. It refers to the
        // catalogue's own object, and the claim passes that one address to both Reserve and
        // CommenceView.
        if (news.rewardType == RewardType::CustomBox)
            news.lootReward = &Catalogue::Get().BundleAt(item["lootReward"]);
        if (!ids.insert(news.newsId).second)
            item.Fail("a second news item named \"" + news.newsId + "\"");
        content.newsDataList.push_back(std::move(news));
    }
    std::set<std::string> codes;
    for (const ContentNode& row : node["codes"].Items()) {
        ReedemCode code;
        row.Required("code", code.code);
        ReadPrize(row, code);
        if (code.rewardType == RewardType::CustomBox)
            row.Fail("a code pays credit, blitz or a box (SupplyDrop)");
        // Emptiness is tested before the insert, whose `second` is false when the code is already
        // in the set.
        if (code.code.empty() || !codes.insert(code.code).second)
            row.Fail("a code is not empty, and not given twice");
        // Moved last, once the checks are done; the set holds its own copy of the text.
        content.codex.push_back(std::move(code));
    }
}

namespace {

const Tuning<NewsContent> news("data/rewards/news.json");

} // namespace

const NewsContent& News()
{
    return *news;
}

void PayPrize(const NewsPrize& prize)
{
    GameManager& hub = Hub();
    User& user = hub.userData->data;
    switch (prize.rewardType) {
    case RewardType::Credit: {
        // Taken before the balance changes, so the bar has a starting point: 200 held and 50 added
        // counts from 200 to 250.
        const int before = user.credit;
        hub.userData->AddCredit(prize.rewardCredit);
        hub.currency->SetCredit(before, user.credit);
        break;
    }
    case RewardType::Blitz: {
        const int before = user.blitz;
        hub.userData->AddBlitz(prize.rewardBlitz);
        hub.currency->SetBlitz(before, user.blitz);
        break;
    }
    // The box is rolled and reserved inside this call, so a save made afterwards covers its
    // contents.
    case RewardType::SupplyDrop: hub.lootboxVisualizer->InitViewGachaBoxes(prize.lootType); break;
    case RewardType::CustomBox: break;
    }
}

// The result points into the loaded table and is not the caller's to free.
const ReedemCode* FindCode(std::string_view typed)
{
    for (const ReedemCode& row : news->codex)
        if (row.code == typed)
            return &row;
    return nullptr;
}

} // namespace torvask
