/*
 * Builds the level files and their catalogue from drawings in YAML. The converter is set up with a
 * list of the library files, which become prototypes for the legend only when a conversion runs.
 * Each drawing is then parsed, gets its balloons inflated and is checked by itself, before the
 * levels are checked against each other. No product is made unless every level passes.
 */
#include "content/converters/LevelConverter.h"

#include "content/converters/DataConverters.h"
#include "content/levels/Groups.h"
#include "content/levels/LevelChecks.h"
#include "engine/core/Files.h"
#include "game/field/FieldTables.h"
#include "game/level/LevelTables.h"
#include "game/level/catalogue/LevelPatternPreviews.h"
#include "game/level/content/BubbleLevelContent.h"
#include "game/meta/MetaTables.h"
#include "kit/serialization/Serializator.h"
#include "kit/serialization/StorageFile.h"
#include "kit/utilities/UtilitiesTables.h"
#include "kit/utilities/text/Strings.h"

namespace Hexpop::Content
{

namespace fs = std::filesystem;

namespace
{

constexpr std::string_view legendFile = "legend.yaml";

Prototypes ReadPrototypes(const std::vector<fs::path>& sources)
{
    for (const auto table : {Utilities::Serializables, Level::Serializables, Field::Serializables, Meta::Serializables})
        RegisterSerializables(table());
    const auto library = ConvertData(sources);
    if (library.empty())
        throw ContentError("There is no level content");
    return NotNull(Reader(library.front().bytes).ReadCollection<BubbleLevelContent>(StorageFile::itemsKey));
}

Product Write(const fs::path& fileName, const auto& object)
{
    return {LevelPattern::folder / fileName, Serializator::ToTextData(object, WriteErrors::Throw)};
}

std::vector<Product> ConvertLevels(std::vector<fs::path> sources, Prototypes prototypes)
{
    Legend legend(std::move(prototypes));
    if (const auto common = std::ranges::find(sources, legendFile, &fs::path::filename); common != sources.end())
    {
        legend.Add(DataNode::ParseFile(*common));
        // Left among the sources, the common legend would be parsed as a level.
        sources.erase(common);
    }

    std::vector<LevelSource> levels;
    std::vector<std::string> mistakes;
    for (const fs::path& source : sources)
    {
        try
        {
            // The level gets a copy of the legend, so the symbols that it adds or changes stay out
            // of the next level.
            const LevelSource& level = levels.emplace_back(source, legend);
            // Comes before the check, which compares the lift of the balloons with the weight that
            // they carry.
            InflateBalloons(level);
            CheckLevel(level);
        }
        catch (const ContentError& mistake)
        {
            // Collected, so that one run reports the first mistake of each faulty level.
            mistakes.emplace_back(mistake.what());
        }
    }
    if (!mistakes.empty())
        throw ContentError(Join(mistakes, "\n"));
    CheckCatalogue(levels);

    std::vector<Product> products;
    LevelPatternPreviews catalogue;
    for (const LevelSource& level : levels)
    {
        products.push_back(Write(level.pattern->FileName(), *level.pattern));
        catalogue.levels.push_back(level.pattern);
    }
    products.push_back(Write(LevelPatternPreviews::fileName, catalogue));
    return products;
}

}

Converter LevelConverter(const fs::path& sourceFolder)
{
    const auto library = Files::List(sourceFolder / "data" / "LevelContent", ".yaml");
    std::string revision = ProgramRevision();
    // The library is not among the converter's own sources, so its text goes into the revision,
    // which then changes with it.
    for (const fs::path& file : library)
        revision += Files::Read(file);
    return {"levels", ".yaml", Converter::Takes::AllFiles, std::move(revision),
            [library](const auto& sources) { return ConvertLevels(sources, ReadPrototypes(library)); }};
}

}
