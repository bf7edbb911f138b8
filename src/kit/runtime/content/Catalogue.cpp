/*
 * Expands each entry into names with a kind, and later turns a name, or the hash of a template's
 * name, into a template loaded on first demand. Items and folders both end in Add, which settles
 * duplicates and clashes. A lookup by hash only finds the name and passes it on, so both lookups
 * share one cache.
 */
#include "kit/runtime/content/Catalogue.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

namespace Zerith
{

namespace
{

std::vector<std::string> TemplatesBelow(const std::filesystem::path& folder)
{
    // Only this exact path matches; 'templates/effects' goes on to parse its .yaml files, each of
    // which can give several names.
    if (folder == "templates")
        return Resources::TemplateNames();

    std::vector<std::string> names;
    for (const auto& file : Files::List(Folders::Content() / folder, ".yaml"))
    {
        const DataNode list = DataNode::ParseFile(file);
        for (const DataNode& source : list.Items())
            names.push_back(source["name"].AsText());
    }
    return names;
}

}

void Catalogue::Read(const DataNode& entries)
{
    for (const DataNode& entry : entries.Items())
    {
        entry.AllowOnly({"item", "path"});
        if (const DataNode* item = entry.Find("item"))
            AddItem(*item);
        else
            AddFolder(entry["path"]);
    }
}

bool Catalogue::Lists(const std::string& name, Kind kind) const
{
    const auto found = _assets.find(name);
    return found != _assets.end() && found->second == kind;
}

Ref<SceneObject> Catalogue::FindPrefab(const std::string& name)
{
    if (!Lists(name, Kind::Template))
        return nullptr;
    // The empty entry goes in before loading, so a template that fails stays empty and is not
    // tried again.
    if (prefabs.try_emplace(name).second)
        Guarded([&] { prefabs[name] = Resources::FindTemplate(name); });
    return prefabs[name];
}

Ref<SceneObject> Catalogue::FindPrefab(std::int32_t hash)
{
    const auto found = prefabs_hash.find(hash);
    return found == prefabs_hash.end() ? nullptr : FindPrefab(found->second);
}

std::int32_t Catalogue::Hash(std::string_view name)
{
    constexpr std::uint32_t offsetBasis = 2166136261;
    constexpr std::uint32_t prime = 16777619;
    std::uint32_t hash = offsetBasis;
    // Unsigned, because a negative char would sign-extend and alter the upper bits. "a" gives
    // 0xE40C292C, returned as -468965076.
    for (const unsigned char byte : name)
        hash = (hash ^ byte) * prime;
    return static_cast<std::int32_t>(hash);
}

void Catalogue::AddItem(const DataNode& item)
{
    const std::string& name = item.AsText();
    // Names from an earlier folder count too: an item after a path that covers it fails, while the
    // reverse order passes.
    if (_assets.contains(name))
        item.Fail("is listed already: '" + name + "'");
    if (Resources::FindTemplateSource(name))
        Add(name, Kind::Template, item);
    else if (Sprite::Exists(name))
        Add(name, Kind::Sprite, item);
}

void Catalogue::AddFolder(const DataNode& path)
{
    const std::filesystem::path folder = path.AsText();
    // An empty path has no first element to dereference.
    const std::string top = folder.empty() ? "" : *folder.begin();
    if (top == "templates")
    {
        for (const std::string& name : TemplatesBelow(folder))
            Add(name, Kind::Template, path);
    }
    else if (top == "sprites")
    {
        for (const auto& file : Files::List(Folders::Content() / folder, ".svg"))
            Add(file.stem(), Kind::Sprite, path);
    }
    else
        path.Fail("needs a folder below 'templates' or 'sprites'");
}

void Catalogue::Add(const std::string& name, Kind kind, const DataNode& entry)
{
    if (Lists(name, kind))
        return;
    // The same kind returned above, so a name already present here has the other kind.
    if (!_assets.try_emplace(name, kind).second)
        entry.Fail("gives a template and a sprite the same name: '" + name + "'");
    if (kind == Kind::Template && !prefabs_hash.try_emplace(Hash(name), name).second)
        entry.Fail("has two templates whose names hash alike; rename '" + name + "'");
}

}
