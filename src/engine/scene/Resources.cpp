/*
 * Finds content by name: scenes, templates, and data or text documents. Templates go through two
 * stages: AddTemplates only stores what was written, and FindTemplate builds the object when it is
 * first asked for and keeps it in the same library entry, so later lookups share it.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Folders.h"
#include "engine/scene/SceneBuilder.h"

#include <map>

namespace Vantra::Resources
{

namespace
{

struct Template
{
    DataNode source;
    std::shared_ptr<SceneObject> built;
};

struct Library
{
    std::map<std::string, Template, std::less<>> templates;
    // Keeps the order of adding, which the sorted map loses.
    std::vector<std::string> names;
};

Template* Lookup(std::string_view name)
{
    auto& templates = ProcessWide<Library>().templates;
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second;
}

std::filesystem::path PathOf(std::string_view name, std::string_view extension)
{
    return Folders::Content() / "resources" / fmt::format("{}{}", name, extension);
}

}

void LoadScene(std::string_view name)
{
    // The lists of all files are joined before anything is built, so objects from different files
    // can refer to each other. A folder without files and one whose lists are all empty end in the
    // same error.
    const auto folder = Folders::Content() / "scenes" / name;
    std::vector<DataNode> objects;
    for (const auto& path : Files::List(folder, ".yaml"))
    {
        const DataNode list = DataNode::ParseFile(path);
        objects.insert(objects.end(), list.Items().begin(), list.Items().end());
    }
    if (objects.empty())
        throw ContentError(fmt::format("The scene {} is missing", folder.string()));
    SceneBuilder::LoadScene(objects);
}

void LoadTemplates()
{
    // Each file has its own guard, so a mistake in one does not keep the rest from being read.
    for (const auto& path : Files::List(Folders::Content() / "templates", ".yaml"))
        Guarded([&] { AddTemplates(DataNode::ParseFile(path)); });
}

void AddTemplates(const DataNode& list)
{
    auto& library = ProcessWide<Library>();
    for (const DataNode& source : list.Items())
    {
        const DataNode& name = source["name"];
        // Only the source is stored here, so a template can refer to one that is added after it.
        if (!library.templates.try_emplace(name.AsText(), Template{source}).second)
            name.Fail("is already taken by another template: '" + name.AsText() + "'");
        library.names.push_back(name.AsText());
    }
}

std::vector<std::string> TemplateNames()
{
    return ProcessWide<Library>().names;
}

const DataNode* FindTemplateSource(std::string_view name)
{
    const Template* found = Lookup(name);
    return found ? &found->source : nullptr;
}

Ref<SceneObject> FindTemplate(std::string_view name)
{
    Template* found = Lookup(name);
    if (!found)
        return nullptr;
    // BuildTemplate fills `built` before it loads any fields. A template that refers to itself
    // therefore gets the object under construction here instead of starting a second build. If
    // loading fails, `built` is empty again and the next call makes a new attempt.
    if (!found->built)
        SceneBuilder::BuildTemplate(found->source, found->built);
    return found->built;
}

std::optional<DataNode> LoadData(std::string_view name)
{
    const auto path = PathOf(name, ".yaml");
    const auto yaml = Files::ReadIfExists(path);
    return yaml ? std::optional(DataNode::Parse(*yaml, path)) : std::nullopt;
}

std::optional<std::string> LoadText(std::string_view name)
{
    return Files::ReadIfExists(PathOf(name, ".txt"));
}

}
