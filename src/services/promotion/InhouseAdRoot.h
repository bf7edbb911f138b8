#pragma once

#include "engine/scene/SceneObject.h"
#include "services/promotion/MyInhouseAdManager.h"

namespace Hexpop
{

// Shows and hides the cross-promotion panel as its manager says.
class InhouseAdRoot final : public Component
{
public:
    // A child, never the component's own object.
    Ref<SceneObject> root;

    void OnSetActive(bool active) { root->SetActive(active); }

    void Describe(Fields& fields) override
    {
        Component::Describe(fields);
        fields("root", root);
    }

private:
    void OnEnable() override
    {
        MyInhouseAdManager::OnRootActive().Add(this, &InhouseAdRoot::OnSetActive);
        OnSetActive(MyInhouseAdManager::IsRootActive());
    }

    void OnDisable() override { MyInhouseAdManager::OnRootActive().Remove(this); }
};

}
