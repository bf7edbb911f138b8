#pragma once

#include "kit/Kit.h"

#include <exception>
#include <string>

// The kit's front of the engine's log, usable from any thread. A line from the main thread is written at once; one from
// another thread waits in the engine's log for the main thread's next frame, and comes after the lines that the main
// thread writes before. Once the engine has shut down, no frame comes, and every line is written at once.
namespace Zerith::ZDebug
{

enum class LogType
{
    Regular,
    Error
};

// These two write in debug builds only.
void Log(std::string text);
void LogError(std::string text);

// These two write in every build.
void Log(std::string text, LogType type);
void LogException(const std::exception& exception);

}
