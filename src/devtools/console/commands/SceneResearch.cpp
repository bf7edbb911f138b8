/*
 * Lets a developer move through the scene tree by typed commands. The constructor maps each second
 * word to a routine, and these routines share one piece of state, currentObject, which stays
 * between lines. Listing and selecting both take their children from Childs, so an index printed
 * by one is understood by the other while the scene stays the same. Select does the moving and
 * returns a reason when it refuses; SelectChild turns that into console lines.
 */
#include "devtools/console/commands/SceneResearch.h"

#include "devtools/ToolObjects.h"
#include "kit/runtime/diagnostics/ConsoleText.h"
#include "kit/utilities/collections/Collections.h"
#include "kit/utilities/text/Strings.h"

#include <fmt/core.h>

namespace Zerith
{

namespace
{

using ConsoleText::Error;
using ConsoleText::Success;

constexpr std::string_view selectUsage = "scene select @1 - to select a child with index # 1\n"
                                         "scene select @root - to select the root\n"
                                         "scene select @parent - to select a parent\n"
                                         "scene select ABC - to select a child with ABC name";

// A copy, which keeps the objects readable while their lines are written over several frames.
SceneObject::List Childs(const Ref<SceneObject>& object)
{
    // Objects that ToolObjects reports as hidden are left out before indices are given, so they
    // can be picked neither by number nor by name.
    return Where(object ? object->children() : Scene::roots(),
                 [](const auto& child) { return !ToolObjects::IsHidden(*child); });
}

std::string DescribedValues(Component& component)
{
    std::vector<std::string> lines;
    for (const auto& [name, value] : Fields::Of(component).Print())
        lines.push_back(fmt::format("   {}: {}", name, value));
    return Join(lines, "\n");
}

}

SceneResearch::SceneResearch()
{
    sublogics = {
        {"list", [this](const Words&) { return ListOfChilds(); }},
        {"select", [this](const Words& selectors) { return SelectChild(selectors); }},
        {"details", [this](const Words&) { return PrintDetails(); }},
        {"destroy", [this](const Words&) { return DestroySelected(); }},
    };
}

std::string SceneResearch::Help() const
{
    constexpr Example examples[] = {
        {"list", "show list of child objects"},
        {"select @3", "select third child object"},
        {"select @root", "select root of the scene"},
        {"select @parent", "select parent object"},
        {"select ABC", "select child object with ABC name"},
        {"details", "show details of selected object"},
        {"destroy", "destroy selected object"},
    };
    return HelpFor(examples);
}

Coroutine SceneResearch::ListOfChilds()
{
    const auto children = Childs(currentObject);
    co_yield ConsoleLine(Success("Childs of " + CurrentName()));
    if (children.empty())
        co_yield ConsoleLine("None...");
    for (std::size_t index = 0; index < children.size(); ++index)
        co_yield ConsoleLine(fmt::format("{}. {}", index, children[index]->name));
}

// The words are taken by value because the routine goes on after the caller's list may be gone.
Coroutine SceneResearch::SelectChild(Words selectors)
{
    if (selectors.empty())
        co_yield ConsoleLine(Error(selectUsage));
    for (const std::string& selector : selectors)
    {
        // Selectors are applied in turn, each from where the last one led. If the second is
        // refused, the first has still moved the selection, and the rest are not tried.
        if (const auto refusal = Select(selector))
        {
            co_yield ConsoleLine(Error(*refusal));
            co_return;
        }
        co_yield SelectionLine();
    }
}

Coroutine SceneResearch::PrintDetails()
{
    if (!currentObject)
    {
        co_yield ConsoleLine(Error("Can't show details of @Root"));
        co_return;
    }

    // All is read in one frame: the object may be gone by the time its last line is written.
    std::vector lines{Success("Details of " + CurrentName())};
    for (const auto& component : currentObject->components())
    {
        // Through a reference to a polymorphic type, typeid gives the class of the actual
        // component, not Component.
        const Component& described = *component;
        lines.push_back(ConsoleText::Alias(TypeName(typeid(described))));
        lines.push_back(DescribedValues(*component));
    }
    for (const std::string& line : lines)
        co_yield ConsoleLine(line);
}

Coroutine SceneResearch::DestroySelected()
{
    if (!currentObject)
    {
        co_yield ConsoleLine(Error("@Root can't be removed"));
        co_return;
    }

    // Read before the object is destroyed, because the selection moves there afterwards. An empty
    // parent leaves the root selected.
    const auto parent = currentObject->parent();
    currentObject->Destroy();
    co_yield ConsoleLine(Success(CurrentName() + " is removed"));
    currentObject = parent;
    co_yield SelectionLine();
}

// Every selector, "@root" and "@parent" too, is refused from an object without children.
std::optional<std::string_view> SceneResearch::Select(const std::string& selector)
{
    const auto children = Childs(currentObject);
    if (children.empty())
        return "Current object doesn't have any childs";

    // Only the two keywords ignore case: "@ROOT" works, while a child's name must match letter for
    // letter.
    const std::string lowered = ToLower(selector);
    if (lowered == "@root")
    {
        currentObject = nullptr;
        return std::nullopt;
    }
    if (lowered == "@parent")
    {
        const auto parent = currentObject ? currentObject->parent() : nullptr;
        if (!parent)
            return "@Root is already selected";
        currentObject = parent;
        return std::nullopt;
    }

    // Any other selector with "@" is read as a number, so a child whose own name starts with "@"
    // can be reached only by its index.
    if (selector.starts_with('@'))
    {
        const auto index = TryParseInt(selector.substr(1));
        if (!index)
            return "Wrong format!";
        // Indices count from zero, as the list prints them: of three children, "@2" is the last
        // and "@3" is refused. The signed size keeps the comparison right for negative input.
        if (*index < 0 || *index >= std::ssize(children))
            return "Out or range!";
        currentObject = children[*index];
        return std::nullopt;
    }

    // Where several children share a name, the first one wins; the others need their index.
    const auto named = std::ranges::find(children, selector, &SceneObject::name);
    if (named == children.end())
        return "The child is not found";
    currentObject = *named;
    return std::nullopt;
}

ConsoleLine SceneResearch::SelectionLine() const
{
    return ConsoleLine(Success(CurrentName() + " is selected"));
}

}
