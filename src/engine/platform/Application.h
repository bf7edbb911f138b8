#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Vantra
{

enum class Platform
{
    Desktop,
    Android,
    IOS
};

// Facts about the running program and the machine under it.
namespace Application
{

inline constexpr bool isEditor = false;

// The two setters let tests take the branches of another platform or build type.
Platform platform();
void SetPlatform(Platform value);
bool isDebugBuild();
void SetDebugBuild(bool value);

std::string identifier();
std::string productName();
std::string companyName();
std::string version();

// The user's preferred languages as ISO 639 codes such as "de", best first.
std::vector<std::string> systemLanguages();
void SetSystemLanguages(std::vector<std::string> codes);

// Random, made once for each installation and kept in the prefs. It says nothing about the machine.
std::string installationId();

// Frames a second that the window aims for; 0 or less leaves it to the display.
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Whether the screen saver is held off.
bool keepsScreenAwake();
void SetKeepScreenAwake(bool value);

bool isFocused();
// Tells the components, then onFocusChanged, once for each change. The window calls it.
void SetFocused(bool focused);
Event<bool>& onFocusChanged();

// The program ends after this frame. Safe in a signal handler.
void Quit();
bool IsQuitRequested();
// Fires once, after the last frame and the components' OnApplicationQuit.
Event<>& onQuit();

}

}
