// Smoke, sparks and flames. Logic only notes each particle's birth; where it has got to is worked out when it is drawn.
#pragma once

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace torvask {

/// An entry of content/particles/*.json, with these fields as keys. A pair is the range of a random draw.
struct ParticleEffect {
    std::string name;
    MaterialPtr material;
    /// The oldest particle gives way when there are this many.
    int capacity = 64;
    /// Particles a second while it plays, and at once when it starts to.
    float rate = 0;
    int burst = 0;
    Vec2 lifetime{1};

    /// Half the size of the box that they are born in.
    Vec3 area;
    Vec3 direction = Axis::up;
    /// 0 is a jet; at 1 the cone is a half sphere; far more is every way.
    float spread = 0;
    Vec2 speed;
    /// The share of the emitter's own velocity that they start with.
    float inherit = 0;
    /// They move with the emitter instead of staying behind in the world.
    bool local = false;
    Vec3 acceleration;
    /// How fast they slow down, a second.
    float drag = 0;

    /// Ramps over a life; sizes in metres.
    std::vector<float> sizes{1};
    std::vector<Color> colors{Color(1)};
    Vec2 scale{1};
    /// Degrees a second. Particles that spin start at any angle.
    Vec2 spin;
    /// Seconds of its motion, relative to the emitter, that a particle is drawn out over.
    float stretch = 0;
    /// Metres from the camera within which they fade away.
    float nearFade = 0;
};

class ContentNode;
void Read(const ContentNode& node, ParticleEffect& effect);

class ParticleSystem : public Drawable {
public:
    /// Starts stopped. Throws ContentError when there is no effect of that name.
    explicit ParticleSystem(std::string_view effectName);

    void Play();
    /// The particles that are out live on.
    void Stop() { playing = false; }
    void SetPlaying(bool value);
    bool IsPlaying() const { return playing; }
    void Emit(int count);
    void Clear();
    /// Metres a second, over the last frame.
    float EmitterSpeed() const { return glm::length(velocity); }

    void Enabled() override;
    void LateFrame() override;
    void Submit(DrawList& list) const override;
    void PrepareToDraw(DrawPreparer& preparer) const override;

    /// Multiplies the rate.
    float intensity = 1;
    /// Multiplies the colour of those born from now on.
    Color tint{1};

private:
    struct Particle {
        glm::dvec3 origin;
        Vec3 velocity;
        Color tint;
        double born = 0;
        float lifetime = 0;
        float scale = 1;
        float angle = 0;
        float spin = 0;
    };

    void Spawn(float secondsAgo);
    float Draw(Vec2 range) { return random.Range(range.x, range.y); }

    const ParticleEffect& effect;
    std::vector<Particle> particles;
    std::size_t next = 0;
    RandomStream random;
    bool playing = false;
    float owed = 0;
    std::optional<glm::dvec3> lastPosition;
    Vec3 velocity;
};

} // namespace torvask
