// A dressed car with all that a race adds to it: skid marks, tyre smoke, sparks and the effects of nitro and crashes.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace torvask {

class ActiveAeroManager;
class LightBlinker;
class LightEmissiveHandler;
class ParticleSystem;
class Trail;
class VisualKitManager;

struct RaceCarLook {
    /// Width, height and length in metres.
    Vec3 size;
    Handle<VisualKitManager> kitManager;
    Handle<LightEmissiveHandler> light;
    Handle<LightBlinker> lightBlinker;
    Handle<ActiveAeroManager> aero;
    /// These steer; the wheels spin by themselves as the car moves.
    Handle<Object> FL, FR;
    Handle<Object> pivotSmokeFL, pivotSmokeFR;
    /// Front left, front right, rear left, rear right.
    std::vector<Handle<Trail>> skidTrails;
    /// One under each front wheel, then two under each rear wheel, left before right.
    std::vector<Handle<ParticleSystem>> particleSmoke;
    /// These run from Play to Stop.
    std::vector<Handle<ParticleSystem>> nosVFX;
    Handle<ParticleSystem> sparkLeft, sparkRight;
    /// These are one burst for each Play.
    Handle<ParticleSystem> nitroVFX;
    Handle<ParticleSystem> crashVFX;
};

/// Builds the car under `body`, whose origin is on the ground. A kit or livery that is out of range means entry 0.
RaceCarLook AddRaceCarLook(Object& body, std::string_view carId, int kit, int livery, bool rival);

} // namespace torvask
