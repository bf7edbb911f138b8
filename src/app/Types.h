#pragma once

namespace Hexpop
{

// Makes every layer's components and serializable classes known by name.
void RegisterTypes();

}
