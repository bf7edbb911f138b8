#pragma once

#include "engine/core/Coroutine.h"
#include "game/Game.h"

#include <string>

// What the play session needs of the interface. A label that the scene lacks is passed over.
namespace Hexpop::SessionUI
{

inline const std::string loadingPage = "Loading";
inline const std::string fieldPage = "Field";
inline const std::string menuPage = "Launcher";

// Both show the page as soon as no panel is moving, since it would be refused otherwise, and end once it is in place.
Coroutine OpenPage(std::string name);
Coroutine OpenDefaultPage();

// Puts the text on the label of the object with that tag.
void Write(std::string_view tag, std::string text);

}
