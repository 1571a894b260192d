// A smooth path through points (a Catmull-Rom curve, measured along its length), and a walker that carries an object
// along it at a speed in scene units a second.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace torvask {

class SplinePath {
public:
    /// At least two points; a closed path joins the last back to the first.
    SplinePath(std::vector<Vec3> points, bool closed = false);

    float Length() const { return lengths.back(); }
    bool IsClosed() const { return closed; }
    const std::vector<Vec3>& Points() const { return points; }

    struct Sample {
        Vec3 position;
        Vec3 forward; ///< unit length
    };
    /// At that distance from the start; a closed path wraps, an open one stops at its ends.
    Sample At(float distance) const;

private:
    Vec3 Curve(float t) const;

    std::vector<Vec3> points;
    bool closed = false;
    // The curve's parameter and the length from the start, at evenly spaced parameters.
    std::vector<float> lengths;
    float parameterStep = 0;
};

class SplineWalker : public Component {
public:
    std::shared_ptr<const SplinePath> path;
    /// Scene units a second, on game time. Others read and write it as they please.
    float speed = 10;
    float distance = 0;
    /// An open path starts again from its beginning once walked; otherwise the walker waits at its end.
    bool loop = false;
    /// Turns the object to face along the path.
    bool orient = true;
    /// Walks on while the game's time stands still.
    bool realTime = false;

    bool Finished() const;
    void Frame() override;
    /// Puts the object where `distance` says, in its parent's space, without moving on.
    void Place();
};

} // namespace torvask
