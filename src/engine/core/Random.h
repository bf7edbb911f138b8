#pragma once

#include <cstdint>

// The engine's random source, for visual variety. Usable from any thread.
namespace Vantra::Random
{

// Until this is called, every run draws differently.
void Seed(std::uint64_t seed);

std::uint64_t Bits();
// In [0, 1).
float Value();
float Range(float min, float max);
// In [min, max); `min` when that is empty.
int Range(int min, int max);

}
