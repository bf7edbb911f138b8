/*
 * Switches the store between tabs. The open group is one process-wide string: Select stores it and
 * sets tiles and marks to match, and Refresh applies it again.
 */
#include "game/meta/store/StoreItemGroupUI.h"

#include "engine/core/ProcessWide.h"
#include "game/meta/store/StoreItemUI.h"
#include "kit/ui/behaviours/ButtonBinder.h"

namespace Hexpop
{

namespace
{

struct OpenTab
{
    std::string group;
};

}

const std::string& StoreItemGroupUI::selectedGroup()
{
    return ProcessWide<OpenTab>().group;
}

void StoreItemGroupUI::Select() const
{
    // An empty string stands for no selection, so a tab without a group cannot be opened.
    if (group.empty())
        return;

    ProcessWide<OpenTab>().group = group;
    for (const auto& tile : LiveContext::globalContext()->GetAll<StoreItemUI>())
        tile->SetActive(tile->GetGroup() == group);
    for (const auto& tab : FindAll<StoreItemGroupUI>())
    {
        if (tab->selectedMark)
            tab->selectedMark->SetActive(tab->group == group);
    }
}

void StoreItemGroupUI::Refresh()
{
    // The conditional spans the whole line: with nothing selected, a default tab opens itself;
    // after that, only tabs of the open group select again.
    if (selectedGroup().empty() ? defaultGroup : selectedGroup() == group)
        Select();
}

void StoreItemGroupUI::Initialize()
{
    Behaviour::Initialize();
    if (const auto binder = object().Get<ButtonBinder>())
        binder->onClick.Add(this, &StoreItemGroupUI::Select);
}

void StoreItemGroupUI::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("group", group);
    fields("defaultGroup", defaultGroup);
    fields("selectedMark", selectedMark);
}

}
