#pragma once

#include "game/Game.h"
#include "kit/runtime/content/Behaviour.h"
#include "kit/ui/UIRefresh.h"

namespace Hexpop
{

// A tab of the store. The binder on its object selects it.
class StoreItemGroupUI : public Behaviour, public IUIRefresh
{
public:
    // The open tab's; empty until one has been selected.
    static const std::string& selectedGroup();

    // Shows the tiles of this group, and hides all others.
    void Select() const;

    bool IsRefreshEnabled() const override { return enabled(); }
    void Refresh() override;

    void Initialize() override;
    void Describe(Fields& fields) override;

    std::string group;
    // It opens while no tab has been selected.
    bool defaultGroup = false;
    // Optional: shown while this is the open tab.
    Ref<SceneObject> selectedMark;
};

}
