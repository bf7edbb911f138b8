/*
 * Forwards debug-panel and profiler calls to one process-wide IDiagnostics, which Connect sets and
 * the other functions look for before they use it.
 */
#include "kit/runtime/diagnostics/Diagnostics.h"

#include "engine/core/ProcessWide.h"

namespace Zerith::Diagnostics
{

namespace
{

std::shared_ptr<IDiagnostics>& Tools()
{
    return ProcessWide<std::shared_ptr<IDiagnostics>>();
}

}

void Connect(std::shared_ptr<IDiagnostics> tools)
{
    Tools() = std::move(tools);
}

bool IsConnected()
{
    return Tools() != nullptr;
}

void Log(const std::string& name, const std::string& category, const std::string& message)
{
    if (IsConnected())
        Tools()->Log(name, category, message);
}

void AddDelegate(const std::string& title, std::function<void()> action)
{
    if (IsConnected())
        Tools()->AddDelegate(title, std::move(action));
}

// `end` stays empty without tools or when nothing is being timed, so the destructor tests it
// before the call.
Area::Area(std::string_view name) : end(IsConnected() ? Tools()->BeginArea(name) : nullptr) {}

Area::~Area()
{
    if (end)
        end();
}

}
