/*
 * Keeps one global frame record that BeginFrame advances and the getters read, so their values
 * hold until the next frame begins. That record has no lock; only the two variables of the Clock
 * are atomic. The Clock runs apart from it, on the steady clock or, once virtual, on a counter
 * that Advance moves.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>

namespace Vantra
{

namespace
{

// Enough for a median that a few long frames in a row do not move.
constexpr std::size_t recentFrames = 15;

// The sums are doubles: a float stops counting frames accurately after a few hours.
struct FrameTime
{
    std::array<float, recentFrames> recentDeltas{};
    double scaled = 0;
    double unscaled = 0;
    float scaledDelta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool suspended = false;
    std::uint64_t count = 0;
};

constinit FrameTime frame;
constinit std::atomic<bool> clockIsVirtual = false;
constinit std::atomic<double> virtualSeconds = 0;

}

float Time::time()
{
    return static_cast<float>(frame.scaled);
}

float Time::deltaTime()
{
    return frame.scaledDelta;
}

float Time::unscaledTime()
{
    return static_cast<float>(frame.unscaled);
}

float Time::unscaledDeltaTime()
{
    return frame.unscaledDelta;
}

float Time::typicalDeltaTime()
{
    // Until 15 frames have passed only the filled slots count. With 4 known, the middle is index
    // 2, the larger of the two central values. The sort works on a copy because the ring must keep
    // its order.
    const std::size_t known = std::min<std::uint64_t>(frame.count, recentFrames);
    std::array<float, recentFrames> deltas = frame.recentDeltas;
    const auto middle = deltas.begin() + known / 2;
    std::nth_element(deltas.begin(), middle, deltas.begin() + known);
    return known > 0 ? *middle : 0;
}

std::uint64_t Time::frameCount()
{
    return frame.count;
}

float Time::timeScale()
{
    return frame.scale;
}

void Time::SetTimeScale(float scale)
{
    // Written so that NaN, which fails the comparison, also becomes 0.
    frame.scale = scale > 0 ? scale : 0;
}

void Time::SetSuspended(bool suspended)
{
    frame.suspended = suspended;
}

void Time::BeginFrame(float seconds)
{
    // A frame of 0.5 s counts as 1/3 s; at scale 0.5 it then adds 1/6 s to scaled time.
    frame.unscaledDelta = std::clamp(seconds, 0.f, maxFrameSeconds);
    frame.scaledDelta = frame.suspended ? 0 : frame.unscaledDelta * frame.scale;
    frame.unscaled += frame.unscaledDelta;
    frame.scaled += frame.scaledDelta;
    // The count is raised only afterwards, so the first frame fills slot 0 and the sixteenth
    // overwrites it.
    frame.recentDeltas[frame.count % recentFrames] = frame.scaledDelta;
    ++frame.count;
}

double Clock::Now()
{
    if (clockIsVirtual)
        return virtualSeconds;
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Clock::MakeVirtual()
{
    clockIsVirtual = true;
}

bool Clock::IsVirtual()
{
    return clockIsVirtual;
}

void Clock::Advance(double seconds)
{
    virtualSeconds += seconds;
}

}
