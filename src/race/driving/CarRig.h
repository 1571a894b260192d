// The pieces that the player's car and the rival's are both built and driven with.
#pragma once

#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvask {

class ActiveAeroManager;
class ContentNode;

// A child at `position`, looking along `angles` (Euler degrees).
Object& AddPoint(Object& parent, std::string name, Vec3 position, Vec3 angles = {});
Object& AddTrigger(Object& parent, std::string name, int layer, const BoxShape& box);
// The car's solid box, a little inside a model of that size, so that a brush that looks like a miss is one.
Object& AddHull(Object& parent, Vec3 modelSize, int layer, std::string_view tag);

bool RayHits(const Object& from, Vec3 direction, float length, int layer);

// Turns the object's local rotation toward `target`, by `rate` a second.
void EaseRotation(Object& object, const Quat& target, float rate);

// The car may drop onto the road for three seconds, and keeps that height afterwards.
void FreezeHeightOnceSettled(Component& car);
/// How much of its drift pose a car's body shows: `atRest` of the pivot's yaw when standing, `atTop` at top speed, so
/// that a fast drift reads as a slide and not a crab. Its corners never come nearer a wall, or another car, than
/// `wallGap`.
struct PoseLook {
    float atRest = 1;
    float atTop = 1;
    float wallGap = 0;
};

void Read(const ContentNode& node, PoseLook& look);

/// A car's box seen from above: its middle (x across the road, y along it), half its width and length, and its yaw.
struct Footprint {
    Vec2 middle{0};
    Vec2 half{0};
    float yaw = 0;
};

/// Whether the two boxes come nearer each other than `gap`.
bool Meet(const Footprint& first, const Footprint& second, float gap);

/// On the chassis, the child that the yawed pivot carries `pivotAhead` behind it: turns it back so that the body shows
/// the share of the pose that `look` gives for the speed, and less where a corner of the `size` box would reach a
/// wall, a traffic car or another car's shown body. Whatever is built on the chassis (the hull, the hitboxes, the
/// sensors) follows what is drawn.
class ShownPose : public Component {
public:
    ShownPose(PoseLook poseLook, float ahead, Vec3 carSize) : look(poseLook), pivotAhead(ahead), size(carSize) {}

    /// Once a physics step, after the pivot has moved. `speedShare` is the speed over the top speed; `swerve` is a yaw
    /// in degrees that `swerving` alone turns beyond the shown pose, about the same point, and that gives way as the
    /// pose does (the rival's braking swerve: the hull keeps to the pose, as the swerve never moves the car).
    void Show(float speedShare, float swerve = 0);

    /// The model under the chassis, for a swerve; may be empty.
    Handle<Object> swerving;
    /// The chassis' yaw in degrees, as last shown.
    float shownYaw = 0;
    /// Where the body was last drawn, swerve and all.
    Footprint footprint;

    void Enabled() override;
    void Disabled() override;

private:
    /// The traffic and the other cars' bodies near enough to be reached, into `around`.
    void FindCarsAround(Vec2 pivot);

    PoseLook look;
    float pivotAhead;
    Vec3 size;
    std::vector<Footprint> around; // kept, so that a step allocates nothing
    Vec2 lastPivot{0};
    bool shown = false;
};

/// The widest yaw, no more than `wanted` degrees, at which a box `size` swinging about a point `pivotAhead` ahead of
/// its middle, at `pivot` on the road, keeps every corner `gap` inside the walls and `gap` clear of each of `others`.
float YawClearOf(float wanted, Vec2 pivot, float pivotAhead, Vec3 size, float gap, std::span<const Footprint> others);

/// Where that box stands at `yaw` degrees.
Footprint SwungFootprint(float yaw, Vec2 pivot, float pivotAhead, Vec3 size);

// `aero` may be null.
void RaiseWingAtSpeed(ActiveAeroManager* aero, float speed, float topSpeed);

} // namespace torvask
