#pragma once

namespace Hexpop
{

// Logs an error for each content file that is missing or cut short. Throws instead when the game cannot do without it.
void CheckContent();

}
