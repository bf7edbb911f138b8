#pragma once

#include "kit/Kit.h"

namespace Zerith
{

// Both do nothing for an object that is not an IUIRefresh.
void JoinRefreshList(Object& object);
void LeaveRefreshList(Object& object);

}
