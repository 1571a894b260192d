// Tells the player when the saved game could not be read, or cannot be written.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace torvask {

/// The news waits for a screen on which an alert can be seen.
class SaveWatcher : public Component {
public:
    void Created() override;
    void Frame() override;
    void Destroyed() override;

private:
    std::string news;
};

} // namespace torvask
