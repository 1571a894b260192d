/*
 * Keeps the list of placed props and converts it to and from JSON. Reading tolerates damage: an
 * unreadable document yields an empty garage, while a bad entry is dropped on its own. Entries are
 * checked one by one against the rules, then the garage's limit is applied, and last the indices
 * are checked as a set and renumbered if they clash. Edits address props by index, which is an id
 * that deletion can change.
 */
#include "garage/props/PlayerGarageData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace torvask {

using Json = nlohmann::ordered_json;

// The entry's index is stored as the caller set it; only the counter moves.
void PlayerGarageData::AddProp(PlacedObject obj)
{
    placedObjects.push_back(std::move(obj));
    ++counter;
}

PlacedObject* PlayerGarageData::Find(int id)
{
    // The pointer goes into the vector, so adding or deleting a prop can invalidate it.
    const auto found = std::ranges::find(placedObjects, id, &PlacedObject::index);
    return found == placedObjects.end() ? nullptr : &*found;
}

void PlayerGarageData::UpdatePosition(int id, Vec3 pos, Vec3 rot)
{
    if (PlacedObject* entry = Find(id)) {
        entry->position = pos;
        entry->rotation = rot;
    }
}

void PlayerGarageData::DeleteProp(int id)
{
    const auto found = std::ranges::find(placedObjects, id, &PlacedObject::index);
    if (found != placedObjects.end())
        placedObjects.erase(found);
    // Indices are closed up to match positions: after deleting 1 from 0, 1, 2, 3, the old 2 and 3
    // become 1 and 2. An id held from before the call may then name another prop.
    for (std::size_t position = 0; position < placedObjects.size(); ++position)
        placedObjects[position].index = static_cast<int>(position);
    --counter;
}

