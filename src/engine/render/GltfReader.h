// Turns a glTF binary into a Model. Game code goes through Model::Load, which keeps the result.
#pragma once

#include "engine/render/Model.h"

namespace torvask {

Model ReadGltf(const std::string& path);

} // namespace torvask
