#pragma once

#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace Vantra
{

// The engine without a window, on a virtual clock, with a data folder of its own. A test fails when an error or an
// exception is logged that it did not take with TakeErrors.
class EngineTest : public testing::Test
{
protected:
    static constexpr float frameSeconds = 1.f / 60.f;

    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    // False when the time ran out first.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 10);

    // Both take a YAML list of objects. LoadScene gives the first of them.
    static Ref<SceneObject> LoadScene(const std::string& yaml);
    static void AddTemplates(const std::string& yaml);

    // The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();

    // Every line logged so far, of any type.
    std::vector<std::string> logLines;
    const TemporaryFolder scratch;
    const std::filesystem::path dataFolder = scratch.path();

private:
    std::vector<std::string> errors;
    EventToken listener;
};

}
