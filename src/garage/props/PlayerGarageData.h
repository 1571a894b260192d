// The props placed in the player's garage: which, where and turned how. Kept apart from the player record, under the
// store key "garageData", and sent as the same text to the cloud and to friends.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace torvask {

struct PlacedObject {
    /// Identity within its layout; the prop in the scene carries the same number.
    int index = 0;
    std::string objectId;
    /// Relative to the garage's prop parent; the rotation in Euler degrees.
    Vec3 position{0};
    Vec3 rotation{0};
    /// Network-clock ticks at which its build ends; 0 once it has finished. Older layouts leave it out.
    std::int64_t buildEnd = 0;

    bool operator==(const PlacedObject&) const = default;
};

struct PlayerGarageData {
    /// Index into the editor's prop limits.
    int garageSizeId = 0;
    std::vector<PlacedObject> placedObjects;
    /// The index that the next placed prop receives.
    int counter = 0;

    void AddProp(PlacedObject obj);
    /// The first entry of that index, if any.
    void UpdatePosition(int id, Vec3 pos, Vec3 rot);
    /// Removes the first entry of that index, then numbers the rest 0, 1, 2... in list order.
    void DeleteProp(int id);
    void RefreshCounter() { counter = static_cast<int>(placedObjects.size()); }
    PlacedObject* Find(int id);

    /// Indented JSON, the members in the order that other readers expect.
    std::string ToJson() const;

    bool operator==(const PlayerGarageData&) const = default;
};

/// What a stored layout may hold, for reading one that may be damaged or hostile.
struct GarageRules {
    /// The prop limit of each garage size.
    std::vector<int> limits;
    std::function<bool(std::string_view objectId)> knownProp;
    /// The floor's extent in x and z, relative to the prop parent.
    Vec2 floorMin{0};
    Vec2 floorMax{0};
};

/// Reads what is valid and drops the rest with a log line: text that is not JSON gives an empty layout; an entry
/// without an id is dropped quietly, as are (with a line) those of an unknown prop, of wrong types, of numbers that are
/// not finite, or off the floor; entries past the size's limit are dropped; an unknown size is the smallest. When the
/// indices are not unique and below the counter, the entries are numbered again in order.
PlayerGarageData ReadGarageData(std::string_view text, const GarageRules& rules);

} // namespace torvask
