#pragma once

#include "engine/scene/SceneObject.h"
#include "kit/utilities/collections/Collections.h"

namespace Vantra
{
class Animation;
}

// Searches of the scene beyond those of SceneObject. They see inactive objects too, unless they say otherwise.
namespace Zerith
{

// The first descendant of that name, depth first.
Ref<SceneObject> GetChildByName(const SceneObject& root, std::string_view name);
// Names divided by either slash. A path that leads nowhere gives nothing, not `root`.
Ref<SceneObject> GetChildByPath(const SceneObject& root, std::string_view path);

// The children, and with `all` each one's descendants after it. The list is a copy, so the scene may change meanwhile.
std::vector<Ref<SceneObject>> AllChild(const SceneObject& root, bool all = true);
std::vector<Ref<SceneObject>> AndAllChild(SceneObject& root, bool all = true);

void DestroyChilds(const SceneObject& parent, bool immediate = false);

// Puts `child` at the origin of `parent`, and stretches its rectangle, if it has one, over the parent's.
void FillParent(SceneObject& child, SceneObject& parent);

// (0, 0) is the bottom left corner of the parent's rectangle and (1, 1) the top right. Nothing without such a parent.
void SetRelPosition(Transform& transform, Vector2 relative);

// These three accept an object that is missing or destroyed.
template <class C>
bool SetupComponent(const Ref<SceneObject>& object, Ref<C>& component)
{
    component = object ? object->Get<C>() : nullptr;
    return static_cast<bool>(component);
}

// The object, then its active descendants.
template <class C>
bool SetupChildComponent(const Ref<SceneObject>& object, Ref<C>& component)
{
    component = object ? object->GetInChildren<C>() : nullptr;
    return static_cast<bool>(component);
}

template <class C>
Ref<C> GetOrAddComponent(const Ref<SceneObject>& object)
{
    return object ? object->GetOrAdd<C>() : nullptr;
}

// Holds the default clip at its start, with the component disabled.
void Break(Animation& animation);
// Shows the default clip's pose at `time`, which runs from 0 at its start to 1 at its end.
void Sample(Animation& animation, float time);

namespace MyUtils
{

// These two leave out `target` itself.
template <class T>
void FindComponentInChildAllRecursively(const SceneObject& target, std::vector<Ref<T>>& retVal)
{
    for (const Ref<SceneObject>& descendant : target.Descendants())
    {
        if (auto component = descendant->Get<T>())
            retVal.push_back(std::move(component));
    }
}

template <class T>
Ref<T> FindComponentInChildRecursively(const SceneObject& target)
{
    std::vector<Ref<T>> found;
    FindComponentInChildAllRecursively(target, found);
    return Get(found, 0);
}

// These two begin with `target` itself.
template <class T>
void FindComponentInParentAllRecursively(Ref<SceneObject> target, std::vector<Ref<T>>& retVal)
{
    for (; target; target = target->parent())
    {
        if (auto component = target->Get<T>())
            retVal.push_back(std::move(component));
    }
}

template <class T>
Ref<T> FindComponentInParentRecursively(const Ref<SceneObject>& target)
{
    return target ? target->GetInParent<T>() : nullptr;
}

// Throws std::invalid_argument when no layer has that name.
void ChangeLayersRecursively(SceneObject& root, std::string_view name);

}

}
