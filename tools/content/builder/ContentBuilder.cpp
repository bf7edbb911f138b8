/*
 * Brings an output folder up to date with its sources while redoing as little as it can. The plan
 * becomes a map of named jobs, and each job's fingerprint and products are checked against the
 * last build's manifest and index; a job that still matches is skipped. Clashing and abandoned
 * products can be told only once all jobs are through, so those steps follow. The manifest and the
 * index are saved last, for the next build to start from.
 */
#include "content/builder/ContentBuilder.h"

#include "content/builder/Manifest.h"
#include "content/builder/Output.h"
#include "engine/core/Files.h"
#include "engine/platform/ContentIndex.h"

#include <fmt/format.h>

#include <algorithm>

namespace Hexpop::Content
{

namespace
{
namespace fs = std::filesystem;
using Vantra::ContentIndex;

// One call of a converter, one copy or one link.
struct Job
{
    // Without one, the source is copied or linked to at the path that is the job's name.
    const Converter* converter = nullptr;
    std::vector<fs::path> sources;
    bool link = false;
};

using Jobs = std::map<std::string, Job>;

// The slash that `/ ""` adds keeps the folder "data" from claiming "database/a.yaml".
bool Claims(const Converter& converter, const fs::path& relativePath)
{
    return relativePath.extension() == converter.extension &&
           relativePath.generic_string().starts_with((converter.folder / "").generic_string());
}

// Sorted, because a directory walk has no fixed order, while converters are promised one and a
// fingerprint changes with it.
std::vector<fs::path> ListSources(const fs::path& folder)
{
    std::vector<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            sources.push_back(entry.path());
    std::ranges::sort(sources);
    return sources;
}

Jobs PlanJobs(const BuildPlan& plan)
{
    Jobs jobs;
    for (const fs::path& source : ListSources(plan.sourceFolder))
    {
        fs::path name = source.lexically_relative(plan.sourceFolder);
        const auto found = std::ranges::find_if(plan.converters, [&](const auto& each) { return Claims(each, name); });
        const Converter* converter = found == plan.converters.end() ? nullptr : &*found;
        if (converter && converter->takes == Converter::Takes::AllFiles)
            name = converter->folder / ("*" + converter->extension);

        Job& job = jobs[name.generic_string()];
        job.converter = converter;
        job.sources.push_back(source);
    }
    // An import replaces a source's job of the same name, and a link replaces either.
    for (const auto& [name, source] : plan.imports)
        jobs[name] = {nullptr, {source}};
    for (const auto& [name, source] : plan.links)
        jobs[name] = {nullptr, {source}, true};
    return jobs;
}

// Covers the converter's revision and the path and content of each source, so a renamed source
// counts as changed too. A link depends on its target's path alone: new content there does not
// call for a new link.
std::size_t Fingerprint(const Job& job)
{
    const std::hash<std::string> hash;
    if (job.link)
        return hash("link to " + job.sources.front().string());
    std::string summary = job.converter ? job.converter->revision : "";
    for (const fs::path& source : job.sources)
        summary += fmt::format("\n{} {}", source.string(), hash(Vantra::Files::Read(source)));
    return hash(summary);
}

std::vector<Product> MakeProducts(const std::string& name, const Job& job)
{
    if (job.converter)
        return job.converter->convert(job.sources);
    return {{name, Vantra::Files::Read(job.sources.front())}};
}

class Build
{
public:
    explicit Build(const BuildPlan& plan)
        : plan(plan),
          previous(Manifest::Load(plan.outputFolder)),
          index(ContentIndex::Load(plan.outputFolder).value_or(ContentIndex()))
    {
    }

    BuildReport Run()
    {
        for (const auto& [name, job] : PlanJobs(plan))
            current.entries[name] = Update(name, job);
        RemoveAllBut(ClaimProducts());
        current.Save(plan.outputFolder);
        index.Save(plan.outputFolder);
        return report;
    }

private:
    // The name of the job that makes each product.
    using Makers = std::map<std::string, std::string>;

    Manifest::Entry Update(const std::string& name, const Job& job)
    {
        const Manifest::Entry& before = previous.entries[name];
        try
        {
            Manifest::Entry entry{Fingerprint(job)};
            const auto isWhole = [&](const std::string& product) {
                return !index.DamageOf(plan.outputFolder, product);
            };
            // An equal fingerprint is not enough, since a product may have been deleted or cut
            // short in the meantime. A job that is new has an empty entry with fingerprint 0 here,
            // and so it runs.
            if (entry.fingerprint == before.fingerprint && std::ranges::all_of(before.products, isWhole))
                return before;

            if (job.link)
            {
                LinkOutput(plan.outputFolder / name, job.sources.front());
                entry.products.push_back(name);
                index.AddJudgedByLoading(name);
                ++report.written;
                return entry;
            }

            // The converter returns all its products before the first is written, so a mistake it
            // throws on leaves the earlier files untouched.
            for (const Product& product : MakeProducts(name, job))
            {
                WriteOutput(plan.outputFolder / product.path, product.bytes);
                entry.products.push_back(product.path.generic_string());
                index.Add(entry.products.back(), product.bytes);
                ++report.written;
            }
            return entry;
        }
        catch (const std::exception& error)
        {
            const std::string message = error.what();
            // A message that already holds a source path needs no job name in front of it.
            const bool namesSource = message.find(plan.sourceFolder.string()) != std::string::npos;
            report.errors.push_back(namesSource ? message : fmt::format("{}: {}", name, message));
            // Fingerprint 0 makes the next build try again. Keeping the old products in the entry
            // saves them from RemoveAllBut, so the game still has the last good ones.
            return {0, before.products};
        }
    }

    // Needs the entries of all jobs. They come in order of name, so of two jobs with the same
    // product the first by name is listed as its maker.
    Makers ClaimProducts()
    {
        Makers makers;
        for (auto& [name, entry] : current.entries)
            for (const std::string& product : entry.products)
            {
                const auto [maker, isFirst] = makers.emplace(product, name);
                if (isFirst)
                    continue;
                report.errors.push_back(fmt::format("{}: {} is also made from {}", name, product, maker->second));
                // One overwrote the other's product, so whichever remains has to run again.
                entry.fingerprint = 0;
                current.entries.at(maker->second).fingerprint = 0;
            }
        return makers;
    }

    // Goes by product and not by job: a file that another job makes now is in `makers` and stays.
    void RemoveAllBut(const Makers& makers)
    {
        for (const auto& [name, entry] : previous.entries)
            for (const std::string& product : entry.products)
                if (!makers.contains(product) && RemoveOutput(plan.outputFolder, product))
                    ++report.removed;
        std::erase_if(index.files, [&](const auto& file) { return !makers.contains(file.first); });
    }

    const BuildPlan& plan;
    Manifest previous;
    Manifest current;
    ContentIndex index;
    BuildReport report;
};
}

BuildReport BuildContent(const BuildPlan& plan)
{
    return Build(plan).Run();
}

}
