/*
 * Flies a temporary camera around the car along a curve read from tuning data. On creation it
 * copies the race camera's settings and switches that camera off; each late frame it places
 * itself, and over the last seconds it blends into the race camera's pose. When its time is up it
 * switches the race camera on again and destroys its own object.
 */
#include "race/countdown/EntranceCamera.h"

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace torvask {
namespace {

struct Viewpoint {
    float around = 0; ///< degrees from behind the car, toward its right
    float distance = 0;
    float height = 0;
    float fieldOfView = 0;
};

void Read(const ContentNode& node, Viewpoint& view)
{
    node.Required("around", view.around);
    node.Required("distance", view.distance);
    node.Required("height", view.height);
    node.Required("fieldOfView", view.fieldOfView);
}

struct Moves {
    std::vector<std::vector<Viewpoint>> moves;
    float lookHeight = 0;
    float sideLimit = 0;
    float handOverSeconds = 0;
};

void Read(const ContentNode& node, Moves& entrance)
{
    node.Required("moves", entrance.moves);
    node.Required("lookHeight", entrance.lookHeight);
    node.Required("sideLimit", entrance.sideLimit);
    node.Required("handOverSeconds", entrance.handOverSeconds);
    // `LateFrame` indexes the moves and `Along` reads their last point without checks, so bad data
    // has to be refused here.
    if (entrance.moves.size() != 3 || std::ranges::any_of(entrance.moves, &std::vector<Viewpoint>::empty))
        node["moves"].Fail("expected three moves, none of them empty");
}

const Tuning<Moves> entrance("data/race/entrance.json");

/// The Bezier curve that the viewpoints pull on, by its Bernstein weights.
Viewpoint Along(const std::vector<Viewpoint>& move, float t)
{
    const int last = static_cast<int>(move.size()) - 1;
    Viewpoint sum;
    // The binomial coefficient, updated from term to term: three viewpoints give 1, 2, 1. At t =
    // 0.5 their weights are 0.25, 0.5 and 0.25, which add up to 1. Only the first and last
    // viewpoints are sure to be met exactly; those between merely attract the curve.
    float ways = 1;
    for (int i = 0; i <= last; ++i) {
        const auto weight = static_cast<float>(ways * std::pow(t, i) * std::pow(1 - t, last - i));
        sum.around += weight * move[i].around;
        sum.distance += weight * move[i].distance;
        sum.height += weight * move[i].height;
        sum.fieldOfView += weight * move[i].fieldOfView;
        ways = ways * (last - i) / (i + 1);
    }
    return sum;
}

} // namespace

EntranceCamera::EntranceCamera(int move, float duration, Object& followed, Camera& replaced)
    : variant(move), seconds(duration), car(followed), raceCamera(replaced)
{
}

void EntranceCamera::Created()
{
    camera = GetObject().Add<Camera>();
    camera->layerMask = raceCamera->layerMask;
    camera->farClip = raceCamera->farClip;
    camera->clear = raceCamera->clear;
    camera->fog = raceCamera->fog;
    camera->post = raceCamera->post;
    // Only the camera component is switched off. Its object is still read each frame for the
    // hand-over.
    raceCamera->SetEnabled(false);
}

void EntranceCamera::LateFrame()
{
    // Until `Roll`, `elapsed` stays 0, which holds the move's first viewpoint.
    if (rolling)
        elapsed += Time::Delta();
    if (elapsed >= seconds) {
        raceCamera->SetEnabled(true);
        GetObject().Destroy();
        return;
    }

    const Viewpoint view = Along(entrance->moves[variant], elapsed / seconds);
    const Vec3 centre = car->Drawn().position;
    // At `around` 90 the offset (0, h, -d) turns into (d, h, 0), the right-hand side. The angle is
    // taken in world axes, so the car's own yaw doesn't swing the view.
    Vec3 position = centre + Euler(0, -view.around, 0) * Vec3(0, view.height, -view.distance);
    position.x = std::clamp(position.x, -entrance->sideLimit, entrance->sideLimit);
    // Worked out after the clamp, so the camera still faces the car when the side limit has moved
    // it.
    const Quat rotation = LookRotation(centre + Axis::up * entrance->lookHeight - position);

    const DrawnPose chase = raceCamera->GetObject().Drawn();
    // With 7 seconds in all and a hand-over of 2, this is 0 up to second 5, 0.5 at second 6 and 1
    // at the end. The view then matches the race camera's, so the switch doesn't show.
    const float handOver =
        Evaluate(Ease::InOutSine, InverseLerp(seconds - entrance->handOverSeconds, seconds, elapsed));
    GetObject().SetPosition(Lerp(position, Vec3(chase.position), handOver));
    GetObject().SetRotation(Lerp(rotation, chase.rotation, handOver));
    camera->fieldOfView = Lerp(view.fieldOfView, raceCamera->fieldOfView, handOver);
}

} // namespace torvask
