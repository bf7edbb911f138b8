#pragma once

#include "kit/utilities/scene/SceneComponentAssistant.h"

// The kit's older core library. The game uses only this base of it.
namespace Zerith::GameCore
{

// The kit's singleton base under its older spelling.
template <class T>
class SceneComponentAssistant : public Zerith::SceneComponentAssistant<T>
{
public:
    static Ref<T> main() { return SceneComponentAssistant::Instance(); }
};

}
