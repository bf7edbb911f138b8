#pragma once

#include "game/Game.h"
#include "kit/runtime/content/BaseBehaviour.h"

namespace Hexpop
{

// Wobbles its object about the three axes.
class CameraTremor final : public BaseBehaviour
{
public:
    // The one that was enabled last.
    static Ref<CameraTremor> main();

    // In degrees, and in radians a second.
    Vector3 angles;
    Vector3 fgeqs;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;
};

}
