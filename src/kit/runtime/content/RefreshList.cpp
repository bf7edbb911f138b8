/*
 * Casts an object to IUIRefresh and, where that succeeds, adds it to or removes it from
 * refreshing.
 */
#include "kit/runtime/content/RefreshList.h"

#include "kit/ui/UIRefresh.h"

namespace Zerith
{

void JoinRefreshList(Object& object)
{
    if (auto* const listener = As<IUIRefresh>(&object))
        AddRefresh(listener);
}

void LeaveRefreshList(Object& object)
{
    if (auto* const listener = As<IUIRefresh>(&object))
        RemoveRefresh(listener);
}

}
