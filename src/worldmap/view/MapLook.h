// The designers' colours and camera values for the world map, from content/data/worldmap.json.
#pragma once

#include "data/Enums.h"
#include "engine/math/Math.h"

#include <map>

namespace torvask {

struct MapLook {
    static const MapLook& Get();

    // The map lies far below the home scene, so that neither one's cameras see the other.
    static constexpr Vec3 origin{0, -300'000, 0};

    // Transparent black for a gang that holds no zones.
    Color heightColor(Gangs gang) const;

    std::map<Gangs, Color> holderColors;
    // The share of the holder's colour that is left.
    float lockedZoneLight = 1;
    float lockedDistrictLight = 1;

    struct Markers {
        Color pop; // open, and not yet won
        Color dimmed;
        Color complete;
        Color captured;
        Color driftRun;
        Color dailyRun;
        // Where a district's daily-run marker stands from its drift run's, in map units.
        Vec3 dailyRunOffset;
        float waitTime = 0; // the most seconds between the taps of a double tap
        float tapRadius = 0;
        // A widget has its full size where the screen's height spans this much of the map, and shrinks farther off.
        float fullSizeSpan = 0;
        Vec2 sizeBounds;
        // Markers that ask nothing of the player fade out between these spans, so that the wide view stays readable.
        Vec2 quietFadeSpans;
        // Everything fades out as it slides under the header, between these heights on the screen.
        Vec2 headerFadeHeights;
    } markers;

    struct Rig {
        // Where the camera rests from the point that it looks at.
        float offsetY = 0;
        float offsetZ = 0;
        // A glide lasts 1 / progressSpeed seconds, and closes the gap at the rate `smoothing`.
        float smoothing = 0;
        float progressSpeed = 0;
        float panSpeed = 0; // at 1 the ground keeps pace with the finger
        float camSpeed = 0;
        float zoomSpeedTouch = 0;
        float zoomSpeedMouse = 0;
        // Of the point looked at, as x and z.
        Vec2 boundsMin;
        Vec2 boundsMax;
    } camera;
};

} // namespace torvask
