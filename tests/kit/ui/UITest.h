/*
 * Sets up what the interface tests share: registered component and serializable types, the
 * interface templates, loaded settings and the job system. Fixtures derive from it and load their
 * own scenes afterwards.
 */
#pragma once

#include "autoplay/driver/Driver.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "kit/runtime/RuntimeTables.h"
#include "kit/runtime/jobs/JobSystem.h"
#include "kit/serialization/GameSettings.h"
#include "kit/serialization/SerializationTables.h"
#include "kit/ui/UITables.h"
#include "kit/utilities/UtilitiesTables.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Zerith
{

// The kit alone, with the game's own interface templates.
class UITest : public EngineTest
{
protected:
    UITest()
    {
        // Component types are registered before the templates and scenes that refer to them by
        // name.
        for (const auto& table : {Utilities::Components(), Runtime::Components(), UI::Components()})
            RegisterComponents(table);
        for (const auto& table : {Serialization::Serializables(), UI::Serializables()})
            RegisterSerializables(table);
        // These files supply the bases, such as Label or WindowPanel, that the tests' scenes build
        // on.
        for (const char* file : {"basics.yaml", "dialog-elements.yaml"})
            Resources::AddTemplates(DataNode::ParseFile(Folders::Content() / "templates/ui" / file));
        GameSettings::Load(GameSettings::PassPhrase());
        JobSystem::Initialize();
    }
};

}
