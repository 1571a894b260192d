// A trigger volume round the player's car, and a ray from each corner: they find near misses, drafting and wall drifts.
#pragma once

#include "data/TimeCounter.h"
#include "engine/scene/Component.h"
#include "race/scoring/ComboType.h"

namespace torvask {

class PlayerHandler;

class ComboSensor : public Component {
public:
    struct Corners {
        Handle<Object> driftSensorFL, driftSensorFR, driftSensorRL, driftSensorRR;
    };

    explicit ComboSensor(const Corners& rayOrigins) : corners(rayOrigins) {}

    ComboType comboType = ComboType::None;
    int nearMiss = 0; // since the last traffic hit

    // False while the tail swings close to a wall, with the nose clear, against an announced bend.
    bool breakWallDrift() const;
    // The nose is clear of both walls.
    bool CheckFront() const;

    void Created() override;
    void Step() override;
    void TriggerEnter(Object& other) override;
    void TriggerStay(Object& other) override;
    void TriggerExit(Object& other) override;

private:
    bool hitRear() const;
    void CountNearMiss();
    void Drafting();
    void WallDrift();

    Corners corners;
    Handle<PlayerHandler> player;
    bool isDrafting = false;
    int draftingTimes = 0;
    TimeCounter draftingTimer{1};
    bool wallDrift = false;
    bool animatedDrift = false; // its pop-up is showing
    TimeCounter wallBonus{1};
};

} // namespace torvask
