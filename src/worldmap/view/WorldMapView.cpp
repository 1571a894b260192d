/*
 * Builds the city on first need, then keeps its zone colours, outline and markers in step with the
 * map's data. City() makes the model hidden, so Show has to turn it on. Zones and races are found
 * in the model by their ids. A zone's colour is changed through ForEachLight, so that both levels
 * of detail match.
 */
#include "worldmap/view/WorldMapView.h"

#include "data/User.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/view/MapLook.h"
#include "worldmap/view/MapMarkers.h"

namespace torvask {
namespace {

// The outskirts, the water and the lights reach far beyond the screen. Cut into tiles this wide, only what is in sight
// of the camera is drawn.
constexpr float tileSize = 9000;

void CutIntoTiles(const Object& city)
{
    city.ForEachInTree<MeshRenderer>([](MeshRenderer& renderer) {
        const Vec3 reach = renderer.mesh->bounds.extents;
        // Height doesn't count, as the tiles are measured across the ground.
        if (std::max(reach.x, reach.z) <= tileSize)
            return;
        std::vector<std::size_t> sourcePart;
        // Tiling fills sourcePart with the old part that each new one came from. If it gives 0, 0,
        // 1, the materials become the first, the first and the second, so each tile keeps its
        // look.
        renderer.mesh = renderer.mesh->Tiled(tileSize, sourcePart);
        std::vector<MaterialPtr> materials;
        for (const std::size_t part : sourcePart)
            materials.push_back(renderer.materials.at(part));
        renderer.materials = std::move(materials);
    });
}

Color HolderLight(Gangs holder, float share = 1)
{
    // The share scales the colour alone; alpha stays 1.
    return {Vec3(MapLook::Get().heightColor(holder)) * share, 1};
}

float LightShare(const DistrictContainer& district, const Zones& zone)
{
    if (zone.isUnlocked())
        return 1;
    return district.unlocked ? MapLook::Get().lockedZoneLight : MapLook::Get().lockedDistrictLight;
}

} // namespace

// The city has a place for each drift run; a district's daily run stands beside it.
void WorldMapView::PlaceDailyRuns(Object& model)
{
    for (const DistrictContainer& district : map.districtContainer) {
        const RacePoints* drift = nullptr;
        // With several drift runs the last one counts; with none, the district's daily run gets no
        // place here.
        for (const RacePoints& point : district.uniqueRaces)
            if (point.racePointType == RacePointType::DriftRun)
                drift = &point;
        // A place that the model already has under this id is left where it is.
        for (const RacePoints& point : district.uniqueRaces)
            if (drift && point.racePointType == RacePointType::DailyRun && !model.Find(point.id))
                model.CreateChild(point.id).SetLocalPosition(model.Require(drift->id).LocalPosition() +
                                                             MapLook::Get().markers.dailyRunOffset);
    }
}

Object& WorldMapView::City()
{
    // The handle is empty before the first use and again once the scene has taken the city away,
    // so either case builds a new one.
    if (!city) {
        city = SpawnModel("models/worldmap/city.glb");
        CutIntoTiles(*city);
        city->SetPosition(MapLook::origin);
        PlaceDailyRuns(*city);
        // The markers come after the daily runs' places, since they look for anchors named after
        // the races.
        markers = city->Add<MapMarkers>(map);
        city->SetActive(false);
    }
    return *city;
}

void WorldMapView::ForEachLight(const Zones& zone, const std::function<void(Color&)>& visit)
{
    for (const char* detail : {"Near", "Far"})
        visit(City().Require(zone.zoneId).Require(detail).Get<MeshRenderer>()->tint);
}

void WorldMapView::SetLight(const Zones& zone, Color light)
{
    ForEachLight(zone, [light](Color& tint) { tint = light; });
}

bool WorldMapView::IsShown() const
{
    return city && city->ActiveSelf();
}

void WorldMapView::Show(bool show)
{
    // Hiding a city that was never built ends here, without loading the model.
    if (show == IsShown())
        return;
    City().SetActive(show);
    MeshRenderer& light = *City().Require("Light").Get<MeshRenderer>();
    // An earlier fade must stop first, or it would go on writing the alpha that is reset below.
    // The light is full 0.9 seconds after showing: 0.5 of delay and 0.4 of fade.
    Tweens::Kill(light);
    light.tint.a = 0;
    if (show)
        Tweens::Field(light, light.tint.a, 1, 0.4f).SetDelay(0.5f);
}

void WorldMapView::Refresh()
{
    for (const DistrictContainer& district : map.districtContainer) {
        for (const Zones& zone : district.zones) {
            SetLight(zone, HolderLight(zone.zone().gang, LightShare(district, zone)));
            // Zones are compared by address, so currentZone() has to refer to the record's own
            // object, not to a copy.
            City().Require(zone.zoneId).Require("Outline").SetActive(&zone == &map.currentZone());
        }
    }
    markers->Refresh();
}

Vec3 WorldMapView::PositionOf(const RacePoints& point)
{
    return City().Require(point.id).LocalPosition();
}

Vec3 WorldMapView::PositionOf(const Zones& zone)
{
    return City().Require(zone.zoneId).LocalPosition();
}

void WorldMapView::SetLatestColor(const Zones& zone)
{
    // The gang comes from the district's data, not from the zone, whose own holder may have
    // changed by now.
    SetLight(zone, HolderLight(map.districtData().gang));
}

void WorldMapView::Dim(const Zones& zone)
{
    SetLight(zone, HolderLight(zone.zone().gang, MapLook::Get().lockedZoneLight));
}

void WorldMapView::FlashToHolderColor(const Zones& zone, float seconds)
{
    const Color light = HolderLight(zone.zone().gang);
    // The tweens run on after this call, which works because each tint is a field of its renderer.
    // ForEachLight calls City() before the visitor, so `city` is set when it is used here.
    ForEachLight(zone, [&](Color& tint) { Tweens::Field(*city, tint, light, seconds).SetEase(Ease::InFlash); });
}

void WorldMapView::PlaceMarkers(const Camera& camera)
{
    // `markers` is set only along with the city, so this test also guards the handle.
    if (IsShown())
        markers->Place(camera);
}

} // namespace torvask
