/*
 * Keeps the record of a build as text, one line per product, so a job with three products repeats
 * its name and fingerprint on three lines. A job without products leaves no line and is unknown to
 * the next build.
 */
#include "content/builder/Manifest.h"

#include "content/builder/Output.h"
#include "engine/core/Files.h"

#include <iomanip>
#include <sstream>

namespace Hexpop::Content
{

namespace
{
// A line for each product: "job" fingerprint "product".
constexpr std::string_view fileName = ".manifest";
}

Manifest Manifest::Load(const std::filesystem::path& outputFolder)
{
    std::istringstream text(Vantra::Files::ReadIfExists(outputFolder / fileName).value_or(""));
    Manifest manifest;
    std::string job;
    std::size_t fingerprint = 0;
    std::string product;
    // Quoting lets names contain spaces. Reading stops at the first line that does not fit, and
    // the entries before it are kept.
    while (text >> std::quoted(job) >> fingerprint >> std::quoted(product))
    {
        Entry& entry = manifest.entries[job];
        entry.fingerprint = fingerprint;
        entry.products.push_back(product);
    }
    return manifest;
}

void Manifest::Save(const std::filesystem::path& outputFolder) const
{
    std::ostringstream text;
    for (const auto& [job, entry] : entries)
        for (const std::string& product : entry.products)
            text << std::quoted(job) << ' ' << entry.fingerprint << ' ' << std::quoted(product) << '\n';
    WriteOutput(outputFolder / fileName, text.str());
}

}
