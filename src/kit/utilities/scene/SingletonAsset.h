#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "kit/utilities/scene/SingletonObject.h"

namespace Zerith
{

// A singleton whose fields come from the resource that bears its full name. T has a Describe, and may give that name
// as `static constexpr std::string_view resourceName`.
template <class T>
class SingletonAsset : public SingletonObject<T>
{
public:
    static T& Instance()
    {
        [[maybe_unused]] static const bool loaded = Guarded(LoadResource);
        return SingletonObject<T>::Instance();
    }

private:
    static std::string ResourceName()
    {
        if constexpr (requires { T::resourceName; })
            return std::string(T::resourceName);
        else
            return FullTypeName(typeid(T));
    }

    static void LoadResource()
    {
        if (const auto resource = Resources::LoadData(ResourceName()))
            Fields::Of(ProcessWide<T>()).Load(*resource);
        else
            Log::Error("{} resource is not found. The new empty temporary instance was created!", TypeName(typeid(T)));
    }
};

}
