// What a lost race shows under its heading: what the player did, against what the race asked for.
#pragma once

#include "data/Enums.h"
#include "race/flow/RaceRules.h"

#include <string>
#include <vector>

namespace torvask {

enum class FigureKind { Score, Gap, Distance, Time };
/// What the figure was held against; its caption's word has the same name with "Need" before it.
enum class FigureNeed { None, Target, Rival, Gap, Length, Limit };

struct LoseFigure {
    FigureKind kind;
    std::string value;
    FigureNeed need = FigureNeed::None;
    std::string needed;
};

struct LoseFacts {
    RaceType rule = RaceType::None; ///< as RuleOf gives it
    RaceProgress progress;
    DriftScores scores;
    float raceSeconds = 0;
};

/// One to three figures, the one that decided the race first.
std::vector<LoseFigure> FiguresOfLoss(const LoseFacts& facts);

/// Minutes, seconds and thousandths, as the race's stopwatch shows them.
std::string StopwatchText(float seconds);

} // namespace torvask
