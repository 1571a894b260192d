// Small effects that live on scene objects and are driven by the engine alone: a spinner, a dissolve, a pulsing
// rim light, and three showpieces of them (a bomb that burns its fuse and dissolves, a printer that prints and
// erases, a pulse of dissolves). "_Fill" is the share of a surface dissolved away, and "_Rimlightscale" its glow.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace torvask {

struct Material;
class ParticleSystem;

namespace SceneShader {
/// Writes "_Fill" into the material.
void SetFill(Material& material, float fill);
/// Writes "_Rimlightscale": the glow of its own that the surface takes on.
void SetRimlightScale(Material& material, float scale);
} // namespace SceneShader

class rotator : public Component {
public:
    float speed = 0;
    Vec3 direction{0};
    bool realTime = false;

    void Frame() override;
};

class DissolveControl : public Component {
public:
    float minValue = 0, maxValue = 1, valueRange = 1;
    bool autoUpdate = false;
    /// Every material of what dissolves.
    std::vector<Material*> mat;
    float fill = 0;
    /// What was last written into "_Fill".
    float written = 0;

    void Start() override;
    void Frame() override;
    void setFill(float p);
};

class Highlight : public Component {
public:
    float minValue = 0, maxValue = 1, freq = 0.5f;
    std::vector<Material*> mat;
    float scale = 0, range = 1;
    /// "_Enablerimlight": the Space key flips it.
    bool enabled = true;

    void Start() override;
    void Frame() override;
    void Destroyed() override { Quit(); }
    /// The rim light off, as the showpiece leaves.
    void Quit();
};

class PingpongDissolve : public Component {
public:
    float minValue = 0, maxValue = 1, freq = 1, phase = 0;
    std::vector<Material*> mat;
    float fill = 0, range = 1;

    void Start() override;
    void Frame() override;
};

class BombController : public Component {
public:
    Handle<ParticleSystem> explosionPS;
    std::vector<Material*> fuseMat, plateMat, mainMat;
    float fuseStartingValue = 1.6f, fuseTargetValue = 0.88f, fuseDuration = 5;
    float dissolveStartingValue = -0.15f, dissolveTargetValue = 1.6f, dissolveDuration = 0.5f;
    float waitTime = 1;
    float minRimlightScale = 0, maxRimlightScale = 0.4f, minFreq = 2, maxFreq = 8;

    float fuseProgress = 0, dissolveProgress = 0, rimlightValueRange = 0;
    bool running = false;

    void Start() override;
    void Frame() override;
    /// What the Q key does.
    void Detonate();
    void Destroyed() override { Quit(); }
    /// The materials as they were before any run.
    void Quit();

private:
    Routine Sequence();
    void SetRimlight(float value);
};

class PrinterController : public Component {
public:
    Handle<Object> movingFrame;
    Handle<DissolveControl> printDissolveControl;
    float printTime = 3, eraseTime = 2, waitTimeAfterPrinting = 1, waitTimeAfterErasing = 1;
    Handle<Object> targetMax, targetMin;
    float progress = 0;

    void Start() override;

private:
    Routine Loop();
    Routine Move(float seconds, float sign);

    Vec3 movementVector{0};
    float movementRangeMag = 0;
};

} // namespace torvask
