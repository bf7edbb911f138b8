#pragma once

#include "kit/utilities/collections/Dictionary.h"
#include "kit/utilities/text/Strings.h"

namespace Zerith
{

// The parameters of an analytics event, by name.
using Segmentation = Dictionary<std::string, std::string>;

// One parameter of an analytics event.
struct Segment
{
    // An enumeration needs a ToString of its own.
    template <class Value>
    Segment(std::string ID, const Value& value) : ID(std::move(ID))
    {
        if constexpr (std::is_enum_v<Value>)
            this->value = ToString(value);
        else
            this->value = ToText(value);
    }

    template <class Value>
    static Segment New(std::string ID, const Value& value)
    {
        return {std::move(ID), value};
    }

    std::string ID;
    std::string value;
};

}
