// The passes over a whole picture: bloom, the composite that brings the 3D picture to the window, and the glitch.
#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"

#include <array>

namespace torvask::gl {

/// The interface's pictures that a Composite lays over the 3D picture: what lies beneath the rest faded by
/// `beneathShare`, then the rest.
struct InterfacePictures {
    const RenderTarget* above = nullptr;
    const RenderTarget* beneath = nullptr;
    float beneathShare = 1;
};

class PostPass {
public:
    static bool Glitches(const PostEffects& effects);

    /// Comes before a Composite with bloom, and leaves another target bound.
    void GatherBloom(const RenderTarget& picture);
    // These two draw into whatever is bound. What is bound for a Composite has the picture's own size, as have the
    // interface's pictures laid over it: the picture is read pixel for pixel.
    void Composite(const RenderTarget& picture, const PostEffects& effects, bool smooth,
                   const InterfacePictures& interface = {});
    void Glitch(const RenderTarget& picture, const PostEffects& effects);
    /// Gives back the programs and the bloom's pictures built so far; what is drawn next builds them again.
    void Forget();

private:
    void Filter(const RenderTarget& from, const RenderTarget& to, float reach, float threshold);

    /// How much smaller each rung of the bloom's ladder is than the one above: a quarter, a half, a quarter again.
    static constexpr std::array rungDivisors{4, 2, 4};
    std::array<std::unique_ptr<RenderTarget>, rungDivisors.size()> ladder;
    // Each is built when it is first needed: most players never see most of them.
    /// The first step of the bloom keeps only what is bright; the others take all.
    std::optional<Program> brightBloom;
    std::optional<Program> bloom;
    std::optional<Program> glitch;
    /// By filter, bloom, interface, what lies beneath it and grading.
    template <typename T>
    using Pair = std::array<T, 2>;
    std::array<Pair<Pair<Pair<Pair<std::optional<Program>>>>>, 3> composites;
};

} // namespace torvask::gl
