#pragma once

namespace Hexpop
{

// While one is in the session, no advert is shown between levels.
class IAdsFreeEffector
{
public:
    virtual ~IAdsFreeEffector() = default;
};

}
