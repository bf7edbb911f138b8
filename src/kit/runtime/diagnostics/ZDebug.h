#pragma once

#include "kit/Kit.h"

#include <exception>
#include <string>

// The kit's front of the engine's log, usable from any thread. The engine queues the lines of other threads for its
// listeners, so there is no second queue here.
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
