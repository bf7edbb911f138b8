#pragma once

#include "content/audio/Signal.h"

namespace Hexpop::Synthesis
{

// What a small hall returns of a signal, without the signal itself, and longer than it by the tail.
// Each `channel` stands at another place in the hall, which makes a stereo pair wide.
Signal Reverberate(const Signal& signal, std::size_t channel = 0);

}
