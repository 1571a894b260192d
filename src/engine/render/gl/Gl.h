// Owned OpenGL objects. Only the renderer's own sources, in this folder, include this.
#pragma once

// Calls beyond OpenGL ES 3.0 are made only where the context has them.
#include <GLES3/gl32.h>

#include <cstddef>

namespace torvask::gl {

enum class Kind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Program };

/// Call when a context begins or ends. Cached meshes and textures outlive it, and must not touch the next one.
void ForgetContext();

class Name {
public:
    explicit Name(Kind kind);
    ~Name();
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return id; }
    bool IsStale() const;

private:
    Kind kind;
    int context;
    GLuint id = 0;
};

/// Reads attribute `location` from the bound array buffer; bytes are normalised to 0..1.
void Attribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset);

inline void SetEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

inline const void* ByteOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

/// Replaces the contents of the buffer bound to `target`.
template <class Items>
void Fill(GLenum target, const Items& items, GLenum usage)
{
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

} // namespace torvask::gl
