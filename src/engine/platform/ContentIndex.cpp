#include "engine/platform/ContentIndex.h"

#include "engine/core/Files.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

namespace Vantra
{

namespace fs = std::filesystem;

namespace
{

// It follows the lines of the files, each a size and a quoted path.
constexpr std::string_view lastLine = "end\n";

}

std::optional<ContentIndex> ContentIndex::Load(const fs::path& folder)
{
    const std::string text = Files::ReadIfExists(folder / fileName).value_or("");
    if (!text.ends_with(lastLine))
        return std::nullopt;

    ContentIndex index;
    std::istringstream lines(text);
    std::string name;
    for (std::uintmax_t size = 0; lines >> size >> std::quoted(name);)
        index.sizes[name] = size;
    return index;
}

void ContentIndex::Save(const fs::path& folder) const
{
    std::ostringstream lines;
    for (const auto& [name, size] : sizes)
        lines << size << ' ' << std::quoted(name) << '\n';
    lines << lastLine;
    // A game that starts meanwhile must not find half an index.
    Files::Replace(folder / fileName, lines.str());
    fs::permissions(folder / fileName, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
}

std::optional<std::string> ContentIndex::DamageOf(const fs::path& folder, const std::string& name) const
{
    const auto expected = sizes.find(name);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(folder / name, error);
    if (error || expected == sizes.end())
        return "is missing";
    if (size < expected->second)
        return fmt::format("is cut short ({} of {} bytes)", size, expected->second);
    return std::nullopt;
}

}
