/*
 * Works out one shared colour a frame in an endless coroutine, and hands it to callers and
 * materials alike.
 */
#include "game/field/colors/RainbowProvider.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/utilities/colors/HSBColor.h"

namespace Hexpop::RainbowProvider
{

namespace
{

constinit Color rainbowColor = Color::clear;

Coroutine Logic()
{
    for (HSBColor color;;)
    {
        // Waiting first means that GetRainbow gives a clear colour until the coroutine resumes.
        co_yield nextFrame;
        const float time = Time::time();
        color.SetH(time);
        // The sine is brought from -1..1 to 0..1, so a sine of 0 gives a saturation of 0.45.
        color.SetS(Lerp(0.3f, 0.6f, (std::sin(time) + 1) / 2));
        color.SetB(Lerp(0.9f, 1.f, (std::sin(3 * time) + 1) / 2));
        rainbowColor = color.ToColor();
        Material::SetGlobalColor("_Rainbow", rainbowColor);
    }
}

}

void Initialize()
{
    GlobalCoroutine::Run(Logic());
}

Color GetRainbow()
{
    return rainbowColor;
}

}
