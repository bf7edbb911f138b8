#pragma once

#include "engine/core/DataNode.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantra
{

class SceneObject;

// The copy of each object and component of a subtree being cloned.
using CloneMap = std::unordered_map<const Object*, Object*>;

// How a type of field is loaded and printed. Specialise it to make a new type usable in Describe:
//
//     static void Load(T& value, const DataNode& node, SceneObject* owner);
//     static std::string Print(const T& value);
//     static void Remap(T& value, const CloneMap& copies);     // only when T holds references
//
// `owner` is the object that paths start from; it is null for data that belongs to no scene.
template <class T>
struct FieldCodec;

// The authored fields of a component or of a plain structure. One description serves loading, cloning and printing:
//
//     void Describe(Fields& fields) override
//     {
//         Base::Describe(fields);
//         fields("speed", speed);
//     }
class Fields
{
public:
    template <class Described>
    static Fields Of(Described& described)
    {
        // Room for the fields of nearly every component at once: a clone describes two of each.
        constexpr std::size_t usualCount = 48;
        Fields fields;
        fields.entries.reserve(usualCount);
        described.Describe(fields);
        return fields;
    }

    // `name` must be a literal.
    template <class T>
    void operator()(std::string_view name, T& value)
    {
        static constexpr Operations operations{
            [](void* to, const DataNode& node, SceneObject* owner) {
                FieldCodec<T>::Load(*static_cast<T*>(to), node, owner);
            },
            [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
            [](void* field, const CloneMap& copies) { RemapValue(*static_cast<T*>(field), copies); },
            [](const void* field) { return FieldCodec<T>::Print(*static_cast<const T*>(field)); }};
        entries.push_back({name, &value, &operations});
    }

    // Sets the fields that `map` names. An unknown name is a ContentError.
    void Load(const DataNode& map, SceneObject* owner = nullptr) const;
    void LoadEntry(const DataNode& entry, SceneObject* owner) const;
    // `source` describes the same type.
    void CopyFrom(const Fields& source) const;
    void Remap(const CloneMap& copies) const;

    struct Printed
    {
        std::string_view name;
        std::string value;
    };
    std::vector<Printed> Print() const;
    std::string PrintInline() const;

    template <class T>
    static void RemapValue(T& value, const CloneMap& copies)
    {
        if constexpr (requires { FieldCodec<T>::Remap(value, copies); })
            FieldCodec<T>::Remap(value, copies);
    }

private:
    struct Operations
    {
        void (*load)(void*, const DataNode&, SceneObject*);
        void (*copy)(void*, const void*);
        void (*remap)(void*, const CloneMap&);
        std::string (*print)(const void*);
    };

    struct Entry
    {
        std::string_view name;
        void* value;
        const Operations* operations;
    };

    std::vector<Entry> entries;
};

}

#include "engine/scene/FieldCodecs.h"
