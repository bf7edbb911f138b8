#pragma once

namespace Hexpop
{

// Makes every layer's components, serializable classes and spaces known by name.
void RegisterTypes();

}
