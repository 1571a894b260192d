// The 3D city: its zones in their holders' colours, the outline of the selected one, its lights and its markers.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace torvask {

class Camera;
class MapMarkers;
class RacePoints;
class WorldMapHandler;
class Zones;

// Lives on the hub. The city is built in the scene where the map is first needed, and goes with that scene, so that
// a race keeps none of it: its model, its meshes and its markers.
class WorldMapView : public Component {
public:
    explicit WorldMapView(WorldMapHandler& handler) : map(handler) {}

    void Show(bool show);
    bool IsShown() const;
    // Brings the colours, the outline and the markers in line with the record and the selection.
    void Refresh();

    // In the map's own space.
    Vec3 PositionOf(const RacePoints& point);
    Vec3 PositionOf(const Zones& zone);

    // Gives a zone back the colour that it had before the player claimed it.
    void SetLatestColor(const Zones& zone);
    // Flickers from its colour now to its holder's.
    void FlashToHolderColor(const Zones& zone, float seconds);
    // Takes the light out of a zone, as if it were still locked.
    void Dim(const Zones& zone);

    // Call after the camera has moved.
    void PlaceMarkers(const Camera& camera);

private:
    void PlaceDailyRuns(Object& model);
    Object& City();
    // A zone has a mesh, and so a tint, for each level of detail.
    void ForEachLight(const Zones& zone, const std::function<void(Color&)>& visit);
    void SetLight(const Zones& zone, Color light);

    WorldMapHandler& map;
    Handle<Object> city;
    Handle<MapMarkers> markers;
};

} // namespace torvask
