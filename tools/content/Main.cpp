/*
 * Command line tool that fills a build plan from its arguments, optionally draws the application's
 * icons, and then builds the content folder. Mistakes in the content are gathered in the report
 * and printed one by one, while an exception ends the run with its message. Both go to stderr and
 * make the exit code a failure, so a calling build script notices either.
 */
#include "content/builder/ContentBuilder.h"
#include "content/builder/Icons.h"
#include "content/converters/Converters.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
try
{
    Hexpop::Content::BuildPlan plan;
    std::vector<std::pair<std::string, std::string>> imports;
    std::vector<std::pair<std::string, std::string>> links;
    std::filesystem::path iconFolder;

    CLI::App app("Turns the text sources of Hexpop's content into the folder that the game reads.");
    app.add_option("sources", plan.sourceFolder, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", plan.outputFolder, "The folder to bring up to date")->required();
    app.add_option("--import", imports, "A path in the output folder, and a file from elsewhere to copy there");
    app.add_option("--link", links, "A path in the output folder, and a file of the system to link to from there");
    app.add_option("--icons", iconFolder,
                   "A folder to draw the application's icon into, at the sizes of an icon theme");
    // On bad arguments or a request for help, this macro returns from main with CLI11's own exit
    // code, so the plan below is filled only from arguments that parsed.
    CLI11_PARSE(app, argc, argv);
    plan.imports.insert(imports.begin(), imports.end());
    plan.links.insert(links.begin(), links.end());

    // The game's own code, which some converters run, must see the configuration that is being built.
    Vantra::Folders::SetContent(plan.sourceFolder);
    plan.converters = Hexpop::Content::GameConverters();

    if (!iconFolder.empty())
        Hexpop::Content::DrawIcons(plan.sourceFolder / "sprites/brand/app-icon.svg", Vantra::Application::identifier(),
                                   iconFolder);

    const auto report = BuildContent(plan);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    // A run that changed nothing prints nothing here; one with errors still tells what it wrote or
    // removed.
    if (report.written > 0 || report.removed > 0)
        fmt::print("Content: {} files written, {} removed\n", report.written, report.removed);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
