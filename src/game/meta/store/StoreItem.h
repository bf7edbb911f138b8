#pragma once

#include "engine/core/Coroutine.h"
#include "game/Game.h"
#include "kit/serialization/ISerializable.h"

#include <string>
#include <vector>

namespace Vantra
{
class Transform;
}

namespace Zerith
{
template <class S>
class Storage;
}

namespace Hexpop
{

class StoreItemUI;

// An entry of the store's catalogue. Each gets one tile, at launch.
class StoreItem : public Object, public ISerializable
{
public:
    // In the order of the tiles.
    static Storage<StoreItem>& storage();

    // A launch method: builds the tiles, and keeps the store's coin counter up to date.
    static Coroutine Initialize();

    static std::vector<std::string> GetKeys();

    std::string Title() const;

    // Makes the tile, whose purchase button calls OnClick. Empty when the catalogue lacks its template.
    virtual Ref<Transform> EmitBody();
    virtual void OnClick() = 0;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    std::string ID;
    // The tab that shows it.
    std::string group;
    // The names of the tile's template and of its sprite.
    std::string itemBody;
    std::string iconName;

    Ref<StoreItemUI> body;

protected:
    // The key of one of this item's texts, such as "title".
    std::string TextKey(std::string_view part) const;
};

}
