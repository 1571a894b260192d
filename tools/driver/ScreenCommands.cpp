// The requests that look at the screen.
#include "driver/Driver.h"
#include "engine/ui/Ui.h"

namespace torvask {

Json Commands::Shot(Driver& driver, const Json& request)
{
    const std::string path = request.at("path");
    if (!driver.game.Draw().Capture().SavePng(path))
        throw Refusal("cannot write " + path);
    return {};
}

Json Commands::Widgets(Driver&, const Json&)
{
    Json widgets = Json::array();
    for (const ui::Sighting& seen : ui::Ui::Sightings()) {
        const Vec4 rect = Vec4(seen.rect.position, seen.rect.size) * Input::PixelsPerUnit();
        widgets.push_back({{"name", seen.name},
                           {"text", seen.text},
                           {"rect", {rect.x, rect.y, rect.z, rect.w}},
                           {"tappable", seen.tappable}});
    }
    return {{"widgets", widgets}};
}

} // namespace torvask
