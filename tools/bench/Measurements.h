#pragma once

#include <vector>

namespace Hexpop
{
class Player;
}

// Each starts and ends on the menu. Costs are those that `CostOf` gives.
namespace Hexpop::Bench
{

// Pairs of figures, each pair taken close together so that a busy machine weighs on both alike.
class Comparison
{
public:
    void Add(double measured, double yardstick);

    // Medians.
    double measured() const;
    double yardstick() const;
    double ratio() const;
    // That of the first pair, which alone finds nothing prepared.
    double firstRatio() const;

private:
    std::vector<double> measurements;
    std::vector<double> yardsticks;
    std::vector<double> ratios;
};

struct PlayFigures
{
    // A frame against a bare step: the means of a second of play.
    Comparison frames;
    int freeRows = 0;
    // The most in any frame.
    int drawCalls = 0;
};

// A full stage sways, and the player aims at it.
PlayFigures MeasurePlay(Player& player, int rows, int seconds);

// The worst frame of each avalanche, against a bare step of the whole small stage. Asked for before any other stage
// is played, the first finds nothing drawn or pooled for it.
Comparison MeasureAvalanche(Player& player, int repeats);

// The time for each bubble from the order for a stage to its first physics step, with no pooled body to start from.
Comparison MeasureBuilding(Player& player, int rows, int yardstickRows, int repeats);

// Resident megabytes after all the sessions, against those after a tenth of them.
Comparison MeasureMemory(Player& player, int sessions, int levelLimit);

}
