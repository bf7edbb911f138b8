#pragma once

#include "engine/core/Cast.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantra
{

enum class Layer
{
    Default,
    // Collides with nothing, but queries see it.
    RaycastOnly,
    // Collides with nothing, and no query sees it.
    NonPhysical
};

EnumNames<Layer> NamesOf(Layer);

// Whether a search also looks at objects that are not active.
enum class Inactive
{
    Skip,
    Include
};

// Which pose an object keeps when it gets another parent.
enum class Keep
{
    WorldPose,
    LocalPose
};

// A node of the scene. Its parent owns it, or the scene does at the top level; it owns its components.
class SceneObject final : public Object
{
public:
    using List = std::vector<std::shared_ptr<SceneObject>>;

    // A new active object; at the top level when `parent` is empty.
    template <std::derived_from<Transform> TransformType = Transform>
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr)
    {
        return Create(std::move(name), parent, std::make_shared<TransformType>());
    }

    ~SceneObject() override;

    // A live copy of this template or subtree, with the same name and local pose. References within the subtree point
    // into the copy.
    Ref<SceneObject> Clone(const Ref<SceneObject>& parent = nullptr) const;

    // At the end of the frame, with the children it has then. Harmless twice.
    void Destroy();
    void DestroyNow();

    std::string name;
    std::string tag;

    Layer layer() const { return _layer; }
    // Colliders hear of it through OnTransformChanged.
    void SetLayer(Layer value);

    // Templates are outside the scene: never active in the hierarchy, and their components get no callbacks.
    bool IsTemplate() const { return isTemplate; }
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    // Makes every Handle to this object, to anything below it and to their components stale. The pool calls it.
    void Recycle();

    Transform& transform() const { return static_cast<Transform&>(*_components.front()); }

    Ref<SceneObject> parent() const { return _parent; }
    // Becomes the last child. Throws when that would make a loop or when either object is dead.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
    // Copy the list before doing anything that may change it.
    const List& children() const { return _children; }
    int siblingIndex() const;
    // Clamped to the list.
    void SetSiblingIndex(int index);
    // True for the object itself as well.
    bool IsWithin(const SceneObject& ancestor) const;
    // By a path of names, "." and "..", such as "Row/Label".
    Ref<SceneObject> Find(std::string_view path) const;
    // Everything below this object, depth first.
    std::vector<Ref<SceneObject>> Descendants() const;
    // "Root/Child/This".
    std::string Path() const;

    const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

    // On an active object the component wakes inside this call.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> Add(Args&&... args)
    {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        AddLive(component);
        return component;
    }

    // T may be a base class or an interface. The searches that go below or above begin with this object.
    template <class T>
    Ref<T> Get() const
    {
        return Peek<T>();
    }

    // As Get, without the cost of a Ref: for code that runs for every object in every frame. That the object has no T
    // is kept until its components change.
    template <class T>
    T* Peek() const
    {
        static const std::uint64_t kind = NextKindBit();
        if (absentKinds & kind)
            return nullptr;
        for (const auto& component : _components)
        {
            if (T* const found = As<T>(component.get()))
                return found;
        }
        absentKinds |= kind;
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd()
    {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        std::vector<Ref<T>> found;
        AppendOwn(found);
        return found;
    }

    // As GetAll, into a list that is emptied first and keeps its storage: for code that runs many times a frame.
    template <class T>
    void GetAll(std::vector<Ref<T>>& found) const
    {
        found.clear();
        AppendOwn(found);
    }

    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const
    {
        Ref<T> found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
        {
            if ((*child)->_activeSelf || inactive == Inactive::Include)
                found = (*child)->GetInChildren<T>(inactive);
        }
        return found;
    }

    // Inactive::Skip leaves out the subtrees that are switched off below this object, whatever its own state.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<Ref<T>> found;
        AppendSubtree(found, inactive);
        return found;
    }

    template <class T>
    Ref<T> GetInParent() const
    {
        const Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }

private:
    friend class Component;
    friend class Transform;
    friend class SceneBuilder;

    SceneObject() = default;

    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent,
                                   std::shared_ptr<Transform> transform);

    template <class T>
    void AppendOwn(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : _components)
        {
            if (T* const match = As<T>(component.get()))
                found.emplace_back(match);
        }
    }

    template <class T>
    void AppendSubtree(std::vector<Ref<T>>& found, Inactive inactive) const
    {
        AppendOwn(found);
        for (const auto& child : _children)
        {
            if (child->_activeSelf || inactive == Inactive::Include)
                child->AppendSubtree(found, inactive);
        }
    }

    // A bit of its own for each of the first 64 types that are looked for, and then none.
    static std::uint64_t NextKindBit();
    void ComponentsChanged()
    {
        absentKinds = 0;
        ForgetWatchers();
    }

    List& Siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    void Attach(std::shared_ptr<Component> component);
    void AddLive(const std::shared_ptr<Component>& component);
    void RefreshActivity();
    void PropagateActivity(std::vector<std::shared_ptr<Component>>& affected);
    void NotifyTransformChanged();
    void TellTransformChanged();
    // This branch and those above have other components or objects now.
    void ForgetWatchers();
    void CollectWatchers(std::vector<Component*>& found) const;
    // The world poses kept in this subtree; the second forgets too whether they may be kept, for another parent.
    void ForgetWorldPoses();
    void ResetWorldPoses();

    SceneObject* _parent = nullptr;
    List _children;
    std::vector<std::shared_ptr<Component>> _components;
    // The kinds of component that Peek found missing.
    mutable std::uint64_t absentKinds = 0;
    // The components in this branch that watch the transform, in the order in which they hear of a change. Kept until
    // a component or an object in the branch comes or goes.
    std::vector<Component*> watchers;
    bool watchersKnown = false;
    Layer _layer = Layer::Default;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool isTemplate = false;
    bool dying = false;
};

}
