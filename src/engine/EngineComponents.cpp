#include "engine/Engine.h"

#include "engine/scene/Transform.h"

namespace Vantra
{

ComponentTable Engine::Components()
{
    return {
        ComponentType::Of<Transform>(),
    };
}

}
