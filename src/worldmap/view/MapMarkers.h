// The widgets that float over the city: a marker for each race and a name plate for each district.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "worldmap/view/RacePointUI.h"

#include <vector>

namespace torvask {

class Camera;
class WorldMapHandler;
struct DistrictContainer;

// Sits on the city's model, whose anchors are named after the races and the districts.
class MapMarkers : public Component {
public:
    explicit MapMarkers(WorldMapHandler& handler) : map(handler) {}

    // Shows every point's status, and the card of the selected one.
    void Refresh();

    void Created() override;
    void Disabled() override;
    void Frame() override;
    // Call after the camera has moved.
    void Place(const Camera& camera);

private:
    struct Floating {
        ui::Widget* widget;
        Vec3 position;
        bool wanted = true;
        bool quiet = false; // not shown from afar

        void Place(const Camera& camera) const;
    };
    struct Marker : Floating {
        RacePointUI face;
    };
    struct Plate : Floating {
        const DistrictContainer* district;
    };

    Floating Float(std::string_view pattern, std::string_view anchorName);
    void AddMarker(RacePoints& point);
    void AddPlate(const DistrictContainer& district);
    void ListMarkersAsTappable();
    void HandleTap();
    Marker* MarkerAt(Vec2 screenPoint);

    WorldMapHandler& map;
    ui::Widget* layer = nullptr;
    std::vector<Marker> markers;
    std::vector<Plate> plates;
    RacePointButton button;
};

} // namespace torvask
