#pragma once

#include "kit/runtime/controls/Clickables.h"
#include "kit/runtime/jobs/JobList.h"
#include "kit/runtime/routines/CoroutineCore.h"
#include "kit/runtime/spaces/GameEntity.h"
#include "kit/runtime/spaces/SpaceType.h"

namespace Vantra
{
class SceneObject;
}

namespace Zerith
{

// A world of entities, with a context, a root object, a scheduler and jobs of its own. It is made when it is first
// shown, kept while it is hidden, and ends with Destroy. In every frame an enabled space steps its routines, then its
// jobs. Main thread only.
class Space : public Object
{
public:
    Space() = default;
    ~Space() override;

    // In the order of creation.
    static const std::vector<std::shared_ptr<Space>>& all();

    // The new space is disabled, and has not run its Creation.
    static Ref<Space> Create(const SpaceType* spaceType, std::shared_ptr<LiveContext> context = nullptr);
    template <std::derived_from<Space> S>
    static Ref<S> Create(std::shared_ptr<LiveContext> context = nullptr)
    {
        return Create(SpaceType::Of<S>(), std::move(context)).template As<S>();
    }

    // Enables the space of that type. When there is none it is made now, and enabled once its Creation has finished.
    static void Show(const SpaceType* spaceType);
    template <std::derived_from<Space> S>
    static void Show()
    {
        Show(SpaceType::Of<S>());
    }
    static void Hide(const SpaceType* spaceType);

    // Offers the present spaces to the filter, and then each new one, until it takes one.
    static void CatchSpace(std::function<bool(Space&)> filter);
    template <std::derived_from<Space> S>
    static void CatchSpace(std::function<bool(S&)> filter)
    {
        CatchSpace([filter = std::move(filter)](Space& space) {
            S* const typed = dynamic_cast<S*>(&space);
            return typed && (!filter || filter(*typed));
        });
    }
    template <std::derived_from<Space> S>
    static void BlindCatchSpace(std::function<void(S&)> action)
    {
        if (action)
            CatchSpace<S>(Accepting(std::move(action)));
    }

    // Stays usable, if empty, after Destroy.
    Ref<LiveContext> context() const { return _context; }
    void SetContext(std::shared_ptr<LiveContext> value);

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);

    ZRandom& random() const { return *_random; }

    // The context owns the entity from now on. A member is ignored, and so is anything once the space is destroyed.
    void AddItem(const Ref<GameEntity>& entity);
    void RemoveItem(const Ref<GameEntity>& entity);

    // Makes an entity and adds it.
    template <std::derived_from<GameEntity> E, class... Args>
    std::shared_ptr<E> Spawn(Args&&... args)
    {
        auto entity = std::make_shared<E>(std::forward<Args>(args)...);
        AddItem(entity);
        return entity;
    }

    // Offers the members that are an I to the catcher, and then each such entity that is added, until it takes one.
    // With an owner, the waiting ends when that dies.
    template <class I>
    void Catch(std::function<bool(I&)> catcher, const Object* owner = nullptr)
    {
        for (const Ref<I>& member : _context->GetAll<I>())
        {
            if (member && catcher(*member))
                return;
        }
        CatchLater(owner, [catcher = std::move(catcher)](GameEntity& entity) {
            I* const typed = dynamic_cast<I*>(&entity);
            return typed && catcher(*typed);
        });
    }

    // As Catch, taking the first.
    template <class I>
    void BlindCatch(std::function<void(I&)> catcher, const Object* owner = nullptr)
    {
        Catch<I>(Accepting(std::move(catcher)), owner);
    }

    void Subscribe(Object& subscriber) { jobs.Subscribe(subscriber); }
    template <class J>
    void Subscribe(Object& subscriber)
    {
        jobs.Subscribe<J>(subscriber);
    }
    void Unsubscribe(Object& subscriber) { jobs.Unsubscribe(subscriber); }
    template <class J>
    J* GetJob() const
    {
        return jobs.GetJob<J>();
    }
    template <class J>
    std::vector<J*> GetJobs() const
    {
        return jobs.GetJobs<J>();
    }

    // Show replaces a space that says no.
    virtual bool IsActual() const { return !_destroyed; }
    // Kills every member. None of the space's routines takes another step. It may be called from any of them.
    virtual void Destroy();

    virtual void Serialize(Writer& writer) const;
    virtual void Deserialize(const Reader& reader);

    CoroutineCore coroutine;
    Clickables clickables;
    // The bodies of the items hang under it.
    Ref<SceneObject> root;
    // Fires after the entity's OnAddToSpace, before it is enabled.
    Event<GameEntity&> onAddItem;

protected:
    // The space has its context, random source, jobs and root.
    virtual void Initialize() {}
    virtual Coroutine Creation();
    // Builds the world.
    virtual Coroutine Complete() = 0;
    virtual JobList RegisterJobs();
    virtual void OnEnable();
    virtual void OnDisable();
    // At the end of each frame's update.
    virtual void OnUpdate() {}

private:
    template <class T>
    static std::function<bool(T&)> Accepting(std::function<void(T&)> action)
    {
        return [action = std::move(action)](T& candidate) {
            action(candidate);
            return true;
        };
    }

    static Coroutine Showing(const SpaceType* spaceType);
    Coroutine Updating();
    void Update();
    void CatchLater(const Object* owner, std::function<bool(GameEntity&)> catcher);

    std::shared_ptr<LiveContext> _context;
    std::shared_ptr<ZRandom> _random;
    JobList jobs;
    RoutineHandle creation;
    // The entities that OnDisable switched off.
    std::vector<Ref<GameEntity>> enabledCache;
    bool _enabled = false;
    bool _destroyed = false;
};

}
