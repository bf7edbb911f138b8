/*
 * Names the easing curves and evaluates them, deriving each Out curve from its In curve by running
 * it backwards and upside down.
 */
#include "engine/animation/Ease.h"

namespace Vantra
{

EnumNames<Ease> NamesOf(Ease)
{
    return {{"Linear", Ease::Linear},   {"Step", Ease::Step},
            {"In", Ease::In},           {"Out", Ease::Out},
            {"InOut", Ease::InOut},     {"InBack", Ease::InBack},
            {"OutBack", Ease::OutBack}, {"OutElastic", Ease::OutElastic}};
}

float Eased(Ease ease, float t)
{
    // Pulls back by a tenth of the distance.
    constexpr float backSwing = 1.70158f;
    constexpr float elasticSwings = 2.5f;

    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::Step:
        return t < 1 ? 0.f : 1.f;
    case Ease::In:
        return t * t * t;
    case Ease::Out:
        // At t = 0.5 In gives 0.125, so Out gives 0.875.
        return 1 - Eased(Ease::In, 1 - t);
    case Ease::InOut:
        return t * t * (3 - 2 * t);
    case Ease::InBack:
        return t * t * (t + backSwing * (t - 1));
    case Ease::OutBack:
        return 1 - Eased(Ease::InBack, 1 - t);
    case Ease::OutElastic:
        // The cosine swings around the target while the cubic factor shrinks to 0, so the curve
        // ends at exactly 1.
        return 1 - Eased(Ease::In, 1 - t) * std::cos(t * elasticSwings * 2 * pi);
    }
    return t;
}

}
