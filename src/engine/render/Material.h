// How a surface looks. The named ones are in content/materials/*.json, with these fields as keys.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace torvask {

enum class Blend { Opaque, Alpha, Add };

struct Material {
    /// Throws ContentError when there is none of that name.
    static const std::shared_ptr<const Material>& Named(std::string_view name);
    static bool Exists(std::string_view name);

    std::string name;
    /// content/shaders/<shader>.frag: "unlit", "lit", "paint", "road"...
    std::string shader = "unlit";
    /// Repeats, unless the entry says "clamp": true. With "resident": true it is never unloaded; with "fourBits": true
    /// its transparent picture may be kept at four bits a channel (Texture::fourBits); with "eightBits": true it keeps
    /// eight even when opaque (Texture::eightBits).
    TexturePtr texture;
    /// Takes the place of the environment's reflection map.
    TexturePtr reflection;
    Color color{1};
    /// Lit: light of its own, added to the environment's. Unlit: above 1 it brightens.
    float emissive = 0;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    /// The share of the fog that it takes; at 0 it is seen at any distance.
    float fog = 1;
    bool bends = true;

    float gloss = 1;
    float reflect = 0.8f;
    float metal = 0;
    /// Handed to the shader as they are.
    Vec4 params;
    /// 1 is whole; below it the rest has dissolved away, in blotches with a glowing edge.
    float fill = 1;

    Vec2 tiling{1};
    Vec2 offset;
    /// Texture lengths a second.
    Vec2 scroll;

    /// Replaces `color`, as far as its alpha says, between two heights in the world; everywhere when they are equal.
    Color heightColor;
    Vec2 heightRange;

    /// Blended surfaces are drawn from the lowest order to the highest.
    int order = 0;
    /// Wins against a surface that it lies on.
    bool decal = false;
    bool depthTest = true;
    /// Blended only: drawn into a picture of half the width and height, then laid over the world. Soft surfaces that
    /// pile up over much of the screen, such as smoke, cost a quarter of their pixels so and look the same.
    bool halfSize = false;
};

using MaterialPtr = std::shared_ptr<const Material>;

class ContentNode;
void Read(const ContentNode& node, Material& material);
/// The image that `node` names, as it is sampled in the world.
TexturePtr ReadWorldTexture(const ContentNode& node, bool repeat = true);

} // namespace torvask
