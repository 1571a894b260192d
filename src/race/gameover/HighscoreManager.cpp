/*
 * Shows the result of a run against the best score kept for its district, and stores the new
 * score. Show takes the old best before storing and hands it to Reveal, which fills in the labels
 * and then opens the panel line by line. The buttons stay off until the last line is open.
 */
#include "race/gameover/HighscoreManager.h"

#include "data/GlobalUserData.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "race/flow/Positioning.h"
#include "race/hud/HudManager.h"

namespace torvask {

namespace {

const std::string& RunDistrict()
{
    return GameManager::instance->map.runDistrict();
}

} // namespace

void HighscoreManager::Created()
{
    panel.Load("race/highscore");
}

int HighscoreManager::Highscore() const
{
    const GameManager& hub = *GameManager::instance;
    // A district without a stored score counts as 0, so a first run with any points is a new high
    // score.
    return hub.userData->data.highScoreRun.ValueOr(RunDistrict(), 0);
}

void HighscoreManager::Show()
{
    const GameManager& hub = *GameManager::instance;
    // Read before the score is stored. Afterwards the run could be compared with itself, and no
    // run would count as a new best.
    const int previousBest = Highscore();
    hub.userData->data.SetHighScoreRun(RunDistrict(), hub.hudManager->positioning->totalDriftScorePlayer());
    panel.Show(Reveal(previousBest));
}

void HighscoreManager::Hide()
{
    panel.Hide();
}

ui::Widget& HighscoreManager::Buttons() const
{
    return panel.Root().Get("Buttons");
}

void HighscoreManager::ToggleButtons(bool value)
{
    Buttons().SetActive(value);
}

Routine HighscoreManager::Reveal(int previousBest)
{
    const Positioning& run = *GameManager::instance->hudManager->positioning;
    const int score = run.totalDriftScorePlayer();
    const TimeSpan time = TimeSpan::FromSeconds(run.stopwatch);
    ui::Widget& root = panel.Root();
    // Equalling the old best is not a new one: 800 after 800 shows the plain heading.
    root.Get("NewHighScore").SetActive(score > previousBest);
    root.Get("Highscore").SetActive(score <= previousBest);
    root.Get<ui::Label>("ChainLine/Label").Fill(run.biggestChainDrift());
    // Two digits for each part, so 75 seconds read 00:01:15.
    root.Get<ui::Label>("TimeLine/Label")
        .Fill(fmt::format("{:02}:{:02}:{:02}", time.Hours(), time.Minutes(), time.Seconds()));
    root.Get<ui::Label>("AvoidLine/Label").Fill(run.avoidCrashes());

    ToggleButtons(false);
    // Closed before the first wait, so that each part has something to open from when its turn
    // comes.
    for (const char* part : {"Container", "ScoreLine", "ChainLine", "TimeLine", "AvoidLine"})
        PopUpPanel::CollapseAtOnce(root.Get(part));
    co_await Seconds(0.25f);

    root.PlayForward();
    PopUpPanel::PopOpen(panel.Container());
    co_await Seconds(0.3f);

    ui::Label& scoreLabel = root.Get<ui::Label>("RunScore");
    const auto count = [&scoreLabel](int value) { scoreLabel.SetNumber(value); };
    // Counts up from 0 to the score while its line pops open. In real time, so it does not depend
    // on the game clock.
    Tweens::Between(scoreLabel, 0, score, 0.3f, count).SetEase(Ease::InFlash).SetRealTime();
    PopUpPanel::PopOpen(root.Get("ScoreLine"));
    for (const char* line : {"ChainLine", "TimeLine", "AvoidLine"}) {
        co_await Seconds(0.3f);
        PopUpPanel::PopOpen(root.Get(line));
    }
    // Reached 1.45 seconds after the start: waits of 0.25 and 0.3, then 0.3 for each of the three
    // lines.
    ToggleButtons(true);
}

} // namespace torvask
