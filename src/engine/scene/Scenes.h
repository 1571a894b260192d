// Scenes by name: each is a function that builds its objects.
#pragma once

#include "engine/core/Engine.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace torvask {

class Scenes : public System {
public:
    /// `build` runs inside an Assembly each time the scene is loaded.
    static void Register(std::string name, std::function<void()> build);
    static bool Exists(std::string_view name);

    /// At the start of the next frame, replaces every object that is not kept. The last request wins.
    /// An unknown name is logged as an error and changes nothing.
    static void Load(std::string_view name);
    /// Empty before the first load.
    static const std::string& Active();
    static bool IsLoading();

    void BeginFrame() override;

private:
    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::string active;
    std::optional<std::string> requested;
};

} // namespace torvask
