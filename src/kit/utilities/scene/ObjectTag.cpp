/*
 * Keeps a process-wide list of tagged objects for each text, filled by Initialize at launch and
 * shortened by Remove when a tag is destroyed. Lookups start from GetAll, which builds a new list
 * on each call.
 */
#include "kit/utilities/scene/ObjectTag.h"

#include "engine/core/ProcessWide.h"
#include "engine/scene/Scene.h"
#include "kit/utilities/random/RandomPicks.h"

#include <map>

namespace Zerith
{

namespace
{

struct Registry
{
    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::vector<Ref<ObjectTag>>, std::less<>> objects;
};

}

void ObjectTag::Initialize()
{
    for (const Ref<ObjectTag>& objectTag : Scene::FindAll<ObjectTag>(Inactive::Include))
        objectTag->Add();
}

// Uses find, not [], so asking for an unknown tag adds no entry.
std::vector<Ref<SceneObject>> ObjectTag::GetAll(std::string_view tag)
{
    std::vector<Ref<SceneObject>> tagged;
    const auto& objects = ProcessWide<Registry>().objects;
    if (const auto found = objects.find(tag); found != objects.end())
    {
        // One that is destroyed before it ever woke gets no OnDestroy, and stays listed.
        for (const Ref<ObjectTag>& objectTag : NotNull(found->second))
            tagged.emplace_back(&objectTag->object());
    }
    return tagged;
}

Ref<SceneObject> ObjectTag::Get(std::string_view tag)
{
    return Zerith::Get(GetAll(tag), 0);
}

// Draws from ZRandom::main(), so a call that finds objects advances the shared generator.
Ref<SceneObject> ObjectTag::GetRandom(std::string_view tag)
{
    return Zerith::GetRandom(GetAll(tag));
}

// Remembers the text, since `tag` may change later and Remove must look in the list that was used
// here.
void ObjectTag::Add()
{
    _tag = tag;
    ProcessWide<Registry>().objects[_tag].emplace_back(this);
}

void ObjectTag::Remove()
{
    Grab(ProcessWide<Registry>().objects[_tag], [this](const Ref<ObjectTag>& listed) { return listed == this; });
}

void ObjectTag::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("tag", tag);
}

}