namespace {

Json VectorJson(Vec3 value)
{
    return {{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

// A missing member or axis reads as 0, while one that is present but malformed gives nothing,
// which makes ReadEntry drop the prop.
std::optional<Vec3> ReadVector(const Json& entry, const char* member)
{
    if (!entry.contains(member))
        return Vec3{0};
    const Json& value = entry[member];
    if (!value.is_object())
        return std::nullopt;
    Vec3 result{0};
    for (int axis = 0; axis < 3; ++axis) {
        const char* name = std::array{"x", "y", "z"}[static_cast<std::size_t>(axis)];
        if (!value.contains(name))
            continue;
        // Checked as a double, before narrowing to float, so that infinite or enormous values
        // never reach a position.
        if (!value[name].is_number() || !std::isfinite(value[name].get<double>()) ||
            std::abs(value[name].get<double>()) > 1e6)
            return std::nullopt;
        result[axis] = value[name].get<float>();
    }
    return result;
}

std::optional<int> ReadWhole(const Json& value)
{
    if (!value.is_number_integer())
        return std::nullopt;
    // Read at 64 bits so that the range test sees the real value: 3000000000 is refused instead of
    // wrapping to a negative int.
    const auto number = value.get<std::int64_t>();
    if (number < 0 || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

/// Nothing when the entry is to be dropped; `why` then says why, or is empty for a quiet drop.
std::optional<PlacedObject> ReadEntry(const Json& entry, const GarageRules& rules, std::string& why)
{
    if (!entry.is_object()) {
        why = "not an object";
        return std::nullopt;
    }
    // This is the quiet case: `why` stays empty, so ReadGarageData neither logs nor counts it.
    if (!entry.contains("objectId") || !entry["objectId"].is_string() ||
        entry["objectId"].get_ref<const std::string&>().empty())
        return std::nullopt;
    PlacedObject placed;
    placed.objectId = entry["objectId"].get<std::string>();
    if (!rules.knownProp(placed.objectId)) {
        why = "an unknown prop";
        return std::nullopt;
    }
    // An entry without an index keeps the struct's default; any clash that causes is settled by
    // IndicesHold.
    if (entry.contains("index")) {
        const std::optional<int> index = ReadWhole(entry["index"]);
        if (!index) {
            why = "a bad index";
            return std::nullopt;
        }
        placed.index = *index;
    }
    const std::optional<Vec3> position = ReadVector(entry, "position");
    const std::optional<Vec3> rotation = ReadVector(entry, "rotation");
    if (!position || !rotation) {
        why = "a bad position or rotation";
        return std::nullopt;
    }
    // The floor's corners are 2D, so their y bounds the position's z. The edges themselves are
    // allowed, and height is not tested.
    if (position->x < rules.floorMin.x || position->x > rules.floorMax.x || position->z < rules.floorMin.y ||
        position->z > rules.floorMax.y) {
        why = "off the floor";
        return std::nullopt;
    }
    placed.position = *position;
    placed.rotation = *rotation;
    if (entry.contains("buildEnd")) {
        if (!entry["buildEnd"].is_number_integer() || entry["buildEnd"].get<std::int64_t>() < 0) {
            why = "a bad build time";
            return std::nullopt;
        }
        placed.buildEnd = entry["buildEnd"].get<std::int64_t>();
    }
    return placed;
}

// Each index must be unique and below the counter. With a counter of 3, indices 0 and 2 hold
// despite the gap, but 0 and 0, or a 3, do not.
bool IndicesHold(const PlayerGarageData& data)
{
    std::set<int> seen;
    for (const PlacedObject& entry : data.placedObjects)
        if (entry.index >= data.counter || !seen.insert(entry.index).second)
            return false;
    return true;
}

} // namespace

std::string PlayerGarageData::ToJson() const
{
    Json entries = Json::array();
    for (const PlacedObject& entry : placedObjects) {
        Json item = {{"index", entry.index},
                     {"objectId", entry.objectId},
                     {"position", VectorJson(entry.position)},
                     {"rotation", VectorJson(entry.rotation)}};
        // A zero end time is left out of the document, and ReadEntry accepts an entry without one.
        if (entry.buildEnd)
            item["buildEnd"] = entry.buildEnd;
        entries.push_back(std::move(item));
    }
    const Json document = {{"garageSizeId", garageSizeId}, {"placedObjects", std::move(entries)}, {"counter", counter}};
    return document.dump(2);
}

PlayerGarageData ReadGarageData(std::string_view text, const GarageRules& rules)
{
    PlayerGarageData data;
    // With exceptions turned off, bad syntax gives a discarded value, which is not an object, so
    // the next test covers both that and a wrong top-level type.
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) {
        Log::Warning("The garage layout cannot be read; the garage starts empty");
        return data;
    }
    if (document.contains("garageSizeId")) {
        // The size is an index into `rules.limits`, so it must be checked before the lookup of the
        // limit below.
        const std::optional<int> size = ReadWhole(document["garageSizeId"]);
        if (size && *size < static_cast<int>(rules.limits.size()))
            data.garageSizeId = *size;
        else
            Log::Warning("The garage layout names an unknown garage size; it is the smallest");
    }
    // An unusable counter becomes 0, which no index is below, so any kept props get renumbered
    // further down.
    if (document.contains("counter"))
        data.counter = ReadWhole(document["counter"]).value_or(0);
    // Without any limits the limit is 0, and every prop is dropped.
    const int limit = rules.limits.empty() ? 0 : rules.limits[static_cast<std::size_t>(data.garageSizeId)];
    if (document.contains("placedObjects") && document["placedObjects"].is_array()) {
        int dropped = 0;
        for (const Json& entry : document["placedObjects"]) {
            std::string why;
            std::optional<PlacedObject> placed = ReadEntry(entry, rules, why);
            // Earlier entries win: once the limit is reached, later valid ones are dropped.
            // Dropped entries take up no room.
            if (placed && static_cast<int>(data.placedObjects.size()) < limit) {
                data.placedObjects.push_back(std::move(*placed));
                continue;
            }
            if (placed)
                why = "past the garage's limit";
            // Counting goes on after the fifth message: eight drops with a reason log five lines,
            // then a total of 8.
            if (!why.empty() && ++dropped <= 5)
                Log::Warning("A prop of the garage layout is dropped: {}", why);
        }
        if (dropped > 5)
            Log::Warning("{} props of the garage layout are dropped in all", dropped);
    }
    // Runs after the drops, because only the kept entries matter. Indices that hold are left
    // untouched, gaps included.
    if (!IndicesHold(data)) {
        for (std::size_t position = 0; position < data.placedObjects.size(); ++position)
            data.placedObjects[position].index = static_cast<int>(position);
        data.RefreshCounter();
    }
    return data;
}

} // namespace torvask
