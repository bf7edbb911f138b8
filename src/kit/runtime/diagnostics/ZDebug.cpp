#include "kit/runtime/diagnostics/ZDebug.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Application.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/routines/Threads.h"

#include <mutex>
#include <utility>

namespace Zerith::ZDebug
{

namespace
{

struct Flusher
{
    std::once_flag started;
};

Vantra::LogType EngineType(LogType type)
{
    return type == LogType::Error ? Vantra::LogType::Error : Vantra::LogType::Info;
}

void VantraLog(std::string text, LogType type)
{
    Vantra::Log::Write(EngineType(type), std::move(text));
}

// The lines of other threads wait in the engine's log until this writes them, once a frame.
Coroutine Flushing()
{
    while (true)
    {
        Vantra::Log::WriteHeld();
        co_yield nextFrame;
    }
}

}

void Log(std::string text)
{
    if (Application::isDebugBuild())
        Log(std::move(text), LogType::Regular);
}

void LogError(std::string text)
{
    if (Application::isDebugBuild())
        Log(std::move(text), LogType::Error);
}

void Log(std::string text, LogType type)
{
    if (Utils::IsMainThread())
        return VantraLog(std::move(text), type);

    Vantra::Log::Hold(EngineType(type), std::move(text));
    // Started from here it takes its first step in the main thread's next pass, after the lines of this frame.
    std::call_once(ProcessWide<Flusher>().started, [] { GlobalCoroutine::Run(Flushing(), CoroutineOptions::Run); });
}

void LogException(const std::exception& exception)
{
    Log(fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()), LogType::Error);
}

}
