#pragma once

#include "engine/scene/SceneObject.h"
#include "kit/Kit.h"

#include <tsl/ordered_map.h>

#include <unordered_map>

namespace Zerith
{

// The names that the asset catalogue lists, in order. The resource is a list of entries of two kinds:
//
//     - item: UICamera            # one template or sprite
//     - path: templates/effects   # all those below a folder of the content that are not listed yet
class Catalogue
{
public:
    enum class Kind
    {
        Template,
        Sprite
    };

    // Entries that name nothing are dropped. A repeated item or name hash is a ContentError.
    void Read(const DataNode& entries);

    const tsl::ordered_map<std::string, Kind>& assets() const { return _assets; }
    bool Lists(const std::string& name, Kind kind) const;

    // Empty when it is not listed, or has a mistake, which is logged once.
    Ref<SceneObject> FindPrefab(const std::string& name);
    Ref<SceneObject> FindPrefab(std::int32_t hash);

    // 32-bit FNV-1a.
    static std::int32_t Hash(std::string_view name);

private:
    void AddItem(const DataNode& item);
    void AddFolder(const DataNode& path);
    void Add(const std::string& name, Kind kind, const DataNode& entry);

    tsl::ordered_map<std::string, Kind> _assets;
    std::unordered_map<std::string, Ref<SceneObject>> prefabs;
    std::unordered_map<std::int32_t, std::string> prefabs_hash;
};

}
