/*
 * Lays street pieces in a row and keeps the street going by moving each piece that has passed to
 * the far end.
 */
#include "shell/home/RunnerManager.h"

#include "engine/render/Model.h"
#include "engine/scene/Object.h"

namespace torvask {

void RunnerManager::Generate()
{
    Flush();
    for (const std::string& model : chunks) {
        lastChunk = SpawnModel(model, &GetObject());
        // The list's size before the push gives the place: at length 60, the third piece lies at
        // 120.
        lastChunk->SetLocalPosition({0, 0, chunkLenght * static_cast<float>(listGenerated.size())});
        listGenerated.push_back(lastChunk);
    }
}

void RunnerManager::Flush()
{
    GetObject().DestroyChildren();
    listGenerated.clear();
}

void RunnerManager::Advance(float seconds)
{
    // All move before any is relaid, or a gap of one step would open behind the last.
    for (Object* piece : listGenerated)
        piece->SetLocalPosition(piece->LocalPosition() - Axis::forward * (speed * seconds));
    // At the default length, a piece is relaid once its z falls below -85.
    for (Object* piece : listGenerated)
        if (piece->LocalPosition().z < -(chunkLenght + 25))
            Despawn(*piece);
}

void RunnerManager::Despawn(Object& piece)
{
    piece.SetLocalPosition(lastChunk->LocalPosition() + Axis::forward * chunkLenght);
    lastChunk = piece;
}

} // namespace torvask
