/*
 * Finds templates and sprites through one process-wide catalogue and makes copies of the
 * templates. Instantiate takes a copy that waits on the template's shelf, or makes one then,
 * places it, records the template in `original` and adds the instance to a context. TemplateOf
 * follows `original` back, so an instance can stand for its template. CopyAhead fills the same
 * shelves that Instantiate empties.
 */
#include "kit/runtime/content/AssetManager.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "kit/runtime/content/Catalogue.h"

#include <map>

namespace Zerith::AssetManager
{

namespace
{

constexpr std::string_view resourceName = "Zerith.ContentManager.AssetManager";

struct LoadedCatalogue : Catalogue
{
    LoadedCatalogue()
    {
        Guarded([this] {
            const auto entries = Resources::LoadData(resourceName);
            if (!entries)
                throw ContentError(fmt::format("The resource '{}' is missing", resourceName));
            Read(*entries);
        });
    }
};

Catalogue& catalogue()
{
    return ProcessWide<LoadedCatalogue>();
}

Ref<SceneObject> ActiveCopy(const Ref<SceneObject>& prefab)
{
    if (!prefab)
        return nullptr;
    const auto copy = prefab->Clone();
    // The copy is switched on whatever the template's own flag is.
    copy->SetActive(true);
    return copy;
}

// By template. Each template is held as a handle, so that a copy is never taken for another one that comes to lie at
// the same address.
struct CopiesMadeAhead
{
    struct Shelf
    {
        Ref<SceneObject> original;
        std::vector<std::shared_ptr<SceneObject>> copies;
    };

    std::map<const SceneObject*, Shelf> shelves;

    std::vector<std::shared_ptr<SceneObject>>& Of(SceneObject& original)
    {
        Shelf& shelf = shelves[&original];
        // True for a shelf just made, whose handle is still empty, and for one left by another
        // template at this address, whose copies are dropped here.
        if (shelf.original.Get() != &original)
            shelf = {&original, {}};
        return shelf.copies;
    }
};

std::shared_ptr<SceneObject> CopyOf(SceneObject& original)
{
    auto& waiting = ProcessWide<CopiesMadeAhead>().Of(original);
    if (waiting.empty())
        return SceneBuilder::Copy(original);
    // The copy is moved out before pop_back destroys its slot. The last one made is the first one
    // used.
    auto copy = std::move(waiting.back());
    waiting.pop_back();
    Drawable::Renew(*copy);
    return copy;
}

// The component of `object` that stands where `component` does on another copy of the same template.
Ref<ContextedBehaviour> Counterpart(const ContextedBehaviour& component, const SceneObject& object)
{
    for (const auto& candidate : object.GetAll<ContextedBehaviour>())
    {
        // The types must match exactly, so a derived component does not count. If an object has
        // two of the same type, the first is taken.
        if (const ContextedBehaviour& other = *candidate; typeid(other) == typeid(component))
            return candidate;
    }
    return nullptr;
}

}

std::shared_ptr<Sprite> GetSprite(const std::string& key)
{
    // The kind is checked first, so a name that the catalogue does not list as a sprite never
    // reaches Sprite::Find.
    return catalogue().Lists(key, Catalogue::Kind::Sprite) ? Sprite::Find(key) : nullptr;
}

Ref<SceneObject> GetPrefab(const std::string& key)
{
    return catalogue().FindPrefab(key);
}

std::vector<std::shared_ptr<Sprite>> GetSprites()
{
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& [name, kind] : catalogue().assets())
    {
        // The list holds assets of both kinds. GetSprite gives null for a template's name, which
        // leaves it out.
        if (auto sprite = GetSprite(name))
            sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::vector<Ref<SceneObject>> GetPrefabs()
{
    std::vector<Ref<SceneObject>> prefabs;
    for (const auto& [name, kind] : catalogue().assets())
    {
        if (auto prefab = GetPrefab(name))
            prefabs.push_back(std::move(prefab));
    }
    return prefabs;
}

std::int32_t NameHash(std::string_view name)
{
    return Catalogue::Hash(name);
}

Ref<SceneObject> Create(const std::string& key)
{
    return ActiveCopy(GetPrefab(key));
}

Ref<SceneObject> Create(std::int32_t hash)
{
    return ActiveCopy(catalogue().FindPrefab(hash));
}

Ref<ContextedBehaviour> TemplateOf(const ContextedBehaviour& reference)
{
    // An instance leads back through `original`. Without one, the object has to be a template
    // itself.
    if (reference.original)
        return Counterpart(reference, *reference.original);
    // Objects are compared, not just names, because an object in the scene may share a template's
    // name without being that template.
    if (GetPrefab(reference.object().name) != &reference.object())
    {
        throw std::invalid_argument("This is a wrong reference. Use only original references from Content2 manager or "
                                    "instances which was created by original reference.");
    }
    return Counterpart(reference, reference.object());
}

Ref<ContextedBehaviour> Instantiate(const Ref<ContextedBehaviour>& prefab, const Ref<LiveContext>& context)
{
    if (!prefab)
    {
        Log::Error("The prefab is not found in the storage");
        return nullptr;
    }
    SceneObject& original = prefab->object();
    const auto instance = Counterpart(*prefab, *SceneBuilder::Place(CopyOf(original), nullptr));
    // Set before the context receives the instance, so whatever Add runs can already trace the
    // template.
    instance->original = &original;
    (context ? context : LiveContext::globalContext())->Add(instance);
    return instance;
}

void CopyAhead(const Ref<ContextedBehaviour>& prefab)
{
    // Resolving the template first puts a copy asked for through an instance on the shelf that
    // Instantiate draws from.
    SceneObject& original = TemplateOf(*prefab)->object();
    ProcessWide<CopiesMadeAhead>().Of(original).push_back(SceneBuilder::Copy(original));
}

int CopiesAhead(const Ref<ContextedBehaviour>& prefab)
{
    return static_cast<int>(ProcessWide<CopiesMadeAhead>().Of(TemplateOf(*prefab)->object()).size());
}

void DropCopiesAhead()
{
    // The shelves go too, with their handles, so the next CopyAhead starts a new one.
    ProcessWide<CopiesMadeAhead>().shelves.clear();
}

}
