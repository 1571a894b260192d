/*
 * Reads a binary glTF file into a Model. Parse loads the file, converts all its meshes, then walks
 * the nodes of the default scene, which refer to those meshes by index and to materials by name.
 * Positions, normals and node transforms are mirrored in X on the way in. Problems found while
 * parsing are thrown as plain exceptions, and ReadGltf turns them into a ContentError that names
 * the file.
 */
#include "engine/render/GltfReader.h"

#include "engine/content/Content.h"

#include <cstring>
#include <filesystem>
#include <tiny_gltf.h>

namespace torvask {
namespace {

// glTF is right-handed, and negating X makes it left-handed. Whatever has a direction must be
// mirrored alike: positions, normals, translations and rotations. Triangles keep their index
// order, so their winding as seen from the front is reversed.
constexpr Vec3 mirror{-1, 1, 1};
constexpr int deepestNode = 64;

/// The elements of an accessor, whatever their type in the file.
class Elements {
public:
    // Keeps a reference to the accessor and a pointer into the buffer, so the file must outlive
    // it. A negative index, such as that of an accessor without a buffer view, becomes huge in the
    // cast and makes at() throw.
    Elements(const tinygltf::Model& file, int index) : accessor(file.accessors.at(static_cast<std::size_t>(index)))
    {
        const auto& view = file.bufferViews.at(static_cast<std::size_t>(accessor.bufferView));
        const auto& bytes = file.buffers.at(static_cast<std::size_t>(view.buffer)).data;
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        columns = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        stride = static_cast<std::size_t>(accessor.ByteStride(view));
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Count is tested for zero before 1 is taken from it, which would wrap. The last row needs
        // only its own elements, not a full stride: three rows of 12 bytes at stride 16 take 44
        // bytes, not 48.
        if (size <= 0 || columns > 4 || accessor.ByteStride(view) <= 0 || Count() == 0 ||
            start + stride * (Count() - 1) + static_cast<std::size_t>(size * columns) > bytes.size())
            throw std::runtime_error("an accessor does not fit its buffer");
        data = bytes.data() + start;
    }

    std::size_t Count() const { return accessor.count; }

    /// Missing components read as 1.
    Vec4 operator[](std::size_t row) const
    {
        if (row >= Count())
            throw std::runtime_error("an attribute is shorter than the positions");
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Row<float>(row);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Row<std::uint8_t>(row);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Row<std::uint16_t>(row);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Row<std::uint32_t>(row);
        default: throw std::runtime_error("signed whole numbers are not supported");
        }
    }

private:
    template <class T>
    Vec4 Row(std::size_t row) const
    {
        T raw[4]{};
        // Copied bytewise because a row need not be aligned for T. Normalized whole numbers are
        // then divided by their type's maximum, so a byte of 51 reads as 0.2.
        std::memcpy(raw, data + row * stride, sizeof(T) * static_cast<std::size_t>(columns));
        const float unit = accessor.normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1;
        Vec4 value(1);
        for (int column = 0; column < columns; ++column)
            value[column] = static_cast<float>(raw[column]) / unit;
        return value;
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* data = nullptr;
    std::size_t stride = 0;
    int columns = 0;
};

struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;
};

std::optional<Elements> Attribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const char* name)
{
    const auto match = primitive.attributes.find(name);
    return match == primitive.attributes.end() ? std::nullopt : std::optional(Elements(file, match->second));
}

void DeriveNormals(Geometry& geometry, std::size_t firstVertex, std::size_t firstIndex)
{
    for (std::size_t i = firstIndex; i + 2 < geometry.indices.size(); i += 3) {
        MeshVertex& a = geometry.vertices[geometry.indices[i]];
        MeshVertex& b = geometry.vertices[geometry.indices[i + 1]];
        MeshVertex& c = geometry.vertices[geometry.indices[i + 2]];
        // The cross product is taken in the reverse of the usual order to match the mirrored
        // winding. Corners (0, 0, 0), (1, 0, 0), (0, 1, 0) face +Z in the file; mirrored, the
        // second is (-1, 0, 0), and this still gives +Z. The length grows with the triangle's
        // area, so larger faces weigh more in a shared vertex.
        const Vec3 face = glm::cross(c.position - a.position, b.position - a.position);
        for (MeshVertex* corner : {&a, &b, &c})
            corner->normal += face;
    }
    // Starts at this primitive's first vertex, leaving earlier normals alone. A vertex whose faces
    // cancel out or have no area cannot be normalized and points up instead.
    for (MeshVertex& vertex : std::span(geometry.vertices).subspan(firstVertex))
        vertex.normal = glm::length(vertex.normal) > 0 ? glm::normalize(vertex.normal) : Axis::up;
}

void AppendPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive, Geometry& geometry)
{
    const auto positions = Attribute(file, primitive, "POSITION");
    const auto normals = Attribute(file, primitive, "NORMAL");
    const auto uvs = Attribute(file, primitive, "TEXCOORD_0");
    const auto colors = Attribute(file, primitive, "COLOR_0");
    if (!positions || primitive.indices < 0 || primitive.mode != TINYGLTF_MODE_TRIANGLES)
        throw std::runtime_error("a primitive is not a list of indexed triangles");

    const auto firstVertex = static_cast<std::uint32_t>(geometry.vertices.size());
    // The positions set the number of vertices, and a shorter attribute throws when read past its
    // end. Absent normals start at zero because DeriveNormals adds to them.
    for (std::size_t i = 0; i < positions->Count(); ++i)
        geometry.vertices.push_back({Vec3((*positions)[i]) * mirror, normals ? Vec3((*normals)[i]) * mirror : Vec3(),
                                     uvs ? Vec2((*uvs)[i]) : Vec2(), Pack(colors ? (*colors)[i] : Color(1))});

    const Elements indices(file, primitive.indices);
    const auto firstIndex = static_cast<std::uint32_t>(geometry.indices.size());
    for (std::size_t i = 0; i < indices.Count(); ++i) {
        const auto index = static_cast<std::uint32_t>(indices[i].x);
        if (index >= positions->Count())
            throw std::runtime_error("a triangle names a vertex that is not there");
        // All primitives of a mesh share one vertex list, so indices are moved past the earlier
        // ones: after 24 vertices, index 3 becomes 27.
        geometry.indices.push_back(firstVertex + index);
    }
    geometry.parts.push_back({firstIndex, static_cast<std::uint32_t>(indices.Count())});
    if (!normals)
        DeriveNormals(geometry, firstVertex, firstIndex);
}

Geometry ReadGeometry(const tinygltf::Model& file, const tinygltf::Mesh& source)
{
    Geometry geometry;
    for (const auto& primitive : source.primitives)
        AppendPrimitive(file, primitive, geometry);
    return geometry;
}

tinygltf::Model Load(const std::string& bytes)
{
    tinygltf::Model file;
    std::string problem;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &problem, nullptr,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size())))
        throw std::runtime_error(problem);
    return file;
}

/// The mesh reads its triangles again from the file once it has let go of them.
MeshPtr ReadMesh(const tinygltf::Model& file, const std::string& path, std::size_t index)
{
    Geometry geometry = ReadGeometry(file, file.meshes[index]);
    // Captures only the path and the index, so it holds no file data but loads the whole file
    // again when called. It must go through the same ReadGeometry, since the parts are not
    // returned and their index ranges have to fit the new lists.
    auto again = [path, index](std::vector<MeshVertex>& corners, std::vector<std::uint32_t>& triangles) {
        const tinygltf::Model file = Load(Content::ReadBytes(path));
        Geometry read = ReadGeometry(file, file.meshes.at(index));
        corners = std::move(read.vertices);
        triangles = std::move(read.indices);
    };
    return std::make_shared<const Mesh>(std::move(geometry.vertices), std::move(geometry.indices),
                                        std::move(geometry.parts), std::move(again));
}

void ReadTransform(const tinygltf::Node& source, ModelNode& node)
{
    if (!source.matrix.empty())
        throw std::runtime_error(source.name + " has a matrix in place of translation, rotation and scale");
    if (const auto& t = source.translation; t.size() == 3)
        node.position = Vec3(t[0], t[1], t[2]) * mirror;
    // glTF stores x, y, z, w while glm takes w first. Mirroring X keeps turns about X and reverses
    // those about Y and Z: a quarter turn that took +Z to +X now takes it to -X.
    if (const auto& r = source.rotation; r.size() == 4)
        node.rotation = Quat(glm::dquat(r[3], r[0], -r[1], -r[2]));
    if (const auto& s = source.scale; s.size() == 3)
        node.scale = Vec3(s[0], s[1], s[2]);
}

void ReadExtra(const tinygltf::Node& source, const char* key, float& value)
{
    if (source.extras.Has(key))
        value = static_cast<float>(source.extras.Get(key).GetNumberAsDouble());
}

ModelNode ReadNode(const tinygltf::Model& file, const std::vector<MeshPtr>& meshes, int index, int depth)
{
    // Children are followed by index, so a loop in the file would otherwise recurse without end.
    // Scene nodes start at depth 0.
    if (depth > deepestNode)
        throw std::runtime_error("the nodes form a loop");
    const tinygltf::Node& source = file.nodes.at(static_cast<std::size_t>(index));
    ModelNode node;
    node.name = source.name;
    ReadTransform(source, node);
    ReadExtra(source, "near", node.nearDistance);
    ReadExtra(source, "far", node.farDistance);
    if (source.mesh >= 0) {
        node.mesh = meshes.at(static_cast<std::size_t>(source.mesh));
        // One material for each primitive, in the order in which AppendPrimitive made the parts,
        // so both lists share an index.
        for (const auto& primitive : file.meshes[static_cast<std::size_t>(source.mesh)].primitives)
            node.materials.push_back(Material::Named(
                primitive.material < 0 ? "plain"
                                       : file.materials.at(static_cast<std::size_t>(primitive.material)).name));
    }
    for (const int child : source.children)
        node.children.push_back(ReadNode(file, meshes, child, depth + 1));
    return node;
}

Model Parse(const std::string& bytes, const std::string& path)
{
    const tinygltf::Model file = Load(bytes);
    std::vector<MeshPtr> meshes;
    for (std::size_t mesh = 0; mesh < file.meshes.size(); ++mesh)
        meshes.push_back(ReadMesh(file, path, mesh));
    Model model;
    // The default scene is -1 when the file names none, and the first scene is used then. A file
    // without scenes throws here.
    for (const int node : file.scenes.at(static_cast<std::size_t>(std::max(file.defaultScene, 0))).nodes)
        model.root.children.push_back(ReadNode(file, meshes, node, 0));
    return model;
}

} // namespace

Model ReadGltf(const std::string& path)
{
    // Outside the try, so a failure to read the file passes through as it is, without the path
    // being put before it.
    const std::string bytes = Content::ReadBytes(path);
    try {
        Model model = Parse(bytes, path);
        model.root.name = std::filesystem::path(path).stem();
        return model;
    } catch (const std::exception& problem) {
        throw ContentError(path + ": " + problem.what());
    }
}

} // namespace torvask
