#pragma once

#include "content/builder/Converter.h"

#include <map>

namespace Hexpop::Content
{

struct BuildPlan
{
    std::filesystem::path sourceFolder;
    std::filesystem::path outputFolder;
    // The first that claims a file gets it. A file that none claims is copied.
    std::vector<Converter> converters;
    // Files from elsewhere to copy in, by their path in the output folder.
    std::map<std::string, std::filesystem::path> imports;
    // Files of the system to link to, by their path in the output folder. The system may change them, so each is
    // judged by whether it loads.
    std::map<std::string, std::filesystem::path> links;
};

struct BuildReport
{
    int written = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

// Brings the output folder up to date: makes what has changed, is missing or is cut short, removes the products of
// earlier builds that no source gives any more, and writes the index. A mistake in one source does not hold up the
// others.
BuildReport BuildContent(const BuildPlan& plan);

}
