/*
 * Offers power-ups to a running session and follows what collecting them does to the inventory,
 * the gun, the level's tasks and the booster indicator. SetUp starts the session and then listens
 * to its events, counting activations apart from uses. Most tests hit the power-up directly and
 * wait for its effect; those about shots and falling bubbles let real bodies meet it. The last two
 * look at where power-ups may be placed and at the booster buttons.
 */
#include "MetaTest.h"
#include "game/field/anchors/Anchor.h"
#include "game/field/bubbles/Bubble.h"
#include "game/level/session/LevelRule.h"
#include "game/level/tasks/LevelTask.h"
#include "game/meta/boosters/Booster.h"
#include "game/meta/boosters/BoosterEffector.h"
#include "game/meta/powerups/PowerUpKinds.h"
#include "kit/serialization/Storage.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{
namespace
{

class PowerUpTest : public MetaTest
{
protected:
    // The handlers are added once the session runs, since they belong to its events and should not
    // count anything from its start.
    void SetUp() override
    {
        LaunchToMenu();
        StartSession();
        Driver::RunSeconds(0.5f);
        Events().onActivatePowerup.Add([this](PowerUp&) { ++activated; });
        Events().onUsePowerUp.Add([this](PowerUp&) { ++used; });

        // Wherever a shot goes after the power-up, the session goes on.
        Events().onLostBubble.Add([] { Find<LevelRule>()->bubbleLost = false; });
    }

    // As a stage would get it, but just above the gun.
    static std::shared_ptr<PowerUp> Offer(std::string_view id)
    {
        const auto powerUp = CastPointer<PowerUp>(BubbleLevelContent::GetItem<PowerUp>(id)->Emit(Anchor()));
        LevelSpace::Current()->AddItem(powerUp);
        powerUp->SetPosition(Find<BubbleGun>()->position() + Vector2{0, 1.5f});
        return powerUp;
    }

    // Without a shot.
    static void Collect(std::string_view id)
    {
        // The wait after the hit gives the effect time to play out, so that callers can check its
        // result at once. Timed checks must allow for these 1.2 seconds.
        Offer(id)->Hit();
        Driver::RunSeconds(1.2f);
    }

    // Hiding the indicator scales it to 0 and showing it scales it to 1, while the object itself
    // stays.
    static float IndicatorScale() { return ObjectTag::Get("BoosterEffector")->transform().localScale().x; }

