/*
 * Looks up settings by dotted path, with overrides taking precedence over the parsed YAML file.
 * One mutex covers both, so the first Text call to need the file parses it while others wait.
 */
#include "engine/platform/Config.h"

#include "engine/core/DataNode.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Folders.h"

#include <map>
#include <mutex>
#include <optional>

namespace Vantra::Config
{

namespace
{

struct State
{
    std::mutex mutex;
    std::optional<DataNode> document;
    std::map<std::string, std::string, std::less<>> overrides;
};

const DataNode& Descend(const DataNode& node, std::string_view path)
{
    const auto dot = path.find('.');
    // For "application.version" it steps into "application" and then looks up "version" there.
    return dot == std::string_view::npos ? node[path] : Descend(node[path.substr(0, dot)], path.substr(dot + 1));
}

}

std::string Text(std::string_view path)
{
    auto& config = ProcessWide<State>();
    const std::scoped_lock lock(config.mutex);
    // Overrides match by the whole path, so one for "application" leaves "application.version" as
    // it is.
    if (const auto found = config.overrides.find(path); found != config.overrides.end())
        return found->second;
    if (!config.document)
        config.document = DataNode::ParseFile(Folders::Content() / "config.yaml");
    return Descend(*config.document, path).AsText();
}

void Override(std::string path, std::string value)
{
    auto& config = ProcessWide<State>();
    const std::scoped_lock lock(config.mutex);
    config.overrides.insert_or_assign(std::move(path), std::move(value));
}

}
