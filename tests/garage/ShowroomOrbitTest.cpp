// The showroom's orbit: a drag turns it and then it glides to rest; a pinch of any size moves the distance steadily
// toward a limit; the pitch keeps to its limits.
#include "garage/showroom/SmoothOrbitCam.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

constexpr float frame = 1.0f / 60;

// Ids follow the order of the points, so a finger keeps its id from step to step as long as the
// points are given in the same order.
std::vector<TouchPoint> Fingers(std::initializer_list<Vec2> points)
{
    std::vector<TouchPoint> touches;
    int id = 0;
    for (const Vec2& point : points)
        touches.push_back({.id = id++, .phase = TouchPhase::Moved, .position = point});
    return touches;
}

SmoothOrbitCam Orbit()
{
    SmoothOrbitCam orbit;
    orbit.settings = {
        .xSpeed = 2, .ySpeed = 2, .distanceMin = 3, .distanceMax = 9, .yMinLimit = 2, .yMaxLimit = 60, .zoomSpeed = 4};
    orbit.Reset();
    return orbit;
}

TEST(ShowroomOrbit, ADragTurnsTheViewWhichThenComesToRest)
{
    SmoothOrbitCam orbit = Orbit();
    // The finger goes from 400 to 500, five units a frame.
    for (int step = 0; step <= 20; ++step)
        orbit.Step(Fingers({{400.0f + step * 5, 300}}), frame);
    const float turned = orbit.rotationYAxis;
    EXPECT_GT(turned, 5) << "dragged right, it turns the positive way";
    // Five seconds without a touch, in which the remaining speed must carry the view on and then
    // die away.
    for (int step = 0; step < 300; ++step)
        orbit.Step({}, frame);
    EXPECT_GT(orbit.rotationYAxis, turned) << "it glides on";
    EXPECT_NEAR(orbit.velocityX, 0, 1e-3f);
}

TEST(ShowroomOrbit, APinchOfAnySizeZoomsSteadilyTowardALimit)
{
    for (const float spread : {1.0f, 100.0f}) {
        for (const bool apart : {true, false}) {
            SmoothOrbitCam orbit = Orbit();
            const float sign = apart ? 1 : -1;
            float last = orbit.distance;
            for (int step = 1; step <= 600; ++step) {
                // Half the gap between the fingers starts near 150 and ends at 151 or 250 when
                // they part, 149 or 50 when they close. At the smaller spread each finger moves
                // 1/600 of a unit a step, and that must still reach the limit.
                const float half = 150 + sign * spread * static_cast<float>(step) / 600;
                orbit.Step(Fingers({{640 - half, 360}, {640 + half, 360}}), frame);
                // The first step has no earlier gap to compare with, so the direction is checked
                // from the second on.
                if (step == 1)
                    continue;
                EXPECT_TRUE(apart ? orbit.distance <= last : orbit.distance >= last);
                last = orbit.distance;
            }
            EXPECT_NEAR(orbit.distance, apart ? 3 : 9, 0.05f) << spread << (apart ? " apart" : " together");
        }
    }
}

TEST(ShowroomOrbit, ThePitchKeepsToItsLimitsUnlessBothAreNought)
{
    SmoothOrbitCam orbit = Orbit();
    for (int step = 0; step <= 60; ++step)
        orbit.Step(Fingers({{640, 600.0f - step * 20}}), frame);
    EXPECT_FLOAT_EQ(orbit.rotationXAxis, 2);
    // Both limits at zero mean no limit. A clamp between 0 and 0 would hold the pitch at 0, so
    // passing -10 proves that none is applied.
    orbit.settings.yMinLimit = orbit.settings.yMaxLimit = 0;
    for (int step = 0; step <= 60; ++step)
        orbit.Step(Fingers({{640, 600.0f - step * 20}}), frame);
    EXPECT_LT(orbit.rotationXAxis, -10);
}

} // namespace
} // namespace torvask
