#pragma once

#include "engine/scene/Component.h"
#include "kit/ui/UIRefresh.h"
#include "services/Services.h"

namespace Hexpop
{

// A component that refreshes when it is enabled, and with the rest of the UI for as long as it stays so.
class RefreshedComponent : public Component, public IUIRefresh
{
public:
    bool IsRefreshEnabled() const override { return enabled(); }
    void Refresh() override = 0;

protected:
    void OnEnable() override
    {
        AddRefresh(this);
        Refresh();
    }

    void OnDisable() override { RemoveRefresh(this); }
};

}
