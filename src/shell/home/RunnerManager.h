// The endless street that runs past behind the start screen.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace torvask {

class RunnerManager : public Component {
public:
    float speed = 45;
    float chunkLenght = 60;
    /// The models of the pieces, in the order they are laid.
    std::vector<std::string> chunks;

    void Generate();
    void Flush();
    /// Moves a piece that has passed to the far end of the row.
    void Despawn(Object& piece);

    void Start() override { Generate(); }
    void Step() override;

private:
    Handle<Object> lastChunk;
    std::vector<Handle<Object>> listGenerated;
};

} // namespace torvask
