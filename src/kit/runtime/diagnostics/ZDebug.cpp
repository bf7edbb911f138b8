#include "kit/runtime/diagnostics/ZDebug.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace Zerith::ZDebug
{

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
    Vantra::Log::Write(type == LogType::Error ? Vantra::LogType::Error : Vantra::LogType::Info, std::move(text));
}

void LogException(const std::exception& exception)
{
    Log(fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()), LogType::Error);
}

}
