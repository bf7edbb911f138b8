/*
 * Keeps the scene tree consistent while objects are created, moved, switched and destroyed. Moves
 * in the tree go through Link and Unlink, which change the sibling list, mark the watcher lists
 * above as stale and reset the world poses kept below. A change of pose drops those kept poses
 * first and then tells the components that watch. A change of activity is settled for the whole
 * subtree before a component hears of it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Vantra
{

EnumNames<Layer> NamesOf(Layer)
{
    return {{"Default", Layer::Default}, {"RaycastOnly", Layer::RaycastOnly}, {"NonPhysical", Layer::NonPhysical}};
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent,
                                     std::shared_ptr<Transform> transform)
{
    const std::shared_ptr<SceneObject> object(new SceneObject);
    object->name = std::move(name);
    // The transform goes in before anything else, because transform() takes the front of the list
    // unchecked.
    object->Attach(std::move(transform));
    return SceneBuilder::Place(object, parent.Get());
}

SceneObject::~SceneObject()
{
    // Others may still share the components and children, so their raw pointers back to this
    // object are cleared.
    for (const auto& component : _components)
        component->owner = nullptr;
    for (const auto& child : _children)
        child->_parent = nullptr;
}

Ref<SceneObject> SceneObject::Clone(const Ref<SceneObject>& parent) const
{
    return SceneBuilder::Place(SceneBuilder::Copy(*this), parent.Get());
}

void SceneObject::Destroy()
{
    if (IsAlive())
        Scene::Defer(*this);
}

void SceneObject::DestroyNow()
{
    if (isTemplate)
        throw std::logic_error("The template '" + name + "' cannot be destroyed");
    // Set before any callback runs, so a nested call returns here, and RefreshActivity below finds
    // the object inactive.
    if (std::exchange(dying, true))
        return;

    // Unlink drops the pointer that the parent or the scene holds, which may be the last one, and
    // MarkDead still needs the object.
    const auto self = Share(this);
    RefreshActivity();
    for (const auto& component : std::vector(_components))
        component->Die();
    // A callback may have taken a child away, to save it.
    for (const auto& child : List(_children))
    {
        if (child->_parent == this)
            child->DestroyNow();
    }
    Unlink();
    MarkDead();
}

void SceneObject::SetLayer(Layer value)
{
    if (std::exchange(_layer, value) != value)
        NotifyTransformChanged();
}

void SceneObject::SetActive(bool value)
{
    // Below an inactive parent only the flag changes; PropagateActivity then finds the state in
    // the hierarchy unchanged and stops.
    if (std::exchange(_activeSelf, value) != value)
        RefreshActivity();
}

void SceneObject::Recycle()
{
    NextGeneration();
    for (const auto& component : _components)
        component->NextGeneration();
    for (const auto& child : _children)
        child->Recycle();
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep)
{
    const auto target = parent.Lock();
    if (dying || (target && target->dying))
        throw NullReference("'" + name + "' or its new parent was destroyed");
    // IsWithin also covers the object itself: with "A/B", neither A nor B can become the parent of
    // A.
    if (isTemplate || (target && (target->isTemplate || target->IsWithin(*this))))
        throw std::logic_error("'" + name + "' cannot have that parent");
    // An object that already has this parent keeps its place among its siblings.
    if (target.get() == _parent)
        return;

    // Read before Unlink, since the world pose depends on the old parent.
    Transform& pose = transform();
    const Vector2 position = pose.position();
    const float rotation = pose.rotation();
    const Vector2 scale = pose.scale();

    const auto self = Share(this);
    Unlink();
    Link(target.get());

    if (keep == Keep::WorldPose)
    {
        // The local scale is what remains after the parent's: a world scale of 6 under a parent of
        // scale 2 becomes 3. If the parent is zero on either axis there is nothing to divide by,
        // and the local scale stays.
        const Vector2 inherited = target ? target->transform().scale() : Vector2::one;
        if (inherited.x != 0 && inherited.y != 0)
            pose.SetLocalScale({scale.x / inherited.x, scale.y / inherited.y});
        pose.SetRotation(rotation);
        pose.SetPosition(position);
    }
    // The setters are silent when the local values stay the same, and Keep::LocalPose calls none
    // of them, yet the world pose may differ under the new parent.
    NotifyTransformChanged();
    RefreshActivity();
}

int SceneObject::siblingIndex() const
{
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &List::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    List& siblings = Siblings();
    // Holds the object while it is in no list.
    const auto self = Share(this);
    // Clamped after the removal, when the size is also the last valid place: among three siblings,
    // an index of 9 becomes 2.
    if (std::erase(siblings, self) != 0)
        siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), self);
    // Watchers are told in the order of the children, so the lists above must be collected again.
    if (_parent)
        _parent->ForgetWatchers();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Each call takes one step, the text before the first slash, and hands the rest to the object
// found. A step that leads nowhere, such as ".." at the top level, gives an empty reference. Among
// children of the same name the first one wins.
Ref<SceneObject> SceneObject::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);

    SceneObject* next = nullptr;
    if (step == ".")
        next = &transform().object();
    else if (step == "..")
        next = _parent;
    else if (const auto child = std::ranges::find(_children, step, &SceneObject::name); child != _children.end())
        next = child->get();
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

std::vector<Ref<SceneObject>> SceneObject::Descendants() const
{
    std::vector<Ref<SceneObject>> found;
    for (const auto& child : _children)
    {
        found.emplace_back(child);
        std::ranges::move(child->Descendants(), std::back_inserter(found));
    }
    return found;
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + "/" + name : name;
}

SceneObject::List& SceneObject::Siblings() const
{
    return _parent ? _parent->_children : Scene::MutableRoots();
}

void SceneObject::Link(SceneObject* parent)
{
    // Siblings() chooses its list by _parent, so this must come first.
    _parent = parent;
    Siblings().push_back(Share(this));
    if (_parent)
        _parent->ForgetWatchers();
    ResetWorldPoses();
}

void SceneObject::Unlink()
{
    // The newest objects come and go most often.
    List& siblings = Siblings();
    const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), this, &List::value_type::get);
    // The base of a reverse iterator lies one place after its element, so it takes one more step
    // to erase the element itself.
    if (found != siblings.rend())
        siblings.erase(std::next(found).base());
    // Must run while _parent is still set, or the branches above would keep raw pointers to
    // components that left.
    if (_parent)
        _parent->ForgetWatchers();
    _parent = nullptr;
    ResetWorldPoses();
}

std::uint64_t SceneObject::NextKindBit()
{
    constexpr int bits = 64;
    static std::atomic<int> next = 0;
    const int bit = next++;
    // The first type gets 1, the second 2 and the third 4. From the 65th on the result is 0, which
    // matches nothing in absentKinds, so Peek searches the components each time.
    return bit < bits ? std::uint64_t{1} << bit : 0;
}

void SceneObject::Attach(std::shared_ptr<Component> component)
{
    component->owner = this;
    _components.push_back(std::move(component));
    ComponentsChanged();
}

void SceneObject::AddLive(const std::shared_ptr<Component>& component)
{
    if (dying)
        throw NullReference("'" + name + "' was destroyed and takes no components");
    // Attached before the callback, so that OnConstructed already has an owner to work with.
    Attach(component);
    if (isTemplate)
        return;
    Guarded([&] { component->OnConstructed(); });
    component->Refresh();
}

void SceneObject::RefreshActivity()
{
    // The whole subtree changes state before the first callback, so none of them sees it half switched.
    std::vector<std::shared_ptr<Component>> affected;
    // The list shares ownership, so a component removed by one callback still exists when its turn
    // comes.
    PropagateActivity(affected);
    for (const auto& component : affected)
        component->Refresh();
}

void SceneObject::PropagateActivity(std::vector<std::shared_ptr<Component>>& affected)
{
    // Reads the parent's state, so a parent must be settled before its children.
    const bool active = _activeSelf && !isTemplate && !dying && (!_parent || _parent->_activeInHierarchy);
    // What lies below depends only on this state and on its own flags, so an unchanged state ends
    // the walk.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const auto& child : _children)
        child->PropagateActivity(affected);
}

void SceneObject::NotifyTransformChanged()
{
    // First, so that no listener reads a pose that is gone.
    ForgetWorldPoses();
    TellTransformChanged();
}

void SceneObject::TellTransformChanged()
{
    if (!std::exchange(watchersKnown, true))
    {
        watchers.clear();
        CollectWatchers(watchers);
    }
    for (Component* const watcher : watchers)
        watcher->OnTransformChanged();
}

void SceneObject::ForgetWatchers()
{
    // Each list covers a whole subtree, so a change here affects this object and its ancestors but
    // not the lists below.
    for (SceneObject* each = this; each; each = each->_parent)
        each->watchersKnown = false;
}

void SceneObject::CollectWatchers(std::vector<Component*>& found) const
{
    for (const auto& component : _components)
    {
        if (component->watchesTransform)
            found.push_back(component.get());
    }
    for (const auto& child : _children)
        child->CollectWatchers(found);
}

void SceneObject::ForgetWorldPoses()
{
    // Nothing below an unknown pose is known.
    Transform& pose = transform();
    if (!std::exchange(pose.worldKnown, false))
        return;
    for (const auto& child : _children)
        child->ForgetWorldPoses();
}

// Unlike ForgetWorldPoses, this cannot stop at an unknown pose: an object below may have settled
// on WorldKeeping::Computed because of the old parent, without a known pose to show for it.
void SceneObject::ResetWorldPoses()
{
    Transform& pose = transform();
    pose.worldKnown = false;
    pose.keeping = Transform::WorldKeeping::Unknown;
    for (const auto& child : _children)
        child->ResetWorldPoses();
}

}
