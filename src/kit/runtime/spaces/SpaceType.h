#pragma once

#include "kit/runtime/content/LiveContext.h"

#include <string>

namespace Zerith
{

class Space;

// A class of space as a value.
struct SpaceType
{
    template <class S>
    static const SpaceType* Of()
    {
        static const SpaceType type{
            FullTypeName(typeid(S)), [](const Object& space) { return dynamic_cast<const S*>(&space) != nullptr; },
            []([[maybe_unused]] std::shared_ptr<LiveContext> context) -> std::shared_ptr<Space> {
                if constexpr (std::is_default_constructible_v<S>)
                    return std::make_shared<S>();
                else if constexpr (std::is_constructible_v<S, std::shared_ptr<LiveContext>>)
                    return std::make_shared<S>(std::move(context));
                else
                    return nullptr;
            }};
        return &type;
    }

    // Lets content name the type, in a TypeSelector.
    static void Register(const SpaceType* type);
    static const SpaceType* Find(std::string_view name);

    // Such as "Hexpop.LevelSpace".
    std::string name;
    bool (*isInstance)(const Object& space);
    // Gives null when the class has no suitable constructor.
    std::shared_ptr<Space> (*make)(std::shared_ptr<LiveContext> context);
};

}
