// Takes a picture of the screen without its own interface, and shares it.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torvask {

class ContentNode;
struct Screenshot;

struct ShareSettings {
    std::string subject;
    std::string message;
    std::string url;
    /// Also keep a copy in the data folder.
    bool saveImage = false;
};

void Read(const ContentNode& node, ShareSettings& settings);

/// Runs on real time, so it works while the game is paused.
class CameraShot : public Component {
public:
    ShareSettings settings;
    /// Hidden while the picture is taken.
    std::vector<Handle<ui::Widget>> panels;
    /// Once the panels are back: where the picture is, or nothing when it could not be written.
    std::function<void(const std::optional<std::string>& file)> onTaken;

    void TakeAShot();
    virtual std::string SharedText() const { return settings.message; }

private:
    Routine Shooting();
    void SetPanelAlpha(float alpha) const;
    std::optional<std::string> Save(const Screenshot& picture) const;

    RoutineId shooting;
};

} // namespace torvask
