#pragma once

#include "engine/core/ProcessWide.h"
#include "engine/scene/Scene.h"
#include "kit/Kit.h"

// The scene objects that the tools make for themselves, one for each tool and only in a debug build.
namespace Zerith::ToolObjects
{

// These two give nothing outside a debug build. Load copies the template `name` of "resources/<name>.yaml", and also
// gives nothing when that is missing or broken.
Ref<SceneObject> Load(const std::string& name);
Ref<SceneObject> Create(const std::string& name);

// True for what the two made. The console does not list it, so the tools cannot destroy each other.
bool IsHidden(const SceneObject& object);

// The one T: the one in the scene, or else what `make` gives.
template <class T, class Make>
Ref<T> FindOr(Make make)
{
    auto& instance = ProcessWide<Ref<T>>();
    if (!instance)
    {
        const auto present = Scene::FindAll<T>(Inactive::Include);
        instance = present.empty() ? make() : present.front();
    }
    return instance;
}

template <class T>
Ref<T> FindOrLoad(const std::string& name)
{
    return FindOr<T>([&] {
        const auto root = Load(name);
        return root ? root->Get<T>() : nullptr;
    });
}

template <class T>
Ref<T> FindOrCreate(const std::string& name)
{
    return FindOr<T>([&] {
        const auto root = Create(name);
        return root ? root->Add<T>() : nullptr;
    });
}

}
