/*
 * Describes optional SDKs to the build tooling as pairs of a define and an explanation.
 * ThirdPartySymbol answers the whole interface from two stored texts, and each final struct below
 * supplies its own pair through a default constructor.
 */
#pragma once

#include "kit/utilities/IScriptingDefineSymbol.h"

// The build switches of the optional SDKs. They have no part in the running game.
namespace Zerith
{

class ThirdPartySymbol : public IScriptingDefineSymbol
{
public:
    // Builds a new string at each call, so callers may keep or change the result.
    std::string GetSybmol() const override { return symbol; }
    std::string GetDescription() const override { return description; }
    bool IsThirdPartyCode() const override { return true; }

protected:
    // Protected, so that a symbol is created through a derived type that fixes both texts.
    ThirdPartySymbol(const char* symbol, const char* description) : symbol(symbol), description(description) {}

private:
    // The pointers are kept without copying the characters, so the texts must outlive the object.
    // The string literals passed below last for the whole run.
    const char* symbol;
    const char* description;
};

struct FireBaseSymbol final : ThirdPartySymbol
{
    FireBaseSymbol() : ThirdPartySymbol("FIREBASE", "Activates implementation code for FireBase SDK.") {}
};

struct FlurrySymbol final : ThirdPartySymbol
{
    FlurrySymbol() : ThirdPartySymbol("FLURRY", "Activates implementation code for Flurry SDK.") {}
};

struct AdMobSymbol final : ThirdPartySymbol
{
    AdMobSymbol() : ThirdPartySymbol("ADMOB", "Activates integration code for Google AdMob SDK.") {}
};

struct VantraIAPSymbol final : ThirdPartySymbol
{
    VantraIAPSymbol()
        : ThirdPartySymbol("VANTRA_IAP", "Implementation of in-app purchases: store items and disable ads")
    {
    }
};

struct FMODSymbol final : ThirdPartySymbol
{
    FMODSymbol() : ThirdPartySymbol("FMOD", "Activates implementation code for FMOD SDK.") {}
};

struct MuParserSymbol final : ThirdPartySymbol
{
    MuParserSymbol()
        : ThirdPartySymbol("MUPARSER",
                           "Activates implementation code for muParser, which parses and calculates math expressions.")
    {
    }
};

}
