#include "kit/runtime/content/RefreshList.h"

#include "kit/ui/UIRefresh.h"

namespace Zerith
{

void JoinRefreshList(Object& object)
{
    if (auto* const listener = dynamic_cast<IUIRefresh*>(&object))
        AddRefresh(listener);
}

void LeaveRefreshList(Object& object)
{
    if (auto* const listener = dynamic_cast<IUIRefresh*>(&object))
        RemoveRefresh(listener);
}

}
