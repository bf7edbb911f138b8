/*
 * Takes the program from its arguments to its exit status: options first, then the folders, the
 * window and the sound, then the boot and the frames until the window is done. An exception on the
 * way ends up in main as one line on stderr and the status 1, while a mistake in the arguments
 * gives 2.
 */
#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Printable.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Url.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace Hexpop
{

namespace
{

void Play(const GameOptions& options)
{
    Folders::CheckContent();
    OpenDataFolder(options.dataFolder, options.boot.services);
    // A limit on file sizes should fail a save, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);

    Window::Open({.title = Application::productName(), .size = options.size});
    // Lives until Play returns, so it is destroyed after the engine's shutdown, and also when the
    // boot throws.
    const AudioOutput::DeviceInUse sound;
    Url::SetOpener(Url::OpenWithSystem);

    Boot(options.boot);
    Window::Run();

    Engine::Shutdown();
}

}

}

int main(int argumentCount, char** arguments)
{
    try
    {
        CLI::App commandLine("Hexpop, a bubble shooter whose bubbles hang, sway and fall.", "hexpop");
        commandLine.set_version_flag("--version", "Hexpop " HEXPOP_VERSION);
        Hexpop::GameOptions options;
        options.AddTo(commandLine);
        if (const auto status = Hexpop::ParseCommandLine(commandLine, argumentCount, arguments))
            return *status;
        // Comes before Play, so that the messages of the boot already meet the chosen threshold.
        options.SetUpLog();

        Hexpop::Play(options);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "hexpop: %s\n", Vantra::Printable(error.what()).c_str());
        return 1;
    }
}
