#pragma once

#include <string>

namespace Zerith
{

// Describes the build switch under which an optional integration is compiled.
class IScriptingDefineSymbol
{
public:
    virtual ~IScriptingDefineSymbol() = default;

    virtual std::string GetSybmol() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual bool IsThirdPartyCode() const = 0;

    bool enable = false;
};

}
