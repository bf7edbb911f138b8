#pragma once

#include "kit/Kit.h"

#include <functional>
#include <string>
#include <vector>

namespace Zerith
{

// A snapshot of some state, for developers.
class Report
{
public:
    virtual ~Report() = default;

    // Takes a new snapshot; false when the report is broken.
    virtual bool Refresh() = 0;
    virtual std::string GetTextReport() const = 0;
};

class TextReport : public Report
{
public:
    explicit TextReport(std::function<std::string()> refresher) : refresher(std::move(refresher)) {}

    bool Refresh() override;
    std::string GetTextReport() const override { return snapshot; }

private:
    std::function<std::string()> refresher;
    std::string snapshot;
};

// The reports by name. Main thread only.
namespace Reporter
{

// Both replace an earlier report of that name.
void AddReport(const std::string& name, std::shared_ptr<Report> report);
void AddTextReport(const std::string& name, std::function<std::string()> refresher);

// The report, refreshed. Null for a broken one, which is dropped, and for an unknown name, which is logged.
std::shared_ptr<Report> GetReport(const std::string& name);
// In the order of registration.
std::vector<std::string> GetActionsList();

}

}
