#pragma once

namespace Zerith
{

// While its context holds one of these, a play session does not end for want of shots: a reward may be on its way.
class IGameOverBlocker
{
public:
    virtual ~IGameOverBlocker() = default;
};

}
