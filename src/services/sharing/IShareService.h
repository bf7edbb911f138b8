#pragma once

#include "services/Services.h"

#include <string>

namespace Zerith
{

// The platform's way of passing a text on to other apps. The game never learns what became of it.
class IShareService
{
public:
    virtual ~IShareService() = default;

    virtual void Share(const std::string& title, const std::string& text) = 0;
};

}
