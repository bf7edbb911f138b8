#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the buttons of the pages do. A button belongs to a key when its binder has the ID "Bind.<key>".
namespace Hexpop::Menu
{

// The pref that counts the presses of Start.
inline constexpr const char* startCountSaveKey = "StartCount";

// A launch method. Only the buttons that exist by then are bound.
void Launch();

int StartCount();

void BindButtons(std::string_view key, const std::function<void()>& action);
void SetVisisbleButtons(std::string_view key, bool visible);

// False while the pause button is hidden. Nothing else may pause the game then: its buttons would be locked.
bool CanPause();

// The overlay that blocks the screen during a purchase.
bool Processing();
void SetProcessing(bool value);

void OpenAppStorePage();

// Starts a mail to the support address.
void OpenHelpPopup();

}
