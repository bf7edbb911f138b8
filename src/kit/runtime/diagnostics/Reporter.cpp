/*
 * Keeps named reports in one process-wide map. GetReport refreshes a report before handing it out,
 * and a TextReport does so by calling its stored function again.
 */
#include "kit/runtime/diagnostics/Reporter.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "kit/utilities/text/Strings.h"

#include <tsl/ordered_map.h>

namespace Zerith
{

namespace
{

using Reports = tsl::ordered_map<std::string, std::shared_ptr<Report>>;

}

bool TextReport::Refresh()
{
    // Guarded gives false when the refresher throws, which GetReport takes as a broken report; the
    // old snapshot then stays.
    return Guarded([this] {
        snapshot = ReplaceAll(refresher(), "\t", "   ");
        if (snapshot.empty())
            snapshot = "NULL";
    });
}

void Reporter::AddReport(const std::string& name, std::shared_ptr<Report> report)
{
    // A name that is already present keeps its place in the order.
    ProcessWide<Reports>()[name] = std::move(report);
}

void Reporter::AddTextReport(const std::string& name, std::function<std::string()> refresher)
{
    AddReport(name, std::make_shared<TextReport>(std::move(refresher)));
}

std::shared_ptr<Report> Reporter::GetReport(const std::string& name)
{
    auto& actions = ProcessWide<Reports>();
    std::shared_ptr<Report> refreshed;
    Guarded([&] {
        // Throwing inside Guarded gets the unknown name logged and leaves the result null.
        if (!actions.contains(name))
            throw std::out_of_range("There is no report '" + name + "'");
        if (auto report = actions.at(name); report->Refresh())
            refreshed = std::move(report);
        else
            actions.erase(name);
    });
    return refreshed;
}

std::vector<std::string> Reporter::GetActionsList()
{
    std::vector<std::string> names;
    for (const auto& [name, report] : ProcessWide<Reports>())
        names.push_back(name);
    return names;
}

}
