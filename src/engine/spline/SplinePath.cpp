/*
 * Builds a smooth curve through points and finds places on it by distance. The constructor
 * measures the curve in short chords and stores the running length; At searches that table to turn
 * a distance into a curve parameter, so equal distances give nearly equal travel however the
 * points are spaced. The walker adds speed times elapsed time to its distance and places its
 * object there.
 */
#include "engine/spline/SplinePath.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

namespace torvask {

namespace {

constexpr int samplesPerSegment = 24;

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    // At t 0 this gives p1 and at t 1 it gives p2; p0 and p3 shape the bend between them.
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

} // namespace

SplinePath::SplinePath(std::vector<Vec3> through, bool closedPath) : points(std::move(through)), closed(closedPath)
{
    if (points.size() < 2)
        throw std::invalid_argument("a path needs two points or more");
    const int segments = static_cast<int>(points.size()) - (closed ? 0 : 1);
    // Four points make 3 segments when open and 4 when closed, so 72 or 96 samples, plus the zero
    // at the start.
    const int samples = segments * samplesPerSegment;
    parameterStep = 1.0f / samplesPerSegment;
    lengths.reserve(samples + 1);
    lengths.push_back(0);
    Vec3 last = Curve(0);
    for (int i = 1; i <= samples; ++i) {
        const Vec3 next = Curve(static_cast<float>(i) * parameterStep);
        lengths.push_back(lengths.back() + glm::length(next - last));
        last = next;
    }
}

Vec3 SplinePath::Curve(float t) const
{
    const int count = static_cast<int>(points.size());
    const int segments = count - (closed ? 0 : 1);
    t = std::clamp(t, 0.0f, static_cast<float>(segments));
    // The very end belongs to the last segment: with 3 segments, t 3 becomes segment 2 at local 1.
    const int segment = std::min(static_cast<int>(t), segments - 1);
    // Neighbours past the ends wrap on a closed path, so -1 of four points is 3; an open path
    // repeats its end point.
    const auto point = [&](int index) {
        if (closed)
            return points[static_cast<std::size_t>(((index % count) + count) % count)];
        return points[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
    };
    return CatmullRom(point(segment - 1), point(segment), point(segment + 1), point(segment + 2),
                      t - static_cast<float>(segment));
}

SplinePath::Sample SplinePath::At(float distance) const
{
    const float length = Length();
    distance = closed && length > 0 ? Repeat(distance, length) : std::clamp(distance, 0.0f, length);
    const auto upper = std::upper_bound(lengths.begin(), lengths.end(), distance);
    // Picks the table entry that ends the chord. With lengths 0, 2 and 5, distance 3 gives index 2
    // and a third of the way along that chord. Distance 5 finds no greater entry, and the clamp
    // brings it back to index 2.
    const auto index =
        static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(upper - lengths.begin(), 1, std::ssize(lengths) - 1));
    const float from = lengths[index - 1];
    const float span = lengths[index] - from;
    const float t = (static_cast<float>(index - 1) + (span > 0 ? (distance - from) / span : 0)) * parameterStep;
    const Vec3 position = Curve(t);
    Vec3 forward = Normalized(Curve(t + parameterStep * 0.25f) - Curve(t - parameterStep * 0.25f));
    // The two samples can coincide, for instance where neighbouring points are equal, and then
    // there is no direction to normalise.
    if (forward == Vec3(0))
        forward = Normalized(points[1] - points[0]);
    return {position, forward};
}

bool SplineWalker::Finished() const
{
    return path && !path->IsClosed() && !loop && distance >= path->Length();
}

void SplineWalker::Frame()
{
    if (!path)
        return;
    distance += speed * (realTime ? Time::RealDelta() : Time::Delta());
    // The excess carries over: at 10.5 on a path of length 10 the walker goes on from 0.5. A
    // closed path needs no wrap here, since At does it.
    if (!path->IsClosed() && loop && distance > path->Length())
        distance = Repeat(distance, path->Length());
    Place();
}

void SplineWalker::Place()
{
    if (!path)
        return;
    const SplinePath::Sample sample = path->At(distance);
    GetObject().SetLocalPosition(sample.position);
    if (orient)
        GetObject().SetLocalRotation(LookRotation(sample.forward));
}

} // namespace torvask
