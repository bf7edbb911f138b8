/*
 * Holds the table of timbres that recipes choose from by name, each a list of partials given by
 * their multiple of the note's frequency and their level.
 */
#include "content/audio/Timbre.h"

namespace Hexpop::Synthesis
{

// The table is built on the first call and stays unchanged, as voices keep pointers to its
// entries. Lookup takes the first match, so names must be unique. Multiples need not be whole:
// those of "glass", such as 1.51, lie off the harmonic series.
const std::vector<Timbre>& Timbres()
{
    // The classic waves keep only their first harmonics, which takes the buzz off them.
    static const std::vector<Timbre> timbres{
        {"noise", {}},
        {"sine", {{1, 1}}},
        {"triangle", {{1, 0.9f}, {3, -0.1f}, {5, 0.036f}}},
        {"square", {{1, 0.9f}, {3, 0.28f}, {5, 0.13f}, {7, 0.05f}}},
        {"saw", {{1, 0.7f}, {2, 0.35f}, {3, 0.22f}, {4, 0.14f}, {5, 0.09f}, {6, 0.05f}, {7, 0.025f}}},
        {"flute", {{1, 0.9f}, {2, 0.22f}, {3, 0.09f}, {4, 0.025f}}},
        {"bass", {{1, 0.75f}, {2, 0.4f, 1.5f}, {3, 0.2f, 2.5f}, {4, 0.1f, 4}, {5, 0.05f, 6}}},
        {"pluck", {{1, 0.7f}, {2, 0.35f, 1.5f}, {3, 0.2f, 2.2f}, {4, 0.12f, 3}, {5, 0.07f, 4}, {6, 0.04f, 5}}},
        {"keys", {{1, 0.8f}, {2, 0.3f, 1.6f}, {3, 0.1f, 2.5f}, {4, 0.07f, 4}, {7, 0.04f, 12}}},
        {"marimba", {{1, 0.85f}, {2, 0.06f, 2}, {4, 0.22f, 4}, {9.9f, 0.05f, 12}}},
        {"bell", {{1, 0.8f}, {2, 0.25f, 1.6f}, {3.01f, 0.1f, 2.5f}, {5.4f, 0.06f, 6}}},
        {"glass", {{1, 0.6f}, {1.51f, 0.25f, 1.4f}, {2.32f, 0.3f, 1.8f}, {4.25f, 0.14f, 3}}},
    };
    return timbres;
}

}
