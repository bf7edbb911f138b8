#pragma once

#include "engine/ui/RectTransform.h"
#include "services/Services.h"

namespace Hexpop::RectLayoutUtils
{

// Stretches the rectangle over its parent. False, and no change, when there is no rectangle.
inline bool RectFillEntireScreen(const Ref<RectTransform>& target)
{
    if (!target)
        return false;
    target->SetAnchors({0, 0}, {1, 1});
    target->SetOffsets({}, {});
    return true;
}

inline bool RectFillEntireScreen(const Ref<Transform>& target)
{
    return RectFillEntireScreen(target.As<RectTransform>());
}

inline bool RectFillEntireScreen(const Ref<SceneObject>& target)
{
    return target && RectFillEntireScreen(target->Get<RectTransform>());
}

}
