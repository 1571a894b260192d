/*
 * Emits particles into a ring of fixed size and computes where each one is from its age at drawing
 * time. LateFrame measures the emitter's velocity and then spawns what the rate owes; Spawn uses
 * that velocity to place births within the frame. Submit changes nothing: it skips dead slots and
 * derives position, size, colour and shape from the birth values.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Library.h"
#include "engine/render/Ramp.h"

namespace torvask {
namespace {

const Library<ParticleEffect> effects("particles");

// Metres a second. An emitter that seems faster has jumped.
constexpr float fastestEmitter = 200;

/// Emitters of one effect must not puff in step.
std::uint64_t NextSeed()
{
    // The factor is odd, so the counts 1, 2, 3 and on give different seeds even though the product
    // wraps at 64 bits.
    static std::uint64_t emitters = 0;
    return ++emitters * 0x9E3779B97F4A7C15;
}

void ReadMotion(const ContentNode& node, ParticleEffect& effect)
{
    node.Optional("area", effect.area);
    node.Optional("direction", effect.direction);
    node.Optional("spread", effect.spread);
    node.Optional("speed", effect.speed);
    node.Optional("inherit", effect.inherit);
    node.Optional("local", effect.local);
    node.Optional("acceleration", effect.acceleration);
    node.Optional("drag", effect.drag);
}

void ReadLook(const ContentNode& node, ParticleEffect& effect)
{
    effect.material = Material::Named(node.Get<std::string>("material"));
    node.Optional("sizes", effect.sizes);
    node.Optional("colors", effect.colors);
    node.Optional("scale", effect.scale);
    node.Optional("spin", effect.spin);
    node.Optional("stretch", effect.stretch);
    node.Optional("nearFade", effect.nearFade);
}

} // namespace

void Read(const ContentNode& node, ParticleEffect& effect)
{
    node.Optional("capacity", effect.capacity);
    node.Optional("rate", effect.rate);
    node.Optional("burst", effect.burst);
    node.Optional("lifetime", effect.lifetime);
    ReadMotion(node, effect);
    ReadLook(node, effect);
    // A capacity of 0 would leave Spawn without a slot and taking a remainder by zero.
    if (effect.capacity < 1 || effect.sizes.empty() || effect.colors.empty())
        node.Fail("needs a capacity, a size and a colour");
}

ParticleSystem::ParticleSystem(std::string_view effectName)
    : effect(*effects.Find(effectName)), particles(static_cast<std::size_t>(effect.capacity)), random(NextSeed())
{
}

void ParticleSystem::Play()
{
    // Calling this while already playing bursts again; SetPlaying(true) does not.
    playing = true;
    Emit(effect.burst);
}

void ParticleSystem::SetPlaying(bool value)
{
    if (value != playing)
        value ? Play() : Stop();
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        Spawn(0);
}

void ParticleSystem::Clear()
{
    // Submit skips a particle whose age has reached its lifetime, so 0 marks a free slot.
    for (Particle& particle : particles)
        particle.lifetime = 0;
}

void ParticleSystem::Enabled()
{
    Drawable::Enabled();
    // Forgets the old place, so that the first frame after enabling measures no movement, however
    // far the object was moved meanwhile.
    lastPosition.reset();
    velocity = {};
}

void ParticleSystem::LateFrame()
{
    const float delta = Time::Delta();
    // With no time passed, the velocity below would divide by zero.
    if (delta <= 0)
        return;
    const glm::dvec3 position = GetObject().Drawn().position;
    velocity = Vec3(position - lastPosition.value_or(position)) / delta;
    if (glm::length(velocity) > fastestEmitter)
        velocity = {};
    lastPosition = position;

    // At a rate of 100 with 2.5 owed, two are born, 0.015 and 0.005 seconds ago, and 0.5 carries
    // over. After the loop less than 1 is owed, so a rate of 0 never reaches the division.
    const float rate = playing ? effect.rate * intensity : 0;
    // Births are spread over the frame, or a fast emitter would leave clumps.
    for (owed += rate * delta; owed >= 1; --owed)
        Spawn((owed - 1) / rate);
}

void ParticleSystem::Spawn(float secondsAgo)
{
    // Slots are taken in turn, so a full ring overwrites the earliest born, even if it is still
    // alive.
    Particle& particle = particles[next];
    next = (next + 1) % particles.size();

    const Vec3 place = random.InsideUnitSphere() * effect.area;
    const Vec3 heading = Normalized(Normalized(effect.direction) + random.InsideUnitSphere() * effect.spread);
    particle.origin = place;
    particle.velocity = heading * Draw(effect.speed);
    // Local particles stay in the emitter's frame, and Submit turns and moves them with it. The
    // others are fixed in the world here, set back to where the emitter was: at 10 metres a
    // second, a birth 0.02 seconds ago lies 0.2 metres behind.
    if (!effect.local) {
        const DrawnPose pose = GetObject().Drawn();
        particle.origin = pose.position + glm::dvec3(pose.rotation * place - velocity * secondsAgo);
        particle.velocity = pose.rotation * particle.velocity + velocity * effect.inherit;
    }
    particle.tint = tint;
    particle.born = Time::Now() - secondsAgo;
    particle.lifetime = Draw(effect.lifetime);
    particle.scale = Draw(effect.scale);
    particle.spin = Draw(effect.spin) * degToRad;
    particle.angle = particle.spin == 0 ? 0 : Draw({0, 2 * pi});
}

void ParticleSystem::Submit(DrawList& list) const
{
    const View& view = list.GetView();
    const DrawnPose emitter = GetObject().Drawn();
    const double now = Time::Now();
    for (const Particle& particle : particles) {
        // Subtracted as doubles and only then narrowed, which keeps short ages exact when the
        // clock reads high.
        const auto age = static_cast<float>(now - particle.born);
        if (age >= particle.lifetime)
            continue;
        // Drag lets the speed decay exponentially, and `coasted` is the integral of that decay.
        // With drag 2 at age 1, `pace` is about 0.14 and `coasted` 0.43, so a start at 10 metres a
        // second has covered 4.3 metres. Zero drag needs its own case, or it would divide by zero.
        // Acceleration is not damped.
        const float pace = std::exp(-effect.drag * age);
        const float coasted = effect.drag > 0 ? (1 - pace) / effect.drag : age;
        const Vec3 moved = particle.velocity * coasted + effect.acceleration * (0.5f * age * age);
        const Vec3 motion = particle.velocity * pace + effect.acceleration * age;
        const Vec3 centre = effect.local
                                ? view.Relative(emitter.position) + emitter.rotation * (Vec3(particle.origin) + moved)
                                : view.Relative(particle.origin) + moved;

        const float life = age / particle.lifetime;
        // Sizes are full widths, and the sprite's axes reach out from its centre, hence the half.
        const float radius = SampleRamp(effect.sizes, life) * particle.scale / 2;
        Color color = SampleRamp(effect.colors, life) * particle.tint;
        color.a *= NearFade(view.Depth(centre), effect.nearFade);

        const float angle = particle.angle + particle.spin * age;
        Vec3 across = (view.right * std::cos(angle) + view.up * std::sin(angle)) * radius;
        Vec3 upward = glm::cross(view.forward, across);
        if (effect.stretch > 0) {
            // Half the streak, as it extends both ways from the centre: 20 metres a second with a
            // stretch of 0.1 gives 1 metre each way. World particles have the emitter's velocity
            // taken off, so that the streak shows motion relative to it.
            const Vec3 streak = (effect.local ? emitter.rotation * motion : motion - velocity) * (effect.stretch / 2);
            const Vec3 sight = Normalized(centre);
            // Square to both the streak and the line of sight, so the sprite faces the camera
            // along its motion. This replaces the spun axes, so spin does not show on stretched
            // particles. The cross product below adds a radius beyond the streak's end.
            across = Normalized(glm::cross(streak, sight)) * radius;
            upward = streak + glm::cross(sight, across);
        }
        list.AddSprite(*effect.material, centre, across, upward, color);
    }
}

void ParticleSystem::PrepareToDraw(DrawPreparer& preparer) const
{
    preparer.Prepare(*effect.material);
}

} // namespace torvask
