/*
 * Prepares what the runtime tests share: a space that does nothing, a poolable body that counts
 * its own life events, and a fixture with a small catalogue in a folder of its own. Templates are
 * made ready in the constructor, so a test can emit them by name from its first line.
 */
#pragma once

#include "engine/core/Files.h"
#include "engine/platform/Folders.h"
#include "kit/runtime/RuntimeTables.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/runtime/spaces/SpacePhysicalItem.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Zerith
{

using testing::ElementsAre;
using testing::HasSubstr;

struct EmptySpace : Space
{
    Coroutine Complete() override { return nullptr; }
};

// The counters belong to the instance and are not reset on reuse, so they show how often the same
// object has been through the pool.
struct PooledBody : SpaceMonitorObject, IReserved
{
    void Initialize() override
    {
        SpaceMonitorObject::Initialize();
        ++initializations;
    }
    void Rollout() override { ++rollouts; }
    void Destroying() override
    {
        ++destructions;
        SpaceMonitorObject::Destroying();
    }

    int initializations = 0;
    int rollouts = 0;
    int destructions = 0;
};

// A content folder of its own, whose catalogue lists a few small templates.
class RuntimeTest : public EngineTest
{
protected:
    RuntimeTest()
    {
        // The component types are registered before the templates that name them are added.
        RegisterComponents(Runtime::Components());
        RegisterComponents({ComponentType::Of<PooledBody>()});
        Folders::SetContent(dataFolder);
        WriteCatalogue("- path: templates");
        AddTemplates(R"(
- {name: Plain, components: {SpaceMonitorObject: {}}}
- {name: Coin, components: {PooledBody: {}}}
- {name: Gem, components: {PooledBody: {}}}
- {name: Eye, components: {SpaceMonitorObject: {}, Camera: {orthographicSize: 5}}}
)");
    }

    // Replaces the whole catalogue file, so a test that calls this again must list everything it
    // still wants to find.
    void WriteCatalogue(std::string_view yaml) const
    {
        Files::Replace(dataFolder / "resources/Zerith.ContentManager.AssetManager.yaml", yaml);
    }

    static Ref<EmptySpace> OpenSpace()
    {
        const auto space = Space::Create<EmptySpace>();
        space->SetEnabled(true);
        return space;
    }
};

}
