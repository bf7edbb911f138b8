#pragma once

#include "engine/core/Color.h"

namespace Vantra
{

// Something drawn in a colour that clips and effects can change.
class Tinted
{
public:
    virtual ~Tinted() = default;

    virtual Color color() const = 0;
    virtual void SetColor(Color value) = 0;
};

}