    // One power-up can be activated once and used several times or not at all, so neither counter
    // can replace the other.
    int activated = 0;
    int used = 0;
};

// At upgrade level 1 the power-up gives 7 bubbles, each with a use of its own, while the
// activation comes once. The shot itself takes one from the stock, hence stock - 1 + 7.
TEST_F(PowerUpTest, AShotCollectsExtraBubblesOneTokenAtATime)
{
    UserProfile::Current().SetUpgradeLevel("ExtraBubbles", 1);
    const int stock = Find<Inventory>()->GetCount();
    const auto powerUp = Offer("ExtraBubbles");
    ShootAt(powerUp->position());
    Driver::RunSeconds(1.5f);

    EXPECT_FALSE(powerUp->IsAlive());
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(used, 7);
    EXPECT_EQ(Find<Inventory>()->GetCount(), stock - 1 + 7);
}

// The falling bubble starts 0.3 above the power-up and drops through it; the bullet is put right
// on top, but after the trim. The power-up still has to disappear, without an activation and
// without a booster.
TEST_F(PowerUpTest, NeitherAFallingBubbleNorAShotAfterTheTrimCollects)
{
    const auto powerUp = Offer("Bonus");
    Place<Bubble>("Bubble", powerUp->position() + Vector2{0, 0.3f})->bubbleBody->SetupForFalling();
    Driver::RunSeconds(0.3f);

    powerUp->Trim();
    Place<Bubble>("Bubble", powerUp->position())->bubbleBody->SetupForBullet();
    Driver::RunSeconds(1.5f);
    EXPECT_FALSE(powerUp->IsAlive());
    EXPECT_EQ(activated, 0);
    EXPECT_FALSE(Find<BoosterEffector>());
}

// Starting from 1 super bubble, two collections end at a stock of 3 with a single use, so the
// second finds nothing left to top up. Likewise the second task power-up is not used while a task
// runs: `used` goes from 1 to 2, not 3.
TEST_F(PowerUpTest, SuperBubblesTopUpAndOneTaskRunsAtATime)
{
    const auto super = BubbleLevelContent::GetItem("Super");
    UserProfile::Current().SetUpgradeLevel("Super", 2);
    Find<Inventory>()->Add(super, 1);
    Collect("SuperBubblePowerUp");
    EXPECT_EQ(Find<BubbleGun>()->currentBubble()->ID, "Super");
    Collect("SuperBubblePowerUp");
    EXPECT_EQ(Find<Inventory>()->GetCount(super.get()), 3);
    EXPECT_EQ(used, 1);

    Collect("TaskPowerUp");
    Collect("TaskPowerUp");
    EXPECT_EQ(LevelSpace::Current()->context()->Count<LevelTask>(), 1);
    EXPECT_EQ(used, 2);
}

TEST_F(PowerUpTest, ABonusLastsItsShotsIsRechargedByAnotherAndLeavesTheHUDWithItsSession)
{
    const auto finishShots = [](int count) {
        for (int i = 0; i < count; ++i)
            Events().onBulletComplete();
    };
    Collect("Bonus");
    const auto effector = Find<BoosterEffector>();
    // One shot is spent before the next bonus. The recharge sets the moves back to 3 and does not
    // add to what is left.
    finishShots(1);
    Collect("Bonus");
    EXPECT_EQ(effector->moves, 3);

    // All three moves are spent, but the effector is still there when the next bonus arrives, and
    // must stay.
    finishShots(3);
    Collect("Bonus");
    Driver::RunSeconds(1.5f);
    ASSERT_TRUE(effector);

    // One completion more than the moves left. The indicator outlasts the first 1.5 seconds and is
    // gone after one more, together with the effector.
    finishShots(4);
    Driver::RunSeconds(1.5f);
    EXPECT_THAT(Driver::VisibleTexts(ObjectTag::Get("BoosterEffector")), testing::ElementsAre("1"));
    Driver::RunSeconds(1);
    EXPECT_FALSE(effector);
    EXPECT_EQ(IndicatorScale(), 0);

    Collect("Bonus");
    Driver::RunSeconds(0.5f);
    EXPECT_EQ(IndicatorScale(), 1);
    // The bonus is still running here, so it is the end of the session that must hide the
    // indicator, not the last shot.
    LevelSpace::Restart();
    ASSERT_TRUE(Driver::WaitForPage("Loading") && Driver::WaitForPage("Field"));
    EXPECT_EQ(IndicatorScale(), 0);
}

// Offers four anchors to each kind and compares the levels of those it takes, in the order
// offered. The levels are copied and never computed, so exact comparison of floats works.
TEST_F(PowerUpTest, EachKindTakesTheAnchorsOfItsAccessLevels)
{
    std::vector<std::shared_ptr<Anchor>> slots;
    for (const float access : {0.2f, 0.3f, 0.5f, 0.6f})
        slots.emplace_back(std::make_shared<Anchor>())->accessLevel = access;

    const std::pair<const char*, std::vector<float>> cases[] = {{"Bonus", {0.2f, 0.3f, 0.5f, 0.6f}},
                                                                {"ExtraBubbles", {0.6f}},
                                                                {"SuperBubblePowerUp", {0.5f, 0.6f}},
                                                                {"TaskPowerUp", {0.2f}}};
    for (const auto& [id, levels] : cases)
    {
        const auto reaction = BubbleLevelContent::GetItem<PowerUp>(id)->GetAnchorReaction({slots.begin(), slots.end()});
        std::vector<float> taken;
        for (const auto& anchor : reaction->anchors)
            taken.push_back(anchor->accessLevel);
        EXPECT_EQ(taken, levels) << id;
    }
}

TEST_F(PowerUpTest, ABoosterButtonLoadsItsBullet)
{
    // The panel must exist and its tag be registered before the boosters are built, since the
    // button is then looked for among the panel's children.
    const auto panel = LoadScene("[{name: Boosters, rect: {}, components: {ObjectTag: {tag: BoosterPanel}}}]");
    panel->Get<ObjectTag>()->Add();
    const auto prototype = std::make_shared<GrenadeBooster>();
    prototype->buttonName = "GrenadeButton";
    prototype->bulletID = "Grenade";
    // The booster is added to the shared content, from which BuildBoosters makes its button.
    BubbleLevelContent::storage().items().push_back(prototype);

    Booster::BuildBoosters(*LevelSpace::Current());
    panel->GetInChildren<ButtonBinder>()->OnClick();
    Driver::RunSeconds(1);
    EXPECT_EQ(Find<BubbleGun>()->currentBubble()->ID, "Grenade");
}

}
}
