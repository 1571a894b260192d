// The only calls that draw, so that every one is counted.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Gl.h"

namespace torvask::gl {

inline RenderStats frameStats;

inline void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount, std::uint32_t copies = 1)
{
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            ByteOffset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(copies));
    ++frameStats.drawCalls;
    frameStats.triangles += static_cast<int>(indexCount / 3 * copies);
}

/// For a vertex shader that makes its own four corners.
inline void DrawScreenQuad()
{
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++frameStats.drawCalls;
    frameStats.triangles += 2;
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
