/*
 * A global coroutine counts frames and, after every ten or more, stores their rounded rate for
 * GetFPS to read.
 */
#include "kit/runtime/time/FPSMonitor.h"

#include "engine/core/Time.h"
#include "kit/runtime/routines/GlobalCoroutine.h"

#include <cmath>

namespace Zerith::FPSMonitor
{

namespace
{

constexpr int framesPerMeasurement = 10;

struct Measurement
{
    float fps = 30;
    bool isDefined = false;
};

constinit Measurement last;

Coroutine Logic()
{
    double lastTime = Clock::Now();
    for (int frames = 1;; ++frames)
    {
        // The clock must also have advanced, or the division would be by zero; until it does,
        // frames go on counting. Ten frames in 0.2 s give 50.
        if (const double now = Clock::Now(); frames >= framesPerMeasurement && now > lastTime)
        {
            last.fps = static_cast<float>(std::nearbyint(frames / (now - lastTime)));
            // A rate that rounds to 0 counts as undefined.
            last.isDefined = last.fps >= 1;
            // The loop's increment makes this 1 for the next frame.
            frames = 0;
            lastTime = now;
        }
        co_yield nextFrame;
    }
}

}

void Initialize()
{
    GlobalCoroutine::Run(Logic());
}

bool GetFPS(float& fps)
{
    fps = last.fps;
    return last.isDefined;
}

}
