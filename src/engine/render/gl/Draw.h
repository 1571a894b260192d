// The only calls that draw, so that every one is counted.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Gl.h"

#include <chrono>
#include <cstring>

namespace torvask::gl {

inline RenderStats frameStats;
/// What the draws that follow are counted under when the profile is on.
inline std::string drawLabel = "draw";

/// Names the draws that follow, while the profile is on.
inline void LabelDraws(std::string_view kind, std::string_view name = {})
{
    if (Renderer::profile.on || !Renderer::profile.skip.empty())
        drawLabel.assign(kind).append(name.empty() ? "" : " ").append(name);
}

/// Runs `work` to completion and adds its time to `label` while the profile is on; otherwise just runs it.
template <class Work>
void Profiled(std::string_view label, Work&& work)
{
    DrawProfile& profile = Renderer::profile;
    if (!profile.skip.empty() && label.starts_with(profile.skip))
        return;
    if (!profile.on)
        return work();
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    work();
    glFinish();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const auto known = profile.ms.find(label);
    (known != profile.ms.end() ? known->second : profile.ms[std::string(label)]) += spent.count();
    const auto counted = profile.draws.find(label);
    ++(counted != profile.draws.end() ? counted->second : profile.draws[std::string(label)]);
}

inline void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount, std::uint32_t copies = 1)
{
    Profiled(drawLabel, [&] {
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                                ByteOffset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(copies));
    });
    ++frameStats.drawCalls;
    frameStats.triangles += static_cast<int>(indexCount / 3 * copies);
}

/// For a vertex shader that makes its own four corners.
inline void DrawScreenQuad()
{
    glBindVertexArray(0);
    Profiled(drawLabel, [] { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); });
    ++frameStats.drawCalls;
    frameStats.triangles += 2;
}

/// Adds `value` to a hash that tells one frame's drawing from another's.
inline void Mix(std::uint64_t& hash, std::uint64_t value)
{
    hash = (hash ^ value) * 0x100000001b3ULL;
    hash ^= hash >> 29;
}

/// Adds every byte of `value`, which has no padding.
template <class Value>
void MixBytes(std::uint64_t& hash, const Value& value)
{
    static_assert(std::is_standard_layout_v<Value>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    std::size_t at = 0;
    for (; at + 8 <= sizeof(Value); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        Mix(hash, word);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, bytes + at, sizeof(Value) - at);
    Mix(hash, rest);
}

/// Vertices and indices on the GPU, with the array object that says how to read them.
struct Geometry {
    template <class Vertices, class Indices>
    void Fill(const Vertices& vertices, const Indices& indices, GLenum usage) const
    {
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        gl::Fill(GL_ARRAY_BUFFER, vertices, usage);
        gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, usage);
    }

    Name array{Kind::VertexArray};
    Name vertexBuffer{Kind::Buffer};
    Name indexBuffer{Kind::Buffer};
};

} // namespace torvask::gl
