#pragma once

#include "engine/core/Event.h"

#include <fmt/core.h>

#include <exception>
#include <string>
#include <utility>

namespace Vantra
{

enum class LogType
{
    Info,
    Warning,
    Error,
    Exception
};

// Lines go to stderr at once, from any thread. Listeners hear them on the main thread.
namespace Log
{

void Write(LogType type, std::string message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogType::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception& exception);

// For mistakes that would otherwise be reported every frame: a message seen before is dropped.
void ErrorOnce(const std::string& message);

Event<LogType, const std::string&>& onMessage();

// Hands the lines of other threads to the listeners. The frame loop calls it.
void Flush();

// For a line of another thread that is to come after those which the main thread writes until its next WriteHeld: it
// waits in the listeners' queue, unprinted, until then. Once the log is closed it is written at once.
void Hold(LogType type, std::string message);
// Writes the lines held, in the order they came, and hands them to the listeners. Main thread only.
void WriteHeld();
// For the end of the program, when no frame is to come: writes what is held, and every line from now on at once.
void Close();

// Lines below this type reach the listeners only.
void SetConsoleThreshold(LogType type);

}

// A boundary that no exception crosses: it is logged, and the result is false.
template <class Action>
bool Guarded(Action&& action)
{
    try
    {
        std::forward<Action>(action)();
        return true;
    }
    catch (const std::exception& exception)
    {
        Log::Exception(exception);
        return false;
    }
}

}
