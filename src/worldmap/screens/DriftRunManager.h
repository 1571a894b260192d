// The panel of a district's drift run: an endless race for the best score, with no rewards.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <string>

namespace torvask {

struct DriftRunContainer;

class DriftRunManager : public Component {
public:
    // Of the run shown last. The district's id is the key of its best score.
    std::string districtId;
    std::string districtName;
    std::string sceneName;

    void Init(const DriftRunContainer& container);
    void InitShowRun();
    void ProceedDriftRun();
    int PlayerHighScore() const;

    void Created() override;

private:
    ui::Widget* screen = nullptr;
};

} // namespace torvask
