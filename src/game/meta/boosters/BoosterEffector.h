#pragma once

#include "game/meta/boosters/ShotEffector.h"

namespace Hexpop
{

// While one is in the space, scores are doubled and fallen bubbles are cashed twice.
class BoosterEffector : public ShotEffector
{
public:
    static constexpr const char* indicatorTag = "BoosterEffector";

    explicit BoosterEffector(int moves) : ShotEffector(indicatorTag, moves) {}
};

}
