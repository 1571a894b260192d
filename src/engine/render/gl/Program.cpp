#include "engine/render/gl/Program.h"

#include "engine/content/Content.h"

#include <array>
#include <sstream>

namespace torvask::gl {

namespace {

/// More than any one program is given, so that the first frame that sets one takes no memory.
constexpr std::size_t mostUniforms = 16;

std::string ReadWithIncludes(const std::string& file)
{
    constexpr std::string_view directive = "#include \"";
    std::istringstream stream(Content::ReadBytes("shaders/" + file));
    std::string source;
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(directive)) {
            // With #include "light.glsl" the closing quote is at 20 and the directive is 10 long,
            // so 10 characters are taken. The name is looked up under shaders/, whatever file
            // includes it.
            line = ReadWithIncludes(line.substr(directive.size(), line.rfind('"') - directive.size()));
        }
        source += line + '\n';
    }
    return source;
}

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& body)
{
    // GLSL ES wants the version on the very first line, so the defines can only follow it.
    const std::string source = "#version 300 es\nprecision highp float;\n" + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = 0;
    std::array<char, 2048> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // An attached shader is only marked here and lives on until the program lets go of it, so
    // linking still works.
    glDeleteShader(shader);
    if (!compiled) {
        throw ContentError("shaders/" + file + ": " + log.data());
    }
}

} // namespace

Program::Program(const std::string& vertexFile, const std::string& fragmentFile, std::string defines)
{
    const std::string fragment = ReadWithIncludes(fragmentFile);
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> pragmas{
        {{"#pragma lit", "#define LIT\n"},
         {"#pragma mirrored", "#define MIRRORED\n"},
         {"#pragma glossy", "#define GLOSSY\n"},
         {"#pragma sheen", "#define SHEEN\n"},
         {"#pragma placed", "#define PLACED\n"}}};
    // Searched after includes are expanded, so an included file can switch these on too.
    for (const auto& [pragma, define] : pragmas) {
        if (fragment.find(pragma) != std::string::npos) {
            defines += define;
        }
    }
    Attach(program, GL_VERTEX_SHADER, vertexFile, defines + ReadWithIncludes(vertexFile));
    Attach(program, GL_FRAGMENT_SHADER, fragmentFile, defines + fragment);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw ContentError("shaders/" + fragmentFile + " with " + vertexFile + ": " + log.data());
    }
    BindSlots();
    locations.reserve(mostUniforms);
}

void Program::BindSlots() const
{
    // glUniform1i writes to the current program; the constructor therefore leaves this one in use.
    Use();
    glUniform1i(glGetUniformLocation(program, "reflectionMap"), secondUnit);
    glUniform1i(glGetUniformLocation(program, "bloomTexture"), secondUnit);
    glUniform1i(glGetUniformLocation(program, "interfaceTexture"), thirdUnit);
    glUniform1i(glGetUniformLocation(program, "beneathTexture"), fourthUnit);
    // Element i of the array samples unit i. Names that a program lacks give location -1, which GL
    // ignores.
    static constexpr std::array units{0, 1, 2, 3, 4, 5};
    glUniform1iv(glGetUniformLocation(program, "slots"), units.size(), units.data());
    // Unlike a location of -1, an invalid block index would raise a GL error.
    if (const GLuint block = glGetUniformBlockIndex(program, "Scene"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, block, sceneBlockSlot);
    }
}

void Program::Set(const char* uniform, const glm::vec4& value)
{
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, std::span<const glm::vec4> values)
{
    // Needs at least one value, as front() is read.
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(const char* uniform, const glm::mat4& value)
{
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

GLint Program::Location(const char* uniform)
{
    for (const auto& [name, location] : locations) {
        if (name == uniform) {
            return location;
        }
    }
    // A missing uniform's -1 is kept as well, so the driver is not asked again.
    return locations.emplace_back(uniform, glGetUniformLocation(program, uniform)).second;
}

} // namespace torvask::gl
