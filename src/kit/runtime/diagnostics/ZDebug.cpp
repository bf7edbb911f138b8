#include "kit/runtime/diagnostics/ZDebug.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Application.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/routines/Threads.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Zerith::ZDebug
{

namespace
{

struct Message
{
    std::string text;
    LogType type;
};

// The lines of other threads, which the main thread writes out in its next frame.
struct Queue
{
    std::mutex mutex;
    std::vector<Message> messages;
    bool isFlushing = false;
};

void VantraLog(const Message& message)
{
    Vantra::Log::Write(message.type == LogType::Error ? Vantra::LogType::Error : Vantra::LogType::Info, message.text);
}

Coroutine Flushing()
{
    auto& queue = ProcessWide<Queue>();
    while (true)
    {
        std::unique_lock lock(queue.mutex);
        const auto messages = std::exchange(queue.messages, {});
        lock.unlock();
        for (const Message& message : messages)
            VantraLog(message);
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
        return VantraLog({std::move(text), type});

    auto& queue = ProcessWide<Queue>();
    const std::scoped_lock lock(queue.mutex);
    queue.messages.push_back({std::move(text), type});
    // Started from here it takes its first step in the main thread's next pass, after the lines of this frame.
    if (!std::exchange(queue.isFlushing, true))
        GlobalCoroutine::Run(Flushing(), CoroutineOptions::Run);
}

void LogException(const std::exception& exception)
{
    Log(fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()), LogType::Error);
}

}
