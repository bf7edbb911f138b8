/*
 * Draws the aiming line from a pool of dots that grows by cloning the first one. Show places as
 * many as the path needs and hides the rest, so dots are reused from frame to frame; without an
 * original nothing is drawn.
 */
#include "game/field/gun/TraceDots.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/field/gun/Trajectory.h"

namespace Hexpop
{

namespace
{

constexpr std::size_t maxDots = 100;
// In units a second.
constexpr float creepSpeed = 1;

}

TraceDots::TraceDots(const Ref<SpriteRenderer>& original)
{
    if (original)
        dots.push_back(original);
}

void TraceDots::Show(std::span<const Vector2> trace, float period, Color color)
{
    if (dots.empty() || period <= 0)
        return;
    // Wrapping at one period looks seamless, as each dot has then reached the place of the one
    // ahead.
    traceTime = Repeat(traceTime + creepSpeed * Time::deltaTime(), period);

    const float length = GetTraceLength(trace);
    std::size_t shown = 0;
    for (float distance = traceTime; distance < length && shown < maxDots; distance += period)
    {
        SpriteRenderer& dot = Dot(shown++);
        dot.object().SetActive(true);
        dot.transform().SetPosition(GetTracePoint(trace, distance));
        // Only the last period fades: with a period of 0.5, a dot 0.1 from the end gets an alpha
        // of 0.2.
        dot.SetColor(color.WithAlpha(Clamp01((length - distance) / period)));
    }
    HideFrom(shown);
}

SpriteRenderer& TraceDots::Dot(std::size_t index)
{
    // Show asks for dots in order, so the index is at most one past the end.
    if (index == dots.size())
    {
        const SceneObject& original = dots.front()->object();
        dots.push_back(original.Clone(original.parent())->Get<SpriteRenderer>());
    }
    return *dots[index];
}

void TraceDots::HideFrom(std::size_t index)
{
    for (const auto& dot : std::span(dots).subspan(index))
    {
        if (dot)
            dot->object().SetActive(false);
    }
}

}
