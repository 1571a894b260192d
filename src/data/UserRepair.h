// Makes a readable but impossible record (edited, or from another version) safe to play on.
#pragma once

namespace torvask {

struct Catalogue;
struct User;

// Afterwards the selected car is owned, listed and at `indexCar`, and every number is in its range.
// Entries with unknown ids are kept, since a later version may know them. A sound record is unchanged.
void RepairUser(User& user, const Catalogue& catalogue);

} // namespace torvask
