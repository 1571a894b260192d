/*
 * Turns a tween's linear progress into eased progress. Each curve is written once in its "in"
 * form, and Out and InOut derive the other two by mirroring it. Evaluate finds the curve by
 * arithmetic on the enum, so the order of its table and that of Ease must match.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace torvask {
namespace {

float Sine(float t)
{
    return 1 - std::cos(t * pi / 2);
}
float Quad(float t)
{
    return t * t;
}
float Cubic(float t)
{
    return t * t * t;
}
float Quart(float t)
{
    return Quad(Quad(t));
}
float Quint(float t)
{
    return Quart(t) * t;
}
float Expo(float t)
{
    return std::exp2(10 * (t - 1));
}

float Back(float t)
{
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Parabolic hops, each a quarter as high as the next.
float Bounce(float t)
{
    // Time runs backwards, from 2.75 at t = 0 to 0 at t = 1, where the highest hop peaks at 1.
    const float time = (1 - t) * 2.75f;
    const auto hop = [time](float centre, float height) { return height - (time - centre) * (time - centre); };
    return std::max({hop(0, 1), hop(1.5f, 0.25f), hop(2.25f, 0.0625f), hop(2.625f, 0.015625f)});
}

// A spring wound back three times before it lets go.
float Elastic(float t)
{
    constexpr float period = 0.3f;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
}

float Flash(float t)
{
    // Rises to 1 at a third, falls to 0 at two thirds and ends on 1.
    return Quad(1 - std::abs(Repeat(t * 3, 2) - 1));
}

float Out(float (*in)(float), float t)
{
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    // Settles the ends exactly; Expo(0), for one, would give 2^-10 rather than 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear)
        return Clamp01(t);
    if (ease == Ease::InFlash)
        return Flash(t);

    // The rest come in families of three: in, out, in-out.
    constexpr float (*families[])(float) = {Sine, Quad, Cubic, Quart, Quint, Expo, Back, Bounce, Elastic};
    // OutCubic is 7 past InSine: 7 / 3 picks Cubic, and the remainder 1 picks Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = families[index / 3];
    return index % 3 == 0 ? in(t) : index % 3 == 1 ? Out(in, t) : InOut(in, t);
}

} // namespace torvask
