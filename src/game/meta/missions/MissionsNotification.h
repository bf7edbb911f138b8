#pragma once

#include "game/Game.h"
#include "kit/runtime/content/Behaviour.h"

namespace Vantra
{
class Label;
}

namespace Zerith
{
class ContentAnimator;
class CoroutineThread;
}

namespace Hexpop
{

// The banner that announces tasks, one after another.
class MissionsNotification : public Behaviour
{
public:
    // The two look the same.
    enum class Type
    {
        Complete,
        Failed
    };

    void Show(std::string message, Type type);

    void Initialize() override;
    void Describe(Fields& fields) override;

protected:
    void OnKill() override;

private:
    Coroutine Showing(std::string message);

    Ref<Label> label;
    Ref<ContentAnimator> animator;
    std::shared_ptr<CoroutineThread> thread;
};

}
