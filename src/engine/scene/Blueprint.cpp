/*
 * Flattens a content node and its chain of templates into one Blueprint. Apply works in the base
 * first and then lays the node's own entries over it, so the nearest text wins. Children go
 * through the same steps recursively.
 */
#include "engine/scene/Blueprint.h"

#include "engine/scene/Resources.h"

#include <algorithm>

namespace Vantra
{

namespace
{

// Ends a circle of templates with an error instead of endless recursion. A chain of 32 bases
// passes and the next one fails.
constexpr int maxBaseDepth = 32;

void Overlay(std::vector<DataNode>& entries, const DataNode& entry)
{
    // An existing entry is merged, and a null leaves it as inherited. The word "remove" deletes
    // it.
    const auto existing = std::ranges::find(entries, entry.key(), &DataNode::key);
    if (entry.IsScalar() && entry.AsText() == "remove")
    {
        if (existing == entries.end())
            entry.Fail("is not there to be removed");
        entries.erase(existing);
    }
    else if (existing == entries.end())
        entries.push_back(entry);
    else if (!entry.IsNull())
        *existing = existing->Overlaid(entry);
}

void Apply(Blueprint& blueprint, const DataNode& node, int baseDepth);

// A child that bears the name of an inherited one changes it; any other is added at the end.
void ApplyChildren(Blueprint& blueprint, const DataNode& list, int baseDepth)
{
    auto& children = blueprint.children;
    // Counted before the loop, so that two new children of the same name in one list stay
    // separate.
    const auto inheritedCount = std::ssize(children);
    for (const DataNode& node : list.Items())
    {
        // Found anew each time, because emplace_back may move the children.
        const auto inheritedEnd = children.begin() + inheritedCount;
        const DataNode* name = node.Find("name");
        const auto inherited =
            name ? std::ranges::find(children.begin(), inheritedEnd, name->AsText(), &Blueprint::name) : inheritedEnd;
        // The depth is passed on unchanged, so a template that contains itself through a child
        // also reaches the limit.
        Apply(inherited == inheritedEnd ? children.emplace_back() : *inherited, node, baseDepth);
    }
}

void Apply(Blueprint& blueprint, const DataNode& node, int baseDepth)
{
    node.AllowOnly(
        {"name", "base", "active", "tag", "layer", "position", "rotation", "scale", "rect", "components", "children"});

    if (const DataNode* base = node.Find("base"))
    {
        const DataNode* source = Resources::FindTemplateSource(base->AsText());
        if (!source)
            base->Fail("names no template: '" + base->AsText() + "'");
        if (baseDepth >= maxBaseDepth)
            base->Fail("leads back to itself");
        Apply(blueprint, *source, baseDepth + 1);
    }

    for (const DataNode& entry : node.Entries())
    {
        if (entry.key() == "name")
            blueprint.name = entry.AsText();
        else if (entry.key() == "children")
            ApplyChildren(blueprint, entry, baseDepth);
        else if (entry.key() == "components")
        {
            for (const DataNode& component : entry.Entries())
                Overlay(blueprint.components, component);
        }
        else if (entry.key() != "base")
            Overlay(blueprint.settings, entry);
    }
    // Checked last, since the name may come from the base.
    if (blueprint.name.empty())
        node.Fail("lacks 'name'");
}

}

Blueprint Blueprint::Read(const DataNode& node)
{
    Blueprint blueprint;
    Apply(blueprint, node, 0);
    return blueprint;
}

}
