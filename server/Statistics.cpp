// Each player's statistics: whole numbers by name, of which the server keeps the highest ever sent.
#include "Services.h"

#include <limits>

namespace backend {

namespace {

constexpr std::size_t nameLength = 50;
constexpr std::size_t statisticsPerUpdate = 25;

json UpdatePlayerStatistics(Call& call)
{
    const auto statistics = call.body.find("Statistics");
    if (statistics == call.body.end() || !statistics->is_array() || statistics->empty() ||
        statistics->size() > statisticsPerUpdate)
        throw errors::InvalidParams("Statistics is a list of 1 to 25 names and values.",
                                    {{"Statistics", json::array({"1 to 25 entries"})}});
    // One statement serves the whole list. The max keeps the stored value when a lower one comes,
    // while updated still moves on: with 120 stored, sending 90 leaves 120 with the new time.
    Statement& keep = call.database.Prepare(
        "INSERT INTO statistics(player, name, value, updated) VALUES(?, ?, ?, ?) ON CONFLICT(player, name) DO UPDATE "
        "SET value = max(value, excluded.value), updated = excluded.updated");
    for (const json& entry : *statistics) {
        if (!entry.is_object())
            throw errors::InvalidParams("Each statistic is an object.", {{"Statistics", json::array({"objects"})}});
        const std::string name = RequiredText(entry, "StatisticName", nameLength);
        const auto value = entry.find("Value");
        // The type is tested before the value is read as a number, so a text or a fraction such as
        // 3.5 is refused here. Values must fit 32 signed bits: 2147483647 passes and 2147483648
        // does not.
        if (value == entry.end() || !value->is_number_integer() ||
            value->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            value->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
            throw errors::InvalidParams("Value is a whole number.", {{"Value", json::array({"a whole number"})}});
        // A name given twice in one list meets its own first row, so the higher of the two stays.
        keep.Bind(call.player, name, value->get<std::int64_t>(), call.now).Run();
    }
    return json::object();
}

} // namespace

void AddStatisticsOperations(Registry& registry)
{
    registry.operations["UpdatePlayerStatistics"] = {.run = UpdatePlayerStatistics, .writes = true};
}

} // namespace backend
