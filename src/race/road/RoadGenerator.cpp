/*
 * Makes an endless road out of seven chunks. Created lays them in a row and shows the first; Step
 * then finds the chunk the player is on, shows the next ones and sends the rearmost to the front.
 * The order of `chunks` must match their order along Z, because an index stands for a place on the
 * road.
 */
#include "race/road/RoadGenerator.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace torvask {

RoadGenerator::RoadGenerator(std::vector<ObjectPool::Factory> templates, float length)
    : roadChunk(std::move(templates)), chunkLength(length)
{
}

void RoadGenerator::Created()
{
    for (int index = 0; index < numberOfChunks; ++index) {
        Object& chunk = GetObject().CreateChild("Chunk");
        chunk.SetActive(index == 0);
        Random::Pick(roadChunk)(chunk);
        PlaceAtFront(chunk);
        chunks.push_back(&chunk);
    }
}

void RoadGenerator::Step()
{
    if (!player)
        player = World::FindWithTag("player");
    if (!player)
        return;

    const int current = IndexOfCurrentChunk();
    // When no chunk is within half a length, current is -1; a drawingAmount of 3 then shows chunks
    // 0 and 1.
    for (int index = std::max(current, 0); index < std::min(current + drawingAmount, numberOfChunks); ++index)
        chunks[index]->SetActive(true);

    // For a length of 60, the second chunk becomes current once the player is past z 30, but the
    // first stays until the player is more than 45 from it. The moved chunk is hidden until the
    // loop above reaches it again.
    if (current >= 1 && DistanceTo(current - 1) > chunkLength * 0.75f) {
        std::ranges::rotate(chunks, chunks.begin() + 1);
        chunks.back()->SetActive(false);
        PlaceAtFront(*chunks.back());
    }
}

float RoadGenerator::DistanceTo(int chunk) const
{
    return glm::distance(chunks[chunk]->Position(), player->Position());
}

int RoadGenerator::IndexOfCurrentChunk() const
{
    for (int index = 0; index < numberOfChunks; ++index)
        if (DistanceTo(index) <= chunkLength * 0.5f)
            return index;
    return -1;
}

void RoadGenerator::PlaceAtFront(Object& chunk)
{
    chunk.SetPosition({0, 0, static_cast<float>(currentChunkPosition)});
    chunk.Teleported();
    currentChunkPosition += static_cast<int>(chunkLength);
}

} // namespace torvask
