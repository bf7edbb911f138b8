#pragma once

#include "game/level/design/ContentDesignVariable.h"
#include "kit/runtime/spaces/SpacePhysicalItem.h"

#include <typeindex>

namespace Zerith
{
class ContentAnimator;
class ContentSound;
template <class S>
class Storage;
}

namespace Hexpop
{

class ContentDesign;
class FieldManager;
struct LevelEvents;

// Everything of a play session's field and rules. Each is configured as a prototype in the library; what enters a
// space is a clone (Serializator::Clone), which has only what Serialize writes.
class BubbleLevelContent : public SpacePhysicalBody, public ISerializable
{
public:
    using SpacePhysicalBody::SpacePhysicalBody;

    // The library, read on first use. Play never changes it.
    static Storage<BubbleLevelContent>& storage();

    // The prototypes that are a C, in library order.
    template <class C>
    static std::vector<std::shared_ptr<C>> GetItems()
    {
        std::vector<std::shared_ptr<C>> found;
        for (const auto& prototype : Prototypes())
        {
            if (auto typed = std::dynamic_pointer_cast<C>(prototype))
                found.push_back(std::move(typed));
        }
        return found;
    }

    // The first prototype that is a C and has this ID, or any ID when none is given. Null when there is none.
    template <class C = BubbleLevelContent>
    static std::shared_ptr<C> GetItem(std::optional<std::string_view> ID = std::nullopt)
    {
        for (const auto& prototype : Prototypes())
        {
            if (auto typed = !ID || prototype->ID == *ID ? std::dynamic_pointer_cast<C>(prototype) : nullptr)
                return typed;
        }
        return nullptr;
    }

    // `power` runs from 0 to 1.
    static void VibrateWithPower(float power);

    // The base class of its family, such as typeid(Bubble). That is its layer in a slot.
    virtual std::type_index GetContentBaseType() const = 0;

    // The kinds of design variable that it accepts; see Adding.
    virtual VariableTypes GetVariblesTypes() const { return {}; }
    DesignVariables EmitVariables() const;
    // An override calls its base first.
    virtual void SetupVariable(const ContentDesignVariable&) {}
    void ApplyDesign(const ContentDesign& design);

    // The whole stage has been built.
    virtual void OnAllContentIsCreated() {}

    // The session's, from the moment it has entered a space, and still after it has died. Throws NullReference before.
    LevelEvents& events() const;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    // The prototype's.
    std::string ID;
    Ref<FieldManager> field;
    // The body's, when it has them. They go stale with it.
    Handle<ContentAnimator> animator;
    Handle<ContentSound> sound;
    // It was placed by the stage builder.
    bool stageContent = false;

protected:
    void OnAddToSpace(Space& space) override;
    // Plays the body's clip and sound "Awake".
    Ref<SpaceMonitorObject> EmitBody() override;

private:
    static const std::vector<std::shared_ptr<BubbleLevelContent>>& Prototypes();

    std::shared_ptr<LevelEvents> _events;
};

}
