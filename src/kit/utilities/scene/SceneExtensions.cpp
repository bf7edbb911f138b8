/*
 * Finds, lists and changes objects in the scene tree, and poses legacy-style animations by hand.
 * The searches by name and the layer change work on lists from Descendants or AllChild. Break
 * relies on Sample, and Sample on DefaultState, which throws when there is nothing to play.
 */
#include "kit/utilities/scene/SceneExtensions.h"

#include "engine/animation/Animation.h"
#include "engine/ui/RectTransform.h"
#include "kit/utilities/text/Strings.h"

namespace Zerith
{

namespace
{

Ref<SceneObject> FirstNamed(const std::vector<Ref<SceneObject>>& objects, std::string_view name)
{
    return FirstOrDefault(objects, [name](const Ref<SceneObject>& object) { return object->name == name; });
}

// A missing clip and a clip without a state end in the same exception, so callers get a reference
// they need not test.
AnimationState& DefaultState(Animation& animation)
{
    AnimationState* const state = animation.clip ? animation.State(animation.clip->name()) : nullptr;
    if (!state)
        throw NullReference(animation.object().Path() + " has no default clip");
    return *state;
}

}

Ref<SceneObject> GetChildByName(const SceneObject& root, std::string_view name)
{
    return FirstNamed(root.Descendants(), name);
}

// Each name is sought only among the direct children of the object reached so far. Empty names are
// skipped, so "/a//b/" leads to the same place as "a/b", and an empty path gives nothing.
Ref<SceneObject> GetChildByPath(const SceneObject& root, std::string_view path)
{
    const std::string slashed = ReplaceAll(path, "\\", "/");
    Ref<SceneObject> reached;
    for (const std::string_view name : Split(slashed, '/'))
    {
        if (name.empty())
            continue;
        reached = FirstNamed(AllChild(reached ? *reached : root, false), name);
        // Without this stop the next name would be sought from `root` again, and "missing/b" could
        // find a child b of the root.
        if (!reached)
            break;
    }
    return reached;
}

std::vector<Ref<SceneObject>> AllChild(const SceneObject& root, bool all)
{
    return all ? root.Descendants() : std::vector<Ref<SceneObject>>(root.children().begin(), root.children().end());
}

std::vector<Ref<SceneObject>> AndAllChild(SceneObject& root, bool all)
{
    auto objects = AllChild(root, all);
    objects.emplace(objects.begin(), &root);
    return objects;
}

void DestroyChilds(const SceneObject& parent, bool immediate)
{
    ForEach(parent.children(), immediate ? &SceneObject::DestroyNow : &SceneObject::Destroy);
}

// Anchors at the parent's opposite corners with zero offsets make the rectangle follow the
// parent's size.
void FillParent(SceneObject& child, SceneObject& parent)
{
    child.SetParent(&parent, Keep::LocalPose);
    child.transform().ResetLocal();
    if (const auto area = child.Get<RectTransform>())
    {
        area->SetAnchors(Vector2::zero, Vector2::one);
        area->SetOffsets(Vector2::zero, Vector2::zero);
    }
}

// With a parent rectangle from (-50, -20) of size (100, 40), the relative point (0.5, 1) becomes
// the local position (0, 20).
void SetRelPosition(Transform& transform, Vector2 relative)
{
    if (const auto* const parent = dynamic_cast<const RectTransform*>(transform.parent()))
        transform.SetLocalPosition(parent->rect().min() + parent->rect().size() * relative);
}

void Break(Animation& animation)
{
    animation.SetEnabled(false);
    animation.Play();
    Sample(animation, 0);
}

// `time` is a share of the length: 0.5 of a clip of length 2 sets the state to 1. The state is
// enabled just for the sampling and is left disabled afterwards, whatever it was before.
void Sample(Animation& animation, float time)
{
    AnimationState& state = DefaultState(animation);
    state.enabled = true;
    state.time = state.length() * time;
    animation.Sample();
    state.enabled = false;
}

// The name is resolved before the loop, so an unknown one throws with no object changed. The root
// gets the layer too.
void MyUtils::ChangeLayersRecursively(SceneObject& root, std::string_view name)
{
    const auto layers = NamesOf(Layer{});
    const auto named = std::ranges::find_if(layers, [name](const auto& layer) { return layer.first == name; });
    if (named == layers.end())
        throw std::invalid_argument("There is no layer named " + std::string(name));
    for (const Ref<SceneObject>& object : AndAllChild(root))
        object->SetLayer(named->second);
}

}
