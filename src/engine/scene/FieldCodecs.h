#pragma once

// The types that Describe accepts out of the box. Include Fields.h, not this file.

#include "engine/scene/Fields.h"

#include <concepts>
#include <optional>
#include <type_traits>

namespace Vantra
{

template <class T>
concept PlainField =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string> ||
    std::same_as<T, Vector2> || std::same_as<T, Color> || std::same_as<T, Rect>;

// A rectangle is written [x, y, width, height].
template <PlainField T>
struct FieldCodec<T>
{
    static void Load(T& value, const DataNode& node, SceneObject*);
    static std::string Print(const T& value);
};

// An enumeration is written by name when its namespace has a function that lists the names, else as a number:
//
//     inline EnumNames<Align> NamesOf(Align) { return {{"Left", Align::Left}, {"Right", Align::Right}}; }
template <class Enum>
using EnumNames = std::vector<std::pair<std::string_view, Enum>>;

template <class Enum>
    requires std::is_enum_v<Enum>
struct FieldCodec<Enum>
{
    static void Load(Enum& value, const DataNode& node, SceneObject*)
    {
        if constexpr (requires { NamesOf(value); })
        {
            std::string choices;
            for (const auto& [name, named] : NamesOf(value))
            {
                if (name == node.AsText())
                {
                    value = named;
                    return;
                }
                choices.append(" ").append(name);
            }
            node.Fail("needs one of" + choices);
        }
        else
            value = static_cast<Enum>(node.AsInt());
    }

    static std::string Print(Enum value)
    {
        if constexpr (requires { NamesOf(value); })
        {
            for (const auto& [name, named] : NamesOf(value))
            {
                if (named == value)
                    return std::string(name);
            }
        }
        return std::to_string(static_cast<int>(value));
    }
};

// A structure with a Describe of its own.
template <class T>
    requires requires(T& value, Fields& fields) { value.Describe(fields); }
struct FieldCodec<T>
{
    static void Load(T& value, const DataNode& node, SceneObject* owner) { Fields::Of(value).Load(node, owner); }
    static std::string Print(T value) { return Fields::Of(value).PrintInline(); }
    static void Remap(T& value, const CloneMap& copies) { Fields::Of(value).Remap(copies); }
};

template <class T>
struct FieldCodec<std::vector<T>>
{
    static void Load(std::vector<T>& values, const DataNode& node, SceneObject* owner)
    {
        values.clear();
        for (const DataNode& item : node.Items())
            FieldCodec<T>::Load(values.emplace_back(), item, owner);
    }

    static std::string Print(const std::vector<T>& values)
    {
        std::string text;
        for (const T& value : values)
            text += (text.empty() ? "" : ", ") + FieldCodec<T>::Print(value);
        return "[" + text + "]";
    }

    static void Remap(std::vector<T>& values, const CloneMap& copies)
    {
        for (T& value : values)
            Fields::RemapValue(value, copies);
    }
};

template <class T>
struct FieldCodec<std::optional<T>>
{
    static void Load(std::optional<T>& value, const DataNode& node, SceneObject* owner)
    {
        if (node.IsNull())
            value.reset();
        else
            FieldCodec<T>::Load(value.emplace(), node, owner);
    }

    static std::string Print(const std::optional<T>& value) { return value ? FieldCodec<T>::Print(*value) : "null"; }

    static void Remap(std::optional<T>& value, const CloneMap& copies)
    {
        if (value)
            Fields::RemapValue(*value, copies);
    }
};

// An asset, written by name: a type with `static std::shared_ptr<T> Find(name)` and `name()`.
template <class Asset>
struct FieldCodec<std::shared_ptr<Asset>>
{
    static void Load(std::shared_ptr<Asset>& asset, const DataNode& node, SceneObject*)
    {
        asset = node.AsText().empty() ? nullptr : Asset::Find(node.AsText());
    }

    static std::string Print(const std::shared_ptr<Asset>& asset) { return asset ? asset->name() : "null"; }
};

// The object that `path` leads to, or else its first component, whichever `accepts` takes. Throws ContentError.
Object& ResolveReference(const DataNode& path, SceneObject* owner, const std::type_info& wanted,
                         bool (*accepts)(Object&));
std::string PrintReference(const Object* target);

// A scene object or a component, written as a path: ".", "Child/Grandchild", "../Sibling", "/Root/Child" in the scene,
// or "@Template".
template <class T>
struct FieldCodec<Ref<T>>
{
    static void Load(Ref<T>& reference, const DataNode& node, SceneObject* owner)
    {
        const auto accepts = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        reference = node.IsNull() ? nullptr : dynamic_cast<T*>(&ResolveReference(node, owner, typeid(T), accepts));
    }

    static std::string Print(const Ref<T>& reference)
    {
        return PrintReference(dynamic_cast<const Object*>(reference.Get()));
    }

    static void Remap(Ref<T>& reference, const CloneMap& copies)
    {
        if (const auto copy = copies.find(dynamic_cast<const Object*>(reference.Get())); copy != copies.end())
            reference = dynamic_cast<T*>(copy->second);
    }
};

}
