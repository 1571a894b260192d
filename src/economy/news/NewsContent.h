// What a designer writes for the news inbox and the redeem codes (content/data/rewards/news.json).
#pragma once

#include "data/Enums.h"
#include "data/LocalizedString.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvask {

struct LootReward;

/// What a news item or a code pays.
struct NewsPrize {
    RewardType rewardType = RewardType::Credit;
    int rewardCredit = 0;
    int rewardBlitz = 0;
    LootBoxType lootType = LootBoxType::Common;
};

/// One news item: its prize is claimed once, under `newsId`.
struct NewsData : NewsPrize {
    std::string newsId;
    LocalizedString newsName;
    LocalizedString newsDesc;
    /// The bundle that a `CustomBox` reveals.
    const LootReward* lootReward = nullptr;
};

/// One row of the redeem table.
struct ReedemCode : NewsPrize {
    std::string code;
};

struct NewsContent {
    std::vector<NewsData> newsDataList; ///< in the order shown
    std::vector<ReedemCode> codex;
};

/// Checked as it is read: ids and codes are unique, amounts are not negative, a box is Common, Rare or Epic, and a
/// code pays credit, blitz or a box (a `CustomBox` code would have nothing to show, so it is refused).
const NewsContent& News();

/// Pays credit or blitz at once, counting the bar up to the stored balance, or opens a box of `lootType` on the
/// pedestal, whose reveal pays it. A `CustomBox` is the inbox's own.
void PayPrize(const NewsPrize& prize);

/// The first row whose code is exactly `typed`, letter case included; null for none.
const ReedemCode* FindCode(std::string_view typed);

} // namespace torvask
