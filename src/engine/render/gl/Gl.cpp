/*
 * Makes and deletes OpenGL objects, each stamped with the number of its context, so that one
 * outliving that context goes without a GL call.
 */
#include "engine/render/gl/Gl.h"

namespace torvask::gl {

namespace {
int currentContext = 0;
}

void ForgetContext()
{
    // Names stamped 0 turn stale together once this reaches 1, with no list of them kept.
    ++currentContext;
}

Name::Name(Kind kind) : kind(kind), context(currentContext)
{
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
    }
}

Name::~Name()
{
    // The next context may have given the same id to another object, which deleting here would
    // destroy.
    if (IsStale()) {
        return;
    }
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
    }
}

bool Name::IsStale() const
{
    return context != currentContext;
}

void Attribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // The bound vertex array records the current array buffer here, so bind both first; a byte of
    // 255 reads as 1.0.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          ByteOffset(offset));
}

} // namespace torvask::gl
