/*
 * Carries the player's graphic settings from the user record into the renderer and into scene
 * objects, with the numbers read from data/shell/graphics.json. The two tier functions write
 * global renderer values when they are called. FollowGraphicSettings equips a camera's object with
 * two components that then keep themselves up to date: one compares the tier in each frame and
 * switches particle groups when it differs, the other copies the bloom values in each late frame.
 */
#include "shell/settings/GraphicQuality.h"

#include "data/GlobalUserData.h"
#include "data/User.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "hub/GameManager.h"

#include <map>

namespace torvask {
namespace {

struct Emitter {
    std::string particles;
    Vec3 at;
};

// The tiers add up: the highest one shows both lists, the middle one shows `medium` alone.
struct TieredEffects {
    std::vector<Emitter> medium;
    std::vector<Emitter> high;
};

// `grading` and `samples` are indexed by the number of the GraphicTier, so each needs an entry for
// every tier in use; `at` throws on a list that is too short.
struct Quality {
    std::vector<float> grading;
    std::vector<int> samples;
    float bloomBase = 0;
    float bloomPerIntensity = 0;
    std::map<std::string, TieredEffects, std::less<>> effects;
};

void Read(const ContentNode& node, Emitter& emitter)
{
    node.Required("particles", emitter.particles);
    node.Required("at", emitter.at);
}

void Read(const ContentNode& node, Quality& quality)
{
    node.Required("grading", quality.grading);
    node.Required("samples", quality.samples);
    node.Required("bloomBase", quality.bloomBase);
    node.Required("bloomPerIntensity", quality.bloomPerIntensity);
    for (const auto& [name, tiers] : node["effects"].Members()) {
        tiers.Required("medium", quality.effects[name].medium);
        tiers.Required("high", quality.effects[name].high);
    }
}

const Tuning<Quality> quality("data/shell/graphics.json");

void SetAllActive(const std::vector<Handle<Object>>& objects, bool active)
{
    for (Object* object : objects)
        object->SetActive(active);
}

// The objects start inactive, so the choice of what to show is left to
// GraphicAssetEnabler::Initialize.
std::vector<Handle<Object>> AddEmitters(Object& parent, const std::vector<Emitter>& emitters)
{
    std::vector<Handle<Object>> objects;
    for (const Emitter& emitter : emitters) {
        Object& object = parent.CreateChild(emitter.particles);
        object.SetActive(false);
        object.SetLocalPosition(emitter.at);
        object.Add<ParticleSystem>(emitter.particles).Play();
        objects.emplace_back(object);
    }
    return objects;
}

} // namespace

void ApplyGraphicTier(GraphicTier tier)
{
    Graphics::samples = quality->samples.at(static_cast<std::size_t>(tier));
}

void ApplyPostFXTier(GraphicTier tier)
{
    Graphics::grading = quality->grading.at(static_cast<std::size_t>(tier));
}

void FollowGraphicSettings(Camera& camera, std::string_view effects)
{
    Object& lens = camera.GetObject();
    lens.Add<BloomActivator>().postProcessing = camera;
    // Throws std::out_of_range for a name that has no entry under "effects".
    const TieredEffects& tiered = quality->effects.at(std::string(effects));
    auto& enabler = lens.Add<GraphicAssetEnabler>();
    enabler.medium = AddEmitters(lens, tiered.medium);
    enabler.high = AddEmitters(lens, tiered.high);
}

void GraphicAssetEnabler::Initialize()
{
    applied = Hub().userData->data.graphic;
    SetAllActive(low, true);
    SetAllActive(medium, applied > GraphicTier::Low);
    SetAllActive(high, applied > GraphicTier::Medium);
}

void GraphicAssetEnabler::Frame()
{
    // Before the first Initialize `applied` is empty, which differs from every tier, so that case
    // also leads to Initialize.
    if (applied != Hub().userData->data.graphic)
        Initialize();
}

void GraphicEnablerManager::Enabled()
{
    // Checked when the component is enabled, not in each frame: a tier changed later shows at the
    // next enabling. Without a hub the objects stay as they are.
    if (GameManager::instance)
        SetAllActive(objects, Hub().userData->data.graphic >= tier);
}

void BloomActivator::Init()
{
    if (!postProcessing)
        return;
    const User& record = Hub().userData->data;
    postProcessing->post.bloom = record.useBloom;
    // Linear: with a base of 1 and 4 per intensity, a stored intensity of 0.5 gives 1 + 4 * 0.5 =
    // 3.
    postProcessing->post.bloomIntensity = quality->bloomBase + quality->bloomPerIntensity * record.postFXIntensity;
}

} // namespace torvask
