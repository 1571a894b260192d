// The daily run: each open district's board of runner races, drawn anew every 8 hours on the network clock or after
// the reset advert, each raced once. The rosters are read from the store once, at launch, and written whole.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "worldmap/dailyrun/RunnerData.h"

#include <optional>
#include <vector>

namespace torvask {

class Store;

/// One district's roster as the board runs it.
struct RunnerDataContainer {
    std::string runnerId; ///< the district's id, the roster's key in the store
    int districtIndex = 0;
    /// Seconds left of the window, worked out from the roster's own stamp.
    std::int64_t countdown = 0;
};

class DailyRunManager : public Component {
public:
    explicit DailyRunManager(Store& store);

    RunData runData;
    std::vector<RunnerDataContainer> containers;
    /// The district whose board is shown.
    int districtIndex = 0;
    bool isOpen = false;
    /// The runner of the race now being run.
    std::optional<Runner> selectedRunner;

    /// From the district's daily-run point.
    void Init(int district);
    /// Back from a daily-run race.
    void InitShowRun();
    void Close();
    /// The card's tap: races the slot's runner, once a window.
    bool RaceRunner(int slot);
    /// The reset advert was watched: the shown roster is drawn anew.
    void ResetTimer();
    const DailyRunData& Roster(int district);
    void Save();

    void Created() override;
    void Frame() override;

private:
    RunnerDataContainer& Container(int district);
    /// Draws the roster again once its window has passed, and says how long it has left.
    void RefreshWaitTime(RunnerDataContainer& container);
    void Reset(RunnerDataContainer& container);
    void GenerateRunnerObj();
    void SetTimerLabel();

    Store& store;
    ui::Widget* screen = nullptr;
    std::vector<ui::Widget*> cards;
    std::int64_t shownSeconds = -1;
};

} // namespace torvask
