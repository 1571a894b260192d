#include "engine/render/gl/PostPass.h"

#include "engine/core/Time.h"
#include "engine/render/gl/CanvasPass.h"
#include "engine/render/gl/Draw.h"

#include <initializer_list>
#include <string>

namespace torvask::gl {
namespace {

constexpr float bloomThreshold = 0.6f;
constexpr float noThreshold = -1;
constexpr float bloomStrength = 0.95f;
constexpr float plainVignette = 0.18f;
constexpr float partingPerOffset = 0.004f;
constexpr int framesPerJump = 3;

Program& Use(std::optional<Program>& slot, const char* fragmentFile, std::initializer_list<const char*> defines = {})
{
    if (!slot) {
        // Each pass's settings come to its fragments from the corners.
        std::string joined = "#define SETTINGS\n";
        for (const char* define : defines)
            joined += define;
        slot.emplace("screen.vert", fragmentFile, joined);
    }
    slot->Use();
    LabelDraws("post", fragmentFile);
    return *slot;
}

Vec2 TexelOf(const RenderTarget& picture)
{
    return 1.0f / Vec2(picture.shape.width, picture.shape.height);
}

} // namespace

bool PostPass::Glitches(const PostEffects& effects)
{
    // A smaller offset parts the colours by less than a pixel, which is not worth a pass.
    constexpr float leastOffset = 0.4f;
    return effects.chromaticAberration && (effects.glitchAmount > 0 || effects.aberrationOffset > leastOffset);
}

void PostPass::Filter(const RenderTarget& from, const RenderTarget& to, float reach, float threshold)
{
    to.Begin();
    from.BindTexture(mainUnit);
    const bool keepsBright = threshold > noThreshold;
    Program& program = keepsBright ? Use(brightBloom, "bloom.frag", {"#define THRESHOLD\n"}) : Use(bloom, "bloom.frag");
    program.Set("settings", Vec4(TexelOf(from) * reach, threshold, 1 / (1 - std::max(threshold, 0.0f))));
    DrawScreenQuad();
}

void PostPass::Forget()
{
    ladder = {};
    brightBloom.reset();
    bloom.reset();
    glitch.reset();
    for (auto& byBloom : composites)
        for (auto& byInterface : byBloom)
            for (auto& byBeneath : byInterface)
                for (auto& byGrading : byBeneath)
                    for (std::optional<Program>& program : byGrading)
                        program.reset();
}

void PostPass::GatherBloom(const RenderTarget& picture)
{
    // Four taps between texels average the 4x4 texels under each pixel of a rung a quarter the size, so nothing
    // bright slips between them; the half-size rung between the two widens the glow.
    const RenderTarget* above = &picture;
    for (std::size_t step = 0; step < ladder.size(); ++step) {
        const int divisor = rungDivisors[step];
        RenderTarget::Fit(ladder[step],
                          {std::max(above->shape.width / divisor, 1), std::max(above->shape.height / divisor, 1)});
        Filter(*above, *ladder[step], 1, step == 0 ? bloomThreshold : noThreshold);
        above = ladder[step].get();
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (std::size_t rung = ladder.size() - 1; rung > 0; --rung)
        Filter(*ladder[rung], *ladder[rung - 1], 0.75f, noThreshold);
    glDisable(GL_BLEND);
}

void PostPass::Composite(const RenderTarget& picture, const PostEffects& effects, bool smooth,
                         const InterfacePictures& interface)
{
    static constexpr std::array filters{"", "#define SMOOTH\n", "#define BLUR\n"};
    const std::size_t filter = effects.blur && effects.blurAmount > 0 ? 2 : smooth ? 1 : 0;
    // A software renderer runs both sides of a branch, so what is off is left out of the program.
    const bool graded = Graphics::grading > 0;
    const auto variant = [&](bool above, bool beneath) -> Program& {
        return Use(composites[filter][effects.bloom][above][beneath][graded], "composite.frag",
                   {"#define LENS\n", filters[filter], effects.bloom ? "#define BLOOM\n" : "",
                    above ? "#define INTERFACE\n" : "", beneath ? "#define BENEATH\n" : "",
                    graded ? "#define GRADING\n" : ""});
    };
    // Whether it lays the interface over can change from one frame of play to the next, so the programs with and
    // without are built together, before the one in use.
    for (const bool withAbove : {false, true})
        for (const bool withBeneath : {false, true})
            if (!composites[filter][effects.bloom][withAbove][withBeneath][graded])
                variant(withAbove, withBeneath);
    Program& program = variant(interface.above, interface.beneath);
    const bool above = interface.above, beneath = interface.beneath;
    if (above)
        interface.above->BindTexture(thirdUnit);
    if (beneath)
        interface.beneath->BindTexture(fourthUnit);

    const float lens = effects.distortion ? (effects.lensDistortion + effects.fishEye) / 2 : 0;
    program.Set("settings", Vec4(picture.shape.width, picture.shape.height, effects.bloomIntensity * bloomStrength,
                                 effects.blurAmount));
    program.Set("lens",
                Vec4(plainVignette + lens, Graphics::grading, interface.beneathShare, 1.0f / CanvasPass::beneathStep));
    picture.BindTexture(mainUnit);
    if (effects.bloom)
        ladder.front()->BindTexture(secondUnit);
    DrawScreenQuad();
}

void PostPass::Glitch(const RenderTarget& picture, const PostEffects& effects)
{
    const auto jump = static_cast<float>(Time::FrameCount() / framesPerJump % 97);
    Use(glitch, "glitch.frag")
        .Set("settings", Vec4(effects.glitchAmount, effects.aberrationOffset * partingPerOffset, jump, 0));
    picture.BindTexture(mainUnit);
    DrawScreenQuad();
}

} // namespace torvask::gl
