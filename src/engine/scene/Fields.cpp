/*
 * Runs the operations that a Describe call gathered, so that one list of names and addresses
 * serves loading, copying, remapping of references and printing. Each entry points straight at a
 * member of the described object, so a Fields must not outlive that object. The codecs for plain
 * values are here too, as is the step from a written path to an object and from an object to
 * readable text.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantra
{

void Fields::Load(const DataNode& map, SceneObject* owner) const
{
    for (const DataNode& entry : map.Entries())
        LoadEntry(entry, owner);
}

void Fields::LoadEntry(const DataNode& entry, SceneObject* owner) const
{
    const auto field = std::ranges::find(entries, entry.key(), &Entry::name);
    if (field == entries.end())
        entry.Fail("is not a known field");
    field->operations->load(field->value, entry, owner);
}

void Fields::CopyFrom(const Fields& source) const
{
    // Entries are paired by position, not by name, so both sides must list the same fields in the
    // same order. at() throws if the source has fewer.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].operations->copy(entries[i].value, source.entries.at(i).value);
}

void Fields::Remap(const CloneMap& copies) const
{
    for (const Entry& entry : entries)
        entry.operations->remap(entry.value, copies);
}

std::vector<Fields::Printed> Fields::Print() const
{
    std::vector<Printed> printed;
    for (const Entry& entry : entries)
        printed.push_back({entry.name, entry.operations->print(entry.value)});
    return printed;
}

std::string Fields::PrintInline() const
{
    std::string text;
    for (const auto& [name, value] : Print())
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", name, value);
    return "{" + text + "}";
}

template <PlainField T>
void FieldCodec<T>::Load(T& value, const DataNode& node, SceneObject*)
{
    if constexpr (std::same_as<T, bool>)
        value = node.AsBool();
    else if constexpr (std::same_as<T, int>)
        value = node.AsInt();
    else if constexpr (std::same_as<T, float>)
        value = node.AsFloat();
    else if constexpr (std::same_as<T, std::string>)
        value = node.AsText();
    else if constexpr (std::same_as<T, Vector2>)
        value = node.AsVector2();
    else if constexpr (std::same_as<T, Color>)
        value = node.AsColor();
    else
    {
        // Rect is the one plain type left for this branch. The count is checked first because the
        // line below indexes four items.
        const auto& items = node.Items();
        if (items.size() != 4)
            node.Fail("needs [x, y, width, height]");
        value = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
    }
}

template <PlainField T>
std::string FieldCodec<T>::Print(const T& value)
{
    if constexpr (std::same_as<T, Vector2>)
        return fmt::format("[{}, {}]", value.x, value.y);
    else if constexpr (std::same_as<T, Color>)
        return value.ToHex();
    else if constexpr (std::same_as<T, Rect>)
        return fmt::format("[{}, {}, {}, {}]", value.x, value.y, value.width, value.height);
    else
        return fmt::format("{}", value);
}

// The bodies above are visible only in this file, so each type that PlainField admits needs its
// line here. A type added to the concept alone would compile elsewhere and then fail to link.
template struct FieldCodec<bool>;
template struct FieldCodec<int>;
template struct FieldCodec<float>;
template struct FieldCodec<std::string>;
template struct FieldCodec<Vector2>;
template struct FieldCodec<Color>;
template struct FieldCodec<Rect>;

Object& ResolveReference(const DataNode& path, SceneObject* owner, const std::type_info& wanted,
                         bool (*accepts)(Object&))
{
    const std::string_view text = path.AsText();
    // Stays empty when a path without a prefix comes with no owner to start from, which then ends
    // in the same error as a path that leads nowhere.
    Ref<SceneObject> target;
    // "@Name" builds that template if this is its first use, so loading one template can set off
    // the building of another.
    if (text.starts_with('@'))
        target = Resources::FindTemplate(text.substr(1));
    else if (text.starts_with('/'))
        target = Scene::Find(text.substr(1));
    else if (owner)
        target = owner->Find(text);
    if (!target)
        path.Fail(fmt::format("refers to '{}', which does not exist", text));

    if (accepts(*target))
        return *target;
    for (const auto& component : target->components())
    {
        if (accepts(*component))
            return *component;
    }
    path.Fail(fmt::format("refers to '{}', which has no {}", text, TypeName(wanted)));
}

std::string PrintReference(const Object* target)
{
    // Gives a bare name such as "Door (Image)", not a path, so this text is for reading and not
    // for loading back. A null target fails both casts and prints as "null".
    if (const auto* component = dynamic_cast<const Component*>(target))
        return fmt::format("{} ({})", component->object().name, TypeName(typeid(*component)));
    const auto* object = dynamic_cast<const SceneObject*>(target);
    return object ? object->name : "null";
}

}
