#pragma once

#include "kit/serialization/ISerializable.h"
#include "services/Services.h"

namespace Zerith
{

template <class S>
class Storage;

// A plug-in for an outside service. The integrations file says which there are and holds their keys.
class Integration : public Object, public ISerializable
{
public:
    static constexpr int launchOrder = -900;
    // A launch method. Inactive items are initialised too: each kind decides what `active` means for it.
    static void InitializeOnLoad();

    static Storage<Integration>& storage();

    bool active = true;

    virtual void Initialize() {}
    virtual std::string GetName() const = 0;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;
};

}
