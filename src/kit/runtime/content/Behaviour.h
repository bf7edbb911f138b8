#pragma once

#include "kit/runtime/content/BaseBehaviour.h"
#include "kit/runtime/content/LiveContext.h"
#include "kit/runtime/jobs/SelfUpdate.h"

namespace Zerith
{

// A component that code can find by type or by an authored ID. It registers when it wakes, or at launch if it asks for
// that. With ISelfUpdate it is updated every frame, and with IUIRefresh it takes part in the UI's refresh.
class Behaviour : public BaseBehaviour, public ILiveContexted, public virtual UpdateState
{
public:
    struct ContextTag
    {
        void Describe(Fields& fields);

        std::string ID;
        // Makes it findable, and initialises it, even though its object has never been active.
        bool registerOnLaunch = false;
    };

    static constexpr int INITIALIZATION_ORDER = -100;
    // A launch method: registers all the behaviours that ask for it, and then initialises them.
    static void InitializeOnLoad();

    static LiveContext& behaviourContext();

    // All four look in the order of registration. `predicate` takes a B&.
    template <class B, class... Predicate>
    static Ref<B> Find(Predicate... predicate)
    {
        return behaviourContext().Get<B>(predicate...);
    }

    template <class B, class... Predicate>
    static std::vector<Ref<B>> FindAll(Predicate... predicate)
    {
        return behaviourContext().GetAll<B>(predicate...).Snapshot();
    }

    template <class B>
    static Ref<B> GetByID(std::string_view id)
    {
        return Find<B>(HasID(id));
    }

    template <class B>
    static std::vector<Ref<B>> GetAllByID(std::string_view id)
    {
        return FindAll<B>(HasID(id));
    }

    void Register();
    void Initialize() override {}
    // Destroys this component, not its object.
    void Kill() override;
    bool EqualContent(const ILiveContexted* other) const override { return other == this; }

    bool readyForUpdate() const override { return IsActiveAndEnabled(); }
    void SetReadyForUpdate(bool value) override { SetEnabled(value); }
    void MakeUnupdated() override { updateID = -1; }

    void Describe(Fields& fields) override;

    ContextTag contextTag;

protected:
    // In place of Awake, and after Initialize.
    virtual void OnCreate() {}
    // In place of OnDestroy.
    virtual void OnKill();

private:
    struct HasID
    {
        bool operator()(const Behaviour& behaviour) const { return behaviour.contextTag.ID == id; }

        std::string_view id;
    };

    void Awake() final;
    void OnDestroy() final;
    void Leave();

    bool _registered = false;
    bool killed = false;
};

}
