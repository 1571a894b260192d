// The sky, the fog and the light around a scene. The named ones are in content/environments/*.json, with these
// fields as keys.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace torvask {

/// A picture wrapped around the horizon, clear where the sky shows.
struct Skyline {
    TexturePtr texture;
    /// Times it goes into a full turn.
    int repeats = 2;
    /// Degrees above the horizon of the picture's edges.
    float top = 14;
    float bottom = -1;
    Color color{1};
};

struct Environment {
    /// What cameras show unless they have one of their own. Assign to it: a scene does so when it is built.
    static Environment& Active();
    /// Throws ContentError when there is none of that name.
    static const Environment& Named(std::string_view name);

    std::string name;

    /// Over the last quarter of the fog things melt into the sky, and nothing is drawn beyond its end.
    Color fogColor{0.1f, 0.07f, 0.22f, 1};
    float fogStart = 30;
    float fogEnd = 290;
    /// Mist on the ground, in the fog's colour: the share of it at the ground (0 for none), thinning to nothing at
    /// `heightFogTop` metres, and coming in between `heightFogNear` and twice that from the eye.
    float heightFog = 0;
    float heightFogTop = 3;
    float heightFogNear = 6;

    Color zenith{0.02f, 0.02f, 0.08f, 1};
    Color horizon{0.12f, 0.08f, 0.3f, 1};
    /// Added along the horizon.
    Color glow{0.45f, 0.1f, 0.25f, 1};
    /// Degrees above the horizon at which the glow has sunk to a quarter.
    float glowHeight = 9;
    float stars = 1;
    Skyline skyline;

    /// These light the "lit" and "paint" materials: from above, from below, from `keyDirection`, from -X and from +X.
    Color skyLight{0.5f, 0.5f, 0.66f, 1};
    Color groundLight{0.24f, 0.2f, 0.3f, 1};
    Color keyLight{0.55f, 0.52f, 0.5f, 1};
    Vec3 keyDirection{-0.35f, 0.75f, -0.55f};
    Color leftRim{0.55f, 0.1f, 0.3f, 1};
    Color rightRim{0.05f, 0.42f, 0.55f, 1};

    /// The lights that paint and wet roads mirror: a tunnel around the Z axis, unrolled.
    TexturePtr reflection;
    float reflectionStrength = 1;
    /// Metres of road that the picture covers before it repeats.
    float reflectionLength = 72;
};

class ContentNode;
void Read(const ContentNode& node, Skyline& skyline);
void Read(const ContentNode& node, Environment& environment);

} // namespace torvask
