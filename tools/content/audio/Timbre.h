#pragma once

#include <string_view>
#include <vector>

namespace Hexpop::Synthesis
{

struct Partial
{
    // Frequency as a multiple of the note's.
    float ratio;
    float level;
    // How many times faster than the note it dies away.
    float damping = 1;
};

// A tone colour, as a sum of sines. One without partials is a band of noise around the pitch.
struct Timbre
{
    std::string_view name;
    std::vector<Partial> partials;
};

const std::vector<Timbre>& Timbres();

}
