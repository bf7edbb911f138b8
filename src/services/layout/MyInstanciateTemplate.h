#pragma once

#include "engine/scene/SceneObject.h"
#include "services/Services.h"

namespace Hexpop
{

// Makes a copy of a template whenever it is enabled.
class MyInstanciateTemplate final : public Component
{
public:
    Ref<SceneObject> templateObject;
    // Its own object, if empty.
    Ref<SceneObject> parent;
    // Without it the copies pile up.
    bool destroyOnDisable = false;
    bool isFillEntireScreen = false;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> instanciatedGo;
};

}
