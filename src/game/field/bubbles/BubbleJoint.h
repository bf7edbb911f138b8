#pragma once

#include "game/Game.h"
#include "kit/utilities/collections/Pair.h"

namespace Hexpop
{

class Bubble;

// A tie between two bubbles, through which one can hang from the other. The two bubbles own it.
class BubbleJoint : public std::enable_shared_from_this<BubbleJoint>
{
public:
    BubbleJoint(Ref<Bubble> a, Ref<Bubble> b) : pair{std::move(a), std::move(b)} {}
    virtual ~BubbleJoint() = default;

    // Adds the joint to both bubbles' lists, and takes it off them.
    virtual void Apply();
    virtual void Break();

    const Ref<Bubble>& GetAnother(const Bubble& bubble) const;
    // Between neighbours, as opposed to a rope or a beam.
    virtual bool IsChunkJoint() const { return false; }

    bool enabled() const { return _enabled; }
    // A change goes on to both bubbles, and so through the whole structure.
    void SetEnabled(bool value);

    const Pair<Ref<Bubble>> pair;

protected:
    virtual void SetEnable(bool enable);

private:
    bool _enabled = true;
};

}
