// Two showpieces: a car that parades its three body kits, each dissolving into view and repainted livery by livery,
// and the title's entrance, in which the logo slides in, flashes, pops and shines. Each starts with the Space key or
// its play operation.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace torvask {

class CarModel;

namespace ui {
class Sprite;
}

class CarVisualAnimation : public Component {
public:
    Handle<CarModel> car;
    /// Livery positions of kit 0 (stock), kit 1 (street) and kit 2 (time attack).
    std::array<std::vector<int>, 3> liveries;
    /// Seconds between two liveries, and between two kits.
    float delay = 1;
    float transition = 2;
    bool realTime = false;
    bool playOnStart = false;

    /// How long a parade lasts.
    static float Length(const std::array<std::vector<int>, 3>& liveries, float delay, float transition);

    void Start() override;
    void Frame() override;
    void PlayAnimation();

private:
    Routine Parade();
    void ShowKit(int kit, int livery);
};

class TitleAnimation : public Component {
public:
    explicit TitleAnimation(ui::Sprite& logo) : sprite(logo) {}

    bool realTime = false;
    bool playOnStart = false;

    void Start() override;
    void Frame() override;
    void PlayTitleAnimation();

private:
    Routine Entrance();

    ui::Sprite& sprite;
};

} // namespace torvask
