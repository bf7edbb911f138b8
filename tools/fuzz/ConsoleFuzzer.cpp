// Types any lines into the console's window, over a small scene. Beyond "no crash" it checks that every run ends, and
// that the console still answers afterwards.

#include "devtools/DevTools.h"
#include "devtools/console/ZConsole.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scene.h"
#include "kit/utilities/text/Strings.h"

#include <fmt/core.h>

#include <cstdlib>
#include <unistd.h>

namespace
{

using namespace Hexpop;
namespace fs = std::filesystem;

// The console lays its whole output out again for each line, so longer inputs only slow the search down.
constexpr std::size_t maxInputSize = 160;
// Far more than the longest answer to such an input takes.
constexpr int maxFramesOfARun = 1000;

struct Workspace
{
    Workspace()
    {
        fs::create_directory(folder);
        Folders::SetData(folder);
        Clock::MakeVirtual();
        Application::SetDebugBuild(true);
        RegisterComponents(Engine::Components());
        RegisterComponents(DevTools::Components());
        RegisterSerializables(DevTools::Serializables());

        const auto takeEveryKind = +[](int whole, float real, std::string text) { return ToText(whole + real) + text; };
        DevTools::Start({{"take", "1 2.5 text", "every kind of argument", takeEveryKind}});
    }

    ~Workspace() { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / fmt::format("hexpop-fuzz-{}", getpid());
    const DataNode scene = DataNode::Parse("- {name: World, children: [{name: A, components: {Camera: }, children: "
                                           "[{name: B}]}, {name: C, active: false}]}",
                                           "scene.yaml");
};

void RunUntilIdle(const ZConsole& console)
{
    for (int frame = 0; !console.enter->object().activeSelf(); ++frame)
    {
        if (frame == maxFramesOfARun)
            std::abort();
        Engine::Step(Time::maxFrameSeconds);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const Workspace workspace;
    if (size > maxInputSize)
        return -1;

    // Inputs must not depend on each other: the old scene takes the selection with it.
    if (const auto world = Scene::Find("World"))
        world->DestroyNow();
    Scene::Load(workspace.scene);
    ZConsole& console = *ZConsole::Instance();
    console.object().SetActive(true);

    for (const std::string_view line : Split({data, size}, '\n'))
    {
        console.Clear();
        console.OnSubmit(line);
        RunUntilIdle(console);
    }

    console.OnSubmit("hello");
    if (!console.output->text().ends_with("Hello buddy! :)"))
        std::abort();
    RunUntilIdle(console);
    return 0;
}
