/*
 * Prints log lines to stderr and queues them for listeners, with all state in one process-wide
 * object. Write prints and queues under the mutex, then flushes if it runs on the main thread;
 * lines of other threads wait for the next Flush. Held lines sit in the same queue, unprinted,
 * until WriteHeld releases them. The mutex is not recursive, so it is released before listeners
 * run or another function here locks it.
 */
#include "engine/core/Log.h"

#include "engine/core/Printable.h"
#include "engine/core/ProcessWide.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace Vantra::Log
{

namespace
{

struct Line
{
    LogType type;
    std::string message;
    // Not printed yet, nor heard.
    bool held = false;
};

struct State
{
    std::mutex mutex;
    std::vector<Line> unheard;
    std::unordered_set<std::string> reported;
    LogType consoleThreshold = LogType::Info;
    bool closed = false;

    // Main thread only.
    Event<LogType, const std::string&> onMessage;
    bool flushing = false;
};

bool OnMainThread()
{
    // On Linux the main thread's id equals the process id.
    return gettid() == getpid();
}

void Print(LogType type, const std::string& message)
{
    // Indexed by LogType, so the order must match the enum.
    constexpr std::array prefixes{"", "warning: ", "error: ", "exception: "};
    // Not fmt::print, which throws when stderr is closed or its disk is full. A line stays one line, whatever path or
    // text of a file it tells of.
    std::fprintf(stderr, "%s%s\n", prefixes[static_cast<std::size_t>(type)], Printable(message).c_str());
}

// Under the state's lock.
void PrintShown(const State& log, LogType type, const std::string& message)
{
    if (type >= log.consoleThreshold)
        Print(type, message);
}

}

void Write(LogType type, std::string message)
{
    auto& log = ProcessWide<State>();
    {
        const std::scoped_lock lock(log.mutex);
        // Printing under the lock keeps the console in the order of the queue.
        PrintShown(log, type, message);
        log.unheard.push_back({type, std::move(message)});
    }
    if (OnMainThread())
        Flush();
}

void Exception(const std::exception& exception)
{
    Write(LogType::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

void ErrorOnce(const std::string& message)
{
    auto& log = ProcessWide<State>();
    std::unique_lock lock(log.mutex);
    if (!log.reported.insert(message).second)
        return;
    lock.unlock();
    Write(LogType::Error, message);
}

Event<LogType, const std::string&>& onMessage()
{
    return ProcessWide<State>().onMessage;
}

void Flush()
{
    // What a listener logs waits for the next flush; otherwise one that always logs would never return.
    auto& log = ProcessWide<State>();
    // A listener that logs re-enters here through Write and returns at once, its line left in the
    // queue.
    if (std::exchange(log.flushing, true))
        return;

    std::unique_lock lock(log.mutex);
    std::vector<Line> lines;
    // Held lines go back into the emptied queue in their old order.
    for (Line& line : std::exchange(log.unheard, {}))
        (line.held ? log.unheard : lines).push_back(std::move(line));
    lock.unlock();

    for (const Line& line : lines)
    {
        try
        {
            log.onMessage(line.type, line.message);
        }
        catch (const std::exception& exception)
        {
            // Printed directly, since Write would queue a new line for the listener that has just
            // thrown.
            Print(LogType::Exception, exception.what());
        }
    }
    log.flushing = false;
}

void Hold(LogType type, std::string message)
{
    auto& log = ProcessWide<State>();
    {
        const std::scoped_lock lock(log.mutex);
        // Checked under the lock that Close takes, so a line is either queued before the final
        // WriteHeld or written directly.
        if (!log.closed)
        {
            log.unheard.push_back({type, std::move(message), true});
            return;
        }
    }
    Write(type, std::move(message));
}

void WriteHeld()
{
    auto& log = ProcessWide<State>();
    {
        const std::scoped_lock lock(log.mutex);
        // Heard after the lines printed before them.
        const auto held = std::ranges::stable_partition(log.unheard, [](const Line& line) { return !line.held; });
        // With A and C held, the queue A, B, C becomes B, A, C, and this loop prints A and C.
        for (Line& line : held)
        {
            PrintShown(log, line.type, line.message);
            line.held = false;
        }
    }
    Flush();
}

void Close()
{
    {
        auto& log = ProcessWide<State>();
        const std::scoped_lock lock(log.mutex);
        log.closed = true;
    }
    WriteHeld();
}

void SetConsoleThreshold(LogType type)
{
    auto& log = ProcessWide<State>();
    const std::scoped_lock lock(log.mutex);
    log.consoleThreshold = type;
}

}
