/*
 * Fills the game-over panel with one heading and up to three figures, then opens it with a short
 * delay. The figures come from FiguresOfLoss, which is given the rule, the standings and the
 * scores as they are at the moment of the call, so Show has to run before the standings are reset.
 * The wording is taken from labels in the panel itself; the code holds just their names.
 */
#include "race/gameover/GameOverUIManager.h"

#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "race/flow/Positioning.h"
#include "race/flow/RaceManager.h"
#include "race/gameover/LoseFigures.h"
#include "race/hud/HudManager.h"

#include <array>

namespace torvask {
namespace {

// The caption is the name of a label under the panel's Words, not the text to show.
struct FigureLook {
    const char* icon;
    const char* caption;
};

FigureLook LookOf(FigureKind kind)
{
    switch (kind) {
    case FigureKind::Score: return {"icons/drift", "FigureScore"};
    case FigureKind::Gap: return {"icons/race_duel", "FigureGap"};
    case FigureKind::Distance: return {"icons/chevrons", "FigureDistance"};
    case FigureKind::Time: return {"icons/stopwatch", "FigureTime"};
    }
    return {"", ""};
}

const char* NeedWord(FigureNeed need)
{
    // Indexed by the value of FigureNeed, so the order must follow that enum, and a new need must
    // get its entry here. The first entry stands for None, which ShowFigures does not look up. A
    // value beyond the table makes at() throw.
    constexpr std::array words{"", "NeedTarget", "NeedRival", "NeedGap", "NeedLength", "NeedLimit"};
    return words.at(static_cast<std::size_t>(need));
}

} // namespace

void GameOverUIManager::Show(Heading heading)
{
    // The panel is used again for later races, so all four headings are set each time and the last
    // one shown is switched off.
    panel.Root().Get("Lose").SetActive(heading == Heading::Lose);
    panel.Root().Get("Behind").SetActive(heading == Heading::Behind);
    panel.Root().Get("Outpaced").SetActive(heading == Heading::Outpaced);
    panel.Root().Get("Crash").SetActive(heading == Heading::Crash);
    // Filled in before the reveal starts, so that the panel does not open with the figures of an
    // earlier race.
    ShowFigures();
    panel.Show(Reveal());
}

void GameOverUIManager::ShowFigures()
{
    const GameManager& hub = *GameManager::instance;
    const RaceManager& race = *hub.raceManager;
    const Positioning& positioning = *hub.hudManager->positioning;
    // Positioning derives from RaceProgress and so serves as the progress itself.
    const std::vector<LoseFigure> figures = FiguresOfLoss({.rule = RuleOf(race.raceType, race.bossRace()),
                                                           .progress = positioning,
                                                           .scores = positioning.Scores(),
                                                           .raceSeconds = race.stopwatchTick});
    const ui::Widget& words = panel.Root().Get("Words");
    const auto word = [&words](std::string_view name) -> const std::string& {
        return words.Get<ui::Label>(name).Text();
    };
    for (std::size_t slot = 0; slot < 3; ++slot) {
        // Slot 0 is the card Figure1. With two figures the third card is hidden, and figures past
        // the third are not shown.
        ui::Widget& card = panel.Root().Get(fmt::format("Figure{}", slot + 1));
        card.SetActive(slot < figures.size());
        if (slot >= figures.size())
            continue;
        const LoseFigure& figure = figures[slot];
        const FigureLook look = LookOf(figure.kind);
        card.Get<ui::Sprite>("Icon").SetImage(look.icon);
        card.Get<ui::Label>("Caption").SetText(word(look.caption));
        card.Get<ui::Label>("Value").SetText(figure.value);
        auto& need = card.Get<ui::Label>("Need");
        // Set both ways, because the card may still show the need of an earlier loss.
        need.SetActive(figure.need != FigureNeed::None);
        if (figure.need != FigureNeed::None) {
            auto& pattern = words.Get<ui::Label>(NeedWord(figure.need));
            // The pattern label belongs to the panel and may serve several cards, so it is filled
            // with this figure's number first and its text is then copied to the card.
            pattern.Fill(figure.needed);
            need.SetText(pattern.Text());
        }
    }
}

ui::Widget& GameOverUIManager::Buttons() const
{
    return panel.Root().Get("Buttons");
}

Routine GameOverUIManager::Reveal()
{
    co_await Seconds(0.25f);
    panel.Root().PlayForward();
    co_await Seconds(0.25f);
    PopUpPanel::PopOpen(panel.Container());
}

} // namespace torvask
