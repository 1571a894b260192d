/*
 * Keeps a floating widget over each race point and district of the map. Created clones them from
 * patterns in one layer, and Refresh sets their look and the `wanted` and `quiet` flags from the
 * career's state. Place reads those flags to position, size and fade the widgets for a camera.
 * Frame handles a tap and then hides the layer, so the markers stay on the screen only while Place
 * is called again after it.
 */
#include "worldmap/view/MapMarkers.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "ui/notification/Phrasebook.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/view/MapLook.h"

namespace torvask {
namespace {

constexpr float offScreenMargin = 140;

} // namespace

void MapMarkers::Floating::Place(const Camera& camera) const
{
    // The second value is a size, so it takes the margin twice: the area runs from 140 before the
    // screen to 140 past it. Widgets thus slide out over the edge before they are switched off.
    const Rect screen{Vec2(-offScreenMargin), Input::ScreenSize() + 2 * offScreenMargin};
    const std::optional<Vec2> point = wanted ? camera.WorldToScreen(position) : std::nullopt;
    widget->SetActive(point && screen.Contains(*point));
    if (!widget->IsActive())
        return;
    const MapLook::Markers& look = MapLook::Get().markers;
    const Object& eye = camera.GetObject();
    // Depth is measured along the view direction, not straight to the marker, so `span` is the
    // height of the view at that depth: at 90 degrees and a depth of 1000 it is 2000.
    const float depth = glm::dot(position - eye.Position(), eye.Forward());
    const float span = 2 * depth * std::tan(camera.fieldOfView / 2 * degToRad);
    widget->position = widget->PositionAt(*point);
    // The power softens the shrinking: at twice fullSizeSpan the scale is about 0.66 and not 0.5,
    // before the bounds apply.
    widget->scale = Vec2(std::clamp(std::pow(look.fullSizeSpan / span, 0.6f), look.sizeBounds.x, look.sizeBounds.y));
    widget->alpha = InverseLerp(look.headerFadeHeights.x, look.headerFadeHeights.y, point->y);
    if (quiet)
        widget->alpha *= 1 - InverseLerp(look.quietFadeSpans.x, look.quietFadeSpans.y, span);
}

void MapMarkers::Created()
{
    layer = &ui::Load("worldmap/markers");
    layer->DestroyWith(*this);
    for (DistrictContainer& district : map.districtContainer) {
        AddPlate(district);
        for (RacePoints& point : district.uniqueRaces)
            AddMarker(point);
    }
    for (RacePoints* point : map.racePointContainer)
        AddMarker(*point);
    ListMarkersAsTappable();
}

MapMarkers::Floating MapMarkers::Float(std::string_view pattern, std::string_view anchorName)
{
    ui::Widget& widget = layer->Get(pattern).Clone();
    // Without its name a clone cannot be mistaken for the pattern when the next one is looked up.
    widget.name.clear();
    return {&widget, GetObject().Require(anchorName).Position()};
}

void MapMarkers::AddMarker(RacePoints& point)
{
    const Floating floating = Float("Marker", point.id);
    markers.push_back({floating, RacePointUI(point, *floating.widget)});
}

void MapMarkers::AddPlate(const DistrictContainer& district)
{
    const DisctrictData& data = district.districtData;
    const Floating floating = Float("Plate", data.districtName);
    floating.widget->Get<ui::Label>("Name").SetText(data.districtName);
    floating.widget->Get<ui::Sprite>("Emblem").SetImage(data.gangLogo);
    // The plate keeps the district's address, so the map's districts must not move in memory while
    // plates exist.
    plates.push_back({floating, &district});
}

void MapMarkers::ListMarkersAsTappable()
{
    ui::Ui::AddSightings(*this, [this](std::vector<ui::Sighting>& list) {
        const Rect screen{{0, 0}, Input::ScreenSize()};
        for (const Marker& marker : markers) {
            const Rect rect = marker.face.pin->ScreenRect();
            const RacePoints& point = *marker.face.racePoint;
            // The last value tells whether a tap on the pin's centre would reach this marker: it
            // is false while the map takes no press or when MarkerAt picks a neighbour that
            // overlaps it.
            if (marker.widget->IsVisible() && screen.Contains(rect.Centre()))
                list.push_back({point.id, Translated(point.RacePointStatus()), rect,
                                map.TakesPress() && MarkerAt(rect.Centre()) == &marker});
        }
    });
}

void MapMarkers::Refresh()
{
    for (Marker& marker : markers) {
        const RacePoints& point = *marker.face.racePoint;
        marker.wanted = map.ZoneOf(point).isUnlocked();
        // The race now selected stays in full view even when it is claimed or still locked.
        marker.quiet = &point != map.race && (point.Claimed() || !point.unlock());
        marker.face.Init();
        marker.face.ShowAttributesUI(&point == map.race);
    }
    for (const Plate& plate : plates) {
        const DistrictContainer& district = *plate.district;
        // Winning the last zone counts as holding the district, so each district needs at least
        // one zone.
        const bool conquered = district.zones.back().isClaimed();
        plate.widget->accent = MapLook::Get().heightColor(conquered ? Gangs::Player : district.districtData.gang);
        plate.widget->Get("Locked").SetActive(!district.unlocked);
    }
}

void MapMarkers::Disabled()
{
    layer->SetActive(false);
}

void MapMarkers::Place(const Camera& camera)
{
    layer->SetActive(true);
    for (const Marker& marker : markers)
        marker.Place(camera);
    for (const Plate& plate : plates)
        plate.Place(camera);
}

MapMarkers::Marker* MapMarkers::MarkerAt(Vec2 screenPoint)
{
    Marker* nearest = nullptr;
    // Starting at the tap radius makes it the limit: a marker has to be strictly nearer than that,
    // and then nearer than the best so far. With none in reach the result is null.
    float least = MapLook::Get().markers.tapRadius;
    for (Marker& marker : markers) {
        if (!marker.widget->IsVisible())
            continue;
        const float distance = glm::distance(marker.face.pin->ScreenRect().Centre(), screenPoint);
        if (distance < least) {
            nearest = &marker;
            least = distance;
        }
    }
    return nearest;
}

void MapMarkers::Frame()
{
    // The tap is handled before the layer is hidden, while the markers still stand where Place
    // last put them.
    if (Input::TouchCount() == 1 && map.TakesPointer())
        HandleTap();
    // Shown again by Place, which only a live map camera calls.
    layer->SetActive(false);
}

void MapMarkers::HandleTap()
{
    const TouchPoint& touch = Input::Touches().front();
    // Only the frame in which the finger lands counts, so a held or dragging finger does not tap
    // again.
    Marker* marker = touch.phase == TouchPhase::Began && !ui::Ui::Owns(touch.id) ? MarkerAt(touch.position) : nullptr;
    if (!marker)
        return;
    marker->face.Bounce();
    // Each tap that hits a marker makes it bounce, but the race is pressed only when Tap accepts
    // it, given the point, the time and the longest wait between two taps.
    if (button.Tap(*marker->face.racePoint, Time::Now(), MapLook::Get().markers.waitTime))
        map.Press(*marker->face.racePoint);
}

} // namespace torvask
