/*
 * Makes a map from names to values usable in Describe by handing each value to the codec of its
 * own type, so the values can be structures, lists or references.
 */
#pragma once

#include "engine/scene/Fields.h"

#include <map>

namespace Vantra
{

// A field written as {name: value, ...}. A template adds to the entries of its base.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

template <class T>
struct FieldCodec<NameMap<T>>
{
    static void Load(NameMap<T>& values, const DataNode& node, SceneObject* owner)
    {
        // What the map held before is dropped, so defaults survive only if the node repeats them.
        values.clear();
        // operator[] creates the value with its defaults first, and the codec then loads over
        // them.
        for (const DataNode& entry : node.Entries())
            FieldCodec<T>::Load(values[entry.key()], entry, owner);
    }

    static std::string Print(const NameMap<T>& values)
    {
        std::string text;
        for (const auto& [name, value] : values)
            text += (text.empty() ? "" : ", ") + name + ": " + FieldCodec<T>::Print(value);
        return "{" + text + "}";
    }

    static void Remap(NameMap<T>& values, const CloneMap& copies)
    {
        for (auto& [name, value] : values)
            Fields::RemapValue(value, copies);
    }
};

}
