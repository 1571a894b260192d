/*
 * Builds materials out of JSON nodes and serves the named ones from a library over the materials
 * folder. Reading goes through the two helpers for textures and blending, and refuses a shader
 * that has no file. Lookups by name go straight to the library, which reads the whole folder at
 * the first one if that has not happened yet.
 */
#include "engine/render/Material.h"

#include "engine/render/Library.h"

namespace torvask {
namespace {

const Library<Material> materials("materials");

void ReadTextures(const ContentNode& node, Material& material)
{
    // The key is the inverse of the sampling flag: "clamp": true passes repeat as false. It
    // governs this texture only; the reflection map is read with the default and repeats.
    const bool clamp = node.Get("clamp", false);
    if (const auto file = node.Find("texture")) {
        material.texture = ReadWorldTexture(*file, !clamp);
        // These three are set on the texture and not on the material, so they hold for whatever
        // else uses the same texture object.
        node.Optional("resident", material.texture->resident);
        node.Optional("fourBits", material.texture->fourBits);
        node.Optional("eightBits", material.texture->eightBits);
    }
    if (const auto file = node.Find("reflection"))
        material.reflection = ReadWorldTexture(*file);
    node.Optional("tiling", material.tiling);
    node.Optional("offset", material.offset);
    node.Optional("scroll", material.scroll);
}

void ReadBlending(const ContentNode& node, Material& material)
{
    if (const auto blend = node.Find("blend"))
        material.blend = blend->AsEnum<Blend>({"opaque", "alpha", "add"});
    node.Optional("twoSided", material.twoSided);
    node.Optional("order", material.order);
    node.Optional("decal", material.decal);
    node.Optional("depthTest", material.depthTest);
    node.Optional("halfSize", material.halfSize);
    // Tested once both keys are in. Blend starts as Opaque, so an entry with "halfSize": true and
    // no "blend" fails here.
    if (material.halfSize && material.blend == Blend::Opaque)
        node.Fail("only a blended material can be drawn at half size");
}

} // namespace

const MaterialPtr& Material::Named(std::string_view name)
{
    return materials.Find(name);
}

bool Material::Exists(std::string_view name)
{
    return materials.Has(name);
}

TexturePtr ReadWorldTexture(const ContentNode& node, bool repeat)
{
    TexturePtr texture = Texture::Load(node.AsFile());
    texture->sampling.mipmaps = true;
    texture->sampling.blendMipmaps = false;
    texture->sampling.repeat = repeat;
    return texture;
}

void Read(const ContentNode& node, Material& material)
{
    node.Optional("shader", material.shader);
    if (!Content::Exists("shaders/" + material.shader + ".frag"))
        node.Fail("there is no shader " + material.shader);
    node.Optional("color", material.color);
    node.Optional("emissive", material.emissive);
    node.Optional("fog", material.fog);
    node.Optional("bends", material.bends);
    node.Optional("gloss", material.gloss);
    node.Optional("reflect", material.reflect);
    node.Optional("metal", material.metal);
    node.Optional("params", material.params);
    node.Optional("fill", material.fill);
    node.Optional("heightColor", material.heightColor);
    node.Optional("heightRange", material.heightRange);
    ReadTextures(node, material);
    ReadBlending(node, material);
}

} // namespace torvask
