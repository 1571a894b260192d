// A linked pair of shaders from content/shaders.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/Gl.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvask::gl {

/// Shaders may `#include "file"`. A fragment shader that says `#pragma lit`, `mirrored`, `glossy`, `sheen` or `placed`
/// gets both its stages built with that word as a define in capitals (LIT, MIRRORED...), so that its vertex stage
/// hands it what it needs.
class Program {
public:
    /// Throws with the files' names and the compiler's words when they do not build.
    Program(const std::string& vertexFile, const std::string& fragmentFile, std::string defines = {});

    void Use() const { glUseProgram(program); }

    /// For the program in use. A uniform that it lacks is skipped. `uniform` must be a literal.
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat4& value);
    /// An array.
    void Set(const char* uniform, std::span<const glm::vec4> values);

private:
    GLint Location(const char* uniform);
    void BindSlots() const;

    Name program{Kind::Program};
    std::vector<std::pair<const char*, GLint>> locations;
};

/// Texture units: `mainTexture` reads the first, `reflectionMap` and `bloomTexture` the second, `interfaceTexture`
/// the third, `beneathTexture` the fourth, `slots` one each.
inline constexpr int mainUnit = 0;
inline constexpr int secondUnit = 1;
inline constexpr int thirdUnit = 2;
inline constexpr int fourthUnit = 3;
inline constexpr GLuint sceneBlockSlot = 0;

} // namespace torvask::gl
