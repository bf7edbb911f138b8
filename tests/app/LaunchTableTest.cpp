/*
 * Collects the launch methods marked for the worker thread and compares their names with a fixed
 * list.
 */
#include "app/LaunchTable.h"

#include <gmock/gmock.h>

namespace Hexpop
{

TEST(LaunchTableTest, OnlyTheseRunOnTheLaunchWorker)
{
    std::vector<std::string> onWorker;
    for (const LaunchMethod& method : LaunchMethods())
    {
        if (method.thread == LaunchThread::Worker)
            onWorker.push_back(method.name);
    }
    // ElementsAre compares the order too, which is that of LaunchMethods(). Adding, removing or
    // moving a worker entry there means changing this list as well.
    EXPECT_THAT(onWorker,
                testing::ElementsAre("Zerith.Jobs.JobSystem:Initialize", "Hexpop.BubbleCollision:InitializeOnLoad",
                                     "Hexpop.IAPThankYouPage:InitializeOnLoad", "Hexpop.RainbowProvider:Initialize",
                                     "Hexpop.StoreCustomization:InitializeOnLoad", "Hexpop.StoreItem:Initialize",
                                     "Hexpop.InitialPoint:Logic"));
}

}
