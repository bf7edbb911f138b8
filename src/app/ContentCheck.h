#pragma once

#include <future>

namespace Hexpop
{

// Throws ContentError when a content file that the game cannot do without is not exactly what was built. The others are
// checked meanwhile, and each that is not costs a logged error, by the time the result is ready.
[[nodiscard]] std::future<void> CheckContent();

}
