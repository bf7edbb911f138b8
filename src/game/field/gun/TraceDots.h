#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "game/Game.h"

#include <span>
#include <vector>

namespace Vantra
{
class SpriteRenderer;
}

namespace Hexpop
{

// The aiming line: a row of dots that creeps along a path, and fades out at its end.
class TraceDots
{
public:
    TraceDots() = default;
    explicit TraceDots(const Ref<SpriteRenderer>& original);

    // Each call moves the dots on by a frame. `period` is the distance between two of them.
    void Show(std::span<const Vector2> trace, float period, Color color);
    void Hide() { HideFrom(0); }

private:
    SpriteRenderer& Dot(std::size_t index);
    void HideFrom(std::size_t index);

    std::vector<Ref<SpriteRenderer>> dots;
    // How far along the first dot is.
    float traceTime = 0;
};

}
