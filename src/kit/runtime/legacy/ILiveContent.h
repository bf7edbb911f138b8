#pragma once

#include "engine/scene/SceneObject.h"
#include "kit/Kit.h"

#include <functional>

namespace Zerith::GameCore
{

// Base of the objects that Content emits. They are listed in one registry until they are killed.
class ILiveContent : public Component
{
public:
    static void Add(const Ref<ILiveContent>& clone);
    static void KillEverything();

    // With an `original`, only those of equal content count.
    template <class T>
    static std::vector<Ref<T>> GetAll(const std::function<bool(T&)>& condition = nullptr,
                                      const ILiveContent* original = nullptr)
    {
        std::vector<Ref<T>> found;
        for (const auto& live : all())
        {
            const auto typed = live.template As<T>();
            if (typed && (!original || original->EqualContent(live.Get())) && (!condition || condition(*typed)))
                found.push_back(typed);
        }
        return found;
    }

    template <class T>
    static int Count(const std::function<bool(T&)>& condition = nullptr, const ILiveContent* original = nullptr)
    {
        return static_cast<int>(GetAll<T>(condition, original).size());
    }

    template <class T>
    static bool Contains(const std::function<bool(T&)>& condition = nullptr, const ILiveContent* original = nullptr)
    {
        return Count<T>(condition, original) != 0;
    }

    void Kill();
    bool EqualContent(const ILiveContent* content) const;

    // The template it was made from.
    Ref<SceneObject> original;

protected:
    virtual void Initialize() {}
    virtual void OnKill() {}

private:
    static std::vector<Ref<ILiveContent>>& all();

    // The template it was made from, or is.
    const SceneObject* Source() const { return original ? original.Get() : &object(); }
};

}
