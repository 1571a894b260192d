/*
 * Fills the map's colours, marker settings and camera values from one JSON file, with a Read
 * overload for each nested block, and hands them out through Get.
 */
#include "worldmap/view/MapLook.h"

#include "data/EnumContent.h"
#include "worldmap/career/GangNames.h"

namespace torvask {

// A field added to Markers needs its line here, or it keeps the default from the header whatever
// the data says. The same goes for Rig below.
void Read(const ContentNode& node, MapLook::Markers& markers)
{
    node.Required("pop", markers.pop);
    node.Required("dimmed", markers.dimmed);
    node.Required("complete", markers.complete);
    node.Required("captured", markers.captured);
    node.Required("driftRun", markers.driftRun);
    node.Required("dailyRun", markers.dailyRun);
    node.Required("dailyRunOffset", markers.dailyRunOffset);
    node.Required("waitTime", markers.waitTime);
    node.Required("tapRadius", markers.tapRadius);
    node.Required("fullSizeSpan", markers.fullSizeSpan);
    node.Required("sizeBounds", markers.sizeBounds);
    node.Required("quietFadeSpans", markers.quietFadeSpans);
    node.Required("headerFadeHeights", markers.headerFadeHeights);
}

void Read(const ContentNode& node, MapLook::Rig& rig)
{
    node.Required("offsetY", rig.offsetY);
    node.Required("offsetZ", rig.offsetZ);
    node.Required("smoothing", rig.smoothing);
    node.Required("progressSpeed", rig.progressSpeed);
    node.Required("panSpeed", rig.panSpeed);
    node.Required("camSpeed", rig.camSpeed);
    node.Required("zoomSpeedTouch", rig.zoomSpeedTouch);
    node.Required("zoomSpeedMouse", rig.zoomSpeedMouse);
    node.Required("boundsMin", rig.boundsMin);
    node.Required("boundsMax", rig.boundsMax);
}

void Read(const ContentNode& node, MapLook& look)
{
    // The data must name a colour for Player and for each gang that GangExclude does not rule out.
    // The names come from the enum itself, so looking each one up again is expected to succeed and
    // the result is used unchecked.
    for (const std::string_view name : MemberNames(Gangs{})) {
        const Gangs gang = *MemberNamed<Gangs>(name);
        if (gang == Gangs::Player || !GangExclude(gang))
            node["holderColors"].Required(name, look.holderColors[gang]);
    }
    node.Required("lockedZoneLight", look.lockedZoneLight);
    node.Required("lockedDistrictLight", look.lockedDistrictLight);
    node.Required("markers", look.markers);
    node.Required("camera", look.camera);
}

namespace {
const Tuning<MapLook> tuning("data/worldmap.json");
}

const MapLook& MapLook::Get()
{
    return *tuning;
}

Color MapLook::heightColor(Gangs gang) const
{
    // Uses find because a const map has no operator[]; a gang left out by Read ends up with the
    // transparent colour.
    const auto found = holderColors.find(gang);
    return found == holderColors.end() ? Color(0) : found->second;
}

} // namespace torvask
