#pragma once

#include "kit/Kit.h"

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace Zerith
{

// What the developer tools offer to the layers below them.
class IDiagnostics
{
public:
    virtual ~IDiagnostics() = default;

    virtual void Log(const std::string& name, const std::string& category, const std::string& message) = 0;
    virtual void AddDelegate(const std::string& title, std::function<void()> action) = 0;
    // Starts timing an area of the profiler. The result ends it, and is empty when nothing is being timed.
    virtual std::function<void()> BeginArea(std::string_view name) = 0;
};

// The debug panel and the profiler as seen from below. Until the tools are connected everything here does nothing.
// Main thread only.
namespace Diagnostics
{

void Connect(std::shared_ptr<IDiagnostics> tools);
bool IsConnected();

// Shows a value in the debug panel: one row for each name and category.
void Log(const std::string& name, const std::string& category, const std::string& message);

template <class Value>
    requires std::is_arithmetic_v<Value>
void Log(const std::string& name, const std::string& category, Value value)
{
    if (IsConnected())
        Log(name, category, fmt::format("{}", value));
}

// Adds a button to the debug panel, or gives the one of that title another action.
void AddDelegate(const std::string& title, std::function<void()> action);

// Times the rest of the scope as an area of the profiler. Never hold one across a yield.
class [[nodiscard]] Area
{
public:
    explicit Area(std::string_view name);
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;
    ~Area();

private:
    std::function<void()> end;
};

}

// Marks a scope for an external profiler. None is built in, so it records nothing.
struct [[nodiscard]] ProfilerSample
{
    static ProfilerSample Start(std::string_view /*name*/) { return {}; }
};

}
