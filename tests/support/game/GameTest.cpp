/*
 * Launches the headless game for a test, takes it to the menu or into a session, and tears it down
 * afterwards. A step that does not arrive throws at once and names the current page.
 */
#include "support/game/GameTest.h"

#include "autoplay/player/Headless.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "kit/runtime/spaces/Space.h"

namespace Hexpop
{

namespace
{

// The rest of the test would only fail in ways that hide the cause.
void Require(bool condition, const std::string& failure)
{
    if (!condition)
        throw std::runtime_error(failure + "; the page is '" + Driver::CurrentPage() + "'");
}

}

GameTest::GameTest()
{
    Application::SetDebugBuild(false);
}

GameTest::~GameTest()
{
    Engine::Shutdown();
    // Runs over a copy, so that destroying a space may change the list of all spaces.
    for (const auto& space : std::vector(Space::all()))
        space->Destroy();
}

void GameTest::Launch(const BootOptions& options, const std::function<void()>& setUpProfile)
{
    Require(LaunchHeadless(options, setUpProfile), "The launch did not end");
}

void GameTest::LaunchToMenu(const BootOptions& options, const std::function<void()>& setUpProfile)
{
    Launch(options, [&] {
        // Goes first, so that the test's own set-up has the last word on the profile.
        SkipTutorials();
        if (setUpProfile)
            setUpProfile();
    });
    Require(Driver::WaitForPage("Launcher"), "The menu did not open");
}

void GameTest::StartSession()
{
    Require(Driver::TapButton("Bind.Start") && Driver::WaitForPage("Field"), "The session did not start");
}

}
