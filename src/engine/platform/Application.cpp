/*
 * Keeps the process's application settings in one shared state, and passes focus changes on to the
 * scene and to listeners. Product facts come from the configuration and the installation id from
 * the prefs, while the languages are asked of SDL on each call unless a list was set. A request to
 * quit only raises a flag, which stays up for the rest of the run.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Config.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

#include <atomic>
#include <optional>
#include <random>

namespace Vantra::Application
{

namespace
{

#ifdef NDEBUG
constexpr bool builtForDebugging = false;
#else
constexpr bool builtForDebugging = true;
#endif

struct State
{
    std::atomic<Platform> platform = Platform::Desktop;
    std::atomic<bool> debugBuild = builtForDebugging;
    std::atomic<int> targetFrameRate = 60;
    std::atomic<bool> keepScreenAwake = false;
    std::optional<std::vector<std::string>> languages;
    bool focused = true;
    Event<bool> onFocusChanged;
    Event<> onQuit;
};

// Kept out of State so that Quit, which may run in a signal handler, touches nothing but an atomic
// initialized at compile time.
constinit std::atomic<bool> quitRequested = false;

State& App()
{
    return ProcessWide<State>();
}

}

Platform platform()
{
    return App().platform;
}

void SetPlatform(Platform value)
{
    App().platform = value;
}

bool isDebugBuild()
{
    return App().debugBuild;
}

void SetDebugBuild(bool value)
{
    App().debugBuild = value;
}

std::string identifier()
{
    return Config::Text("application.identifier");
}

std::string productName()
{
    return Config::Text("application.product");
}

std::string companyName()
{
    return Config::Text("application.company");
}

std::string version()
{
    return Config::Text("application.version");
}

std::vector<std::string> systemLanguages()
{
    if (App().languages)
        return *App().languages;

    std::vector<std::string> codes;
    SDL_Locale* const locales = SDL_GetPreferredLocales();
    // SDL ends the array with an entry whose language is null, and returns null when it has no
    // list. Only the language is taken, so en_US and en_GB give "en" twice.
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale)
        codes.emplace_back(locale->language);
    SDL_free(locales);
    return codes;
}

void SetSystemLanguages(std::vector<std::string> codes)
{
    App().languages = std::move(codes);
}

std::string installationId()
{
    constexpr auto key = "InstallationId";
    if (!Prefs::HasKey(key))
    {
        std::random_device entropy;
        // Four 32-bit numbers, each padded to eight digits, make 32 digits; 0x2a becomes 0000002a.
        Prefs::SetString(key, fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    }
    return Prefs::GetString(key);
}

int targetFrameRate()
{
    return App().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    App().targetFrameRate = framesPerSecond;
}

bool keepsScreenAwake()
{
    return App().keepScreenAwake;
}

void SetKeepScreenAwake(bool value)
{
    App().keepScreenAwake = value;
}

bool isFocused()
{
    return App().focused;
}

void SetFocused(bool focused)
{
    // The new value is stored before anyone is told, so isFocused already agrees with it inside
    // the callbacks.
    if (std::exchange(App().focused, focused) == focused)
        return;
    Scene::NotifyFocus(focused);
    Guarded([focused] { App().onFocusChanged(focused); });
}

Event<bool>& onFocusChanged()
{
    return App().onFocusChanged;
}

void Quit()
{
    quitRequested = true;
}

bool IsQuitRequested()
{
    return quitRequested;
}

Event<>& onQuit()
{
    return App().onQuit;
}

}
