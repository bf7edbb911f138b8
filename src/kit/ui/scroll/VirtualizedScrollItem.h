#pragma once

#include "kit/runtime/content/Behaviour.h"

#include <any>

namespace Zerith
{

class VirtualizedScroll;

using ScrollRecords = std::vector<std::any>;

// A row of a VirtualizedScroll. It shows one record after another as the list moves.
class VirtualizedScrollItem : public Behaviour
{
public:
    Ref<VirtualizedScroll> scroll;

    virtual void UpdateInfo(const std::any& info) = 0;
    // The records to show when the scroll has been given none.
    virtual std::optional<ScrollRecords> SourceProvider() = 0;
};

// A row for records of one type. It ignores any other.
template <class Record>
class VirtualizedScrollItemOf : public VirtualizedScrollItem
{
public:
    void UpdateInfo(const std::any& info) final
    {
        if (const Record* record = std::any_cast<Record>(&info))
            ShowInfo(*record);
    }

protected:
    virtual void ShowInfo(const Record& record) = 0;
};

}
