#include "content/builder/ContentBuilder.h"
#include "content/converters/Converters.h"
#include "engine/platform/Folders.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
try
{
    Hexpop::Content::BuildPlan plan;
    std::vector<std::pair<std::string, std::string>> imports;

    CLI::App app("Turns the text sources of Hexpop's content into the folder that the game reads.");
    app.add_option("sources", plan.sourceFolder, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", plan.outputFolder, "The folder to bring up to date")->required();
    app.add_option("--import", imports, "A path in the output folder, and a file from elsewhere to copy there");
    CLI11_PARSE(app, argc, argv);
    plan.imports.insert(imports.begin(), imports.end());

    // The game's own code, which some converters run, must see the configuration that is being built.
    Vantra::Folders::SetContent(plan.sourceFolder);
    plan.converters = Hexpop::Content::GameConverters();

    const auto report = BuildContent(plan);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    if (report.written > 0 || report.removed > 0)
        fmt::print("Content: {} files written, {} removed\n", report.written, report.removed);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
