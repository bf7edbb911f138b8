#pragma once

#include "engine/scene/Component.h"

#include <typeindex>

namespace Vantra
{

// A kind of component that content can name and that can be cloned.
struct ComponentType
{
    // By default the class's own name, without its namespace.
    template <std::derived_from<Component> T>
    static ComponentType Of(std::string name = TypeName(typeid(T)))
    {
        return {std::move(name), typeid(T), []() -> std::shared_ptr<Component> { return std::make_shared<T>(); }};
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);

    std::string name;
    std::type_index type;
    std::shared_ptr<Component> (*create)();
};

// Each layer offers one, and the application registers them all before it loads the scene.
using ComponentTable = std::vector<ComponentType>;

// Registering a type again is harmless; giving two types one name throws.
void RegisterComponents(const ComponentTable& table);

}
