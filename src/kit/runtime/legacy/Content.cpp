/*
 * Looks up templates on the scene's Content component by name or type, and copies them. These
 * lookups go through Prefabs, which checks the list on first use, so templates can be found before
 * the component wakes. Emit passes through Listed or TemplateOf, which throw where the plain
 * lookups return null.
 */
#include "kit/runtime/legacy/Content.h"

#include "kit/utilities/collections/Collections.h"

#include <locale>

namespace Zerith::GameCore
{

void Content::StartRuntime()
{
    // Only the numeric category becomes the classic one, so 1.5 is written with a point; the other
    // categories stay as they were.
    std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
}

Ref<SceneObject> Content::GetPrefab(std::string_view key)
{
    return FirstOrDefault(Prefabs(), [key](const Ref<SceneObject>& prefab) { return prefab->name == key; });
}

Ref<SceneObject> Content::GetItem(std::string_view key, std::optional<Vector2> position, std::optional<float> rotation)
{
    const auto prefab = GetPrefab(key);
    if (!prefab)
        return nullptr;
    const auto copy = prefab->Clone();
    if (position)
        copy->transform().SetPosition(*position);
    if (rotation)
        copy->transform().SetRotation(*rotation);
    return copy;
}

void Content::Initialize()
{
    // Empty entries must go first, because the pair check below reads the names of both.
    cItems = NotNull(cItems);
    ForEachPair(cItems, [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
        if (a->name == b->name)
            throw ContentError("Two templates of the content are named '" + a->name + "'");
    });
    // A repeated name throws before this line, so a list that has not passed yet is checked again
    // by the next lookup.
    initialized = true;
}

void Content::Describe(Fields& fields)
{
    SceneComponentAssistant::Describe(fields);
    fields("cItems", cItems);
    fields("SDSymbols", SDSymbols);
}

std::vector<Ref<SceneObject>> Content::Prefabs()
{
    const auto content = main();
    if (!content)
        return {};
    if (!content->initialized)
        content->Initialize();
    return NotNull(content->cItems);
}

SceneObject& Content::Listed(std::string_view name)
{
    const auto prefab = GetPrefab(name);
    if (!prefab)
        throw std::invalid_argument("This is a wrong name. Content manager dosn't contain anything like this.");
    return *prefab;
}

SceneObject& Content::TemplateOf(const ILiveContent& reference)
{
    // A copy leads back to its template without a search of the list; a reference with no
    // `original` must itself be listed.
    if (reference.original)
        return *reference.original;
    if (!Contains(Prefabs(), &reference.object()))
    {
        throw std::invalid_argument("This is a wrong reference. Use only original references from Content manager or "
                                    "instances which was created by original reference.");
    }
    return reference.object();
}

}
