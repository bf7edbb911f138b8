/*
 * Measures rectangles and runs the layout controllers. Rebuild collects the controllers at and
 * below an object, arranges them all along one axis and then the other, and has each Settle, which
 * records the inputs it ended with. Refresh finds the controllers whose inputs differ from that
 * record and rebuilds from the outermost object that the change may affect.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/scene/ActiveList.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace Vantra
{

namespace
{

template <class T>
T* Enabled(const SceneObject& object)
{
    T* const component = object.Peek<T>();
    return component && component->enabled() ? component : nullptr;
}

std::optional<Extent> MeasureContent(const RectTransform& rect, Axis axis)
{
    // An enabled group takes precedence over a text on the same object.
    if (const LayoutGroup* const group = Enabled<LayoutGroup>(rect.object()))
        return group->Measure(axis);
    const Text* const text = Enabled<Text>(rect.object());
    if (!text)
        return std::nullopt;
    // The height is asked for at the width that the rectangle has now, so that width must already
    // be settled.
    const float length = axis == Axis::Horizontal ? text->PreferredWidth() : text->PreferredHeight(rect.size().x);
    // A text's width may be squeezed to nothing, its height down to its least scale: 40 at a
    // minScale of 0.5 gives a minimum of 20.
    return Extent{axis == Axis::Horizontal ? 0 : length * Clamp01(text->style().minScale), length};
}

// From the top down, and on each object the fitter before the group, which needs to know its room.
void CollectControllers(const SceneObject& object, std::vector<LayoutController*>& found)
{
    // An index, because inserting may move the vector's storage and would leave an iterator
    // dangling.
    const auto firstOwn = std::ssize(found);
    for (const auto& component : object.components())
    {
        auto* const controller = As<LayoutController>(component.get());
        if (controller && controller->enabled() && RectTransform::Of(object))
            found.insert(As<LayoutGroup>(controller) ? found.end() : found.begin() + firstOwn, controller);
    }
    for (const auto& child : object.children())
    {
        if (child->activeSelf())
            CollectControllers(*child, found);
    }
}

// A change inside a group may change the room that the group asks for.
const SceneObject& OutermostAffected(const SceneObject& object)
{
    // Climbs while the parent has an enabled group and stops at the first that has none.
    const Ref<SceneObject> parent = object.parent();
    return parent && Enabled<LayoutGroup>(*parent) ? OutermostAffected(*parent) : object;
}

}

Extent Layout::Measure(const RectTransform& rect, Axis axis)
{
    const LayoutElement* const element = Enabled<LayoutElement>(rect.object());
    // Without an element, -1 leaves both lengths open. Zero would be a real wish.
    Extent wish{-1, -1, 0};
    if (element && axis == Axis::Horizontal)
        wish = {element->minWidth, element->preferredWidth, element->flexibleWidth};
    else if (element)
        wish = {element->minHeight, element->preferredHeight, element->flexibleHeight};

    // The size that a flexible element has now is only what it was given the last time.
    const float own = wish.flexible > 0 ? 0 : Along(rect.size(), axis);
    // A stated preferred length is also the minimum unless one is given: 100 alone yields 100 for
    // both, so the element cannot be squeezed.
    Extent extent = wish.preferred >= 0 ? Extent{wish.preferred, wish.preferred}
                                        : MeasureContent(rect, axis).value_or(Extent{own, own});
    if (wish.min >= 0)
        extent.min = wish.min;
    // The preferred length is never below the minimum, which LayoutGroup relies on when it clamps
    // between them. A minimum of 50 with a preferred 30 returns 50 and 50.
    return {extent.min, std::max(extent.min, extent.preferred), std::max(0.f, wish.flexible)};
}

void Layout::Rebuild(const SceneObject& object)
{
    std::vector<LayoutController*> controllers;
    CollectControllers(object, controllers);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
    {
        for (LayoutController* const controller : controllers)
            controller->Arrange(axis);
    }
    // Only after both axes, since a later controller may still resize what an earlier one has
    // read. Records made sooner would look changed at the next Refresh.
    std::ranges::for_each(controllers, &LayoutController::Settle);
}

void Layout::Refresh()
{
    for (LayoutController* const controller : ActiveList<LayoutController>::All())
    {
        // A rebuild also settles the other controllers that it covers, so those further on in the
        // list are no longer dirty and are not laid out again.
        if (controller->IsDirty())
            Rebuild(OutermostAffected(controller->object()));
    }
}

LayoutController::Inputs LayoutController::Inputs::Of(const RectTransform& rect)
{
    Inputs inputs{&rect.object(), rect.anchoredPosition(), rect.size()};
    if (const LayoutElement* const element = Enabled<LayoutElement>(rect.object()))
        inputs.wishes = {element->minWidth,        element->minHeight,     element->preferredWidth,
                         element->preferredHeight, element->flexibleWidth, element->flexibleHeight};
    if (const Text* const text = Enabled<Text>(rect.object()))
        inputs.textRevision = text->revision() + 1;
    return inputs;
}

template <class Visitor>
void LayoutController::VisitInputs(Visitor visit) const
{
    const RectTransform* const rect = RectTransform::Of(object());
    if (!rect)
        return;
    // Scrolling or sliding the whole changes nothing within it.
    Inputs own = Inputs::Of(*rect);
    own.position = {};
    visit(own);

    // A fitter depends on its own object's inputs; a group also reads and places its members.
    if (!dynamic_cast<const LayoutGroup*>(this))
        return;
    for (const auto& child : object().children())
    {
        if (const RectTransform* const member = LayoutGroup::Member(*child))
            visit(Inputs::Of(*member));
    }
}

bool LayoutController::IsDirty() const
{
    std::size_t count = 0;
    bool differs = false;
    VisitInputs([&](const Inputs& inputs) {
        // The size is checked before the index, as there may be more inputs now than were
        // recorded.
        differs = differs || count >= settled.size() || settled[count] != inputs;
        ++count;
    });
    // Fewer inputs than recorded means that a member has gone.
    return differs || count != settled.size();
}

void LayoutController::Settle()
{
    settled.clear();
    VisitInputs([this](const Inputs& inputs) { settled.push_back(inputs); });
}

void LayoutController::OnEnable()
{
    ActiveList<LayoutController>::Join(*this);
    // With no record, a controller that has a rectangle is dirty, so the next Refresh lays it out.
    settled.clear();
}

void LayoutController::OnDisable()
{
    ActiveList<LayoutController>::Leave(*this);
}

}
