/*
 * Plays sessions to test the second chance that a collected life gives once the shots run out, and
 * which anchors a life may take. The tests that expect the Life page start with
 * CollectWithTheLastShot, then drive the pages by their buttons or let time pass. Those that end
 * in a second chance share ExpectSecondChance. The last two tests leave the pages alone: they
 * offer anchors to a Life, or to Providers put into the shared item library, and check who takes
 * which.
 */
#include "FieldTest.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/field/anchors/AnchorReactor.h"
#include "game/field/life/Life.h"
#include "game/field/life/LifeEffector.h"
#include "game/field/obstacles/Obstacle.h"
#include "game/meta/upgrades/Upgrades.h"
#include "kit/serialization/Serializator.h"
#include "kit/serialization/Storage.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "services/adverts/AdvertsSettings.h"

namespace Hexpop
{

namespace
{

class LifeTest : public FieldTest
{
protected:
    static void SetStock(int count)
    {
        const auto inventory = Find<Inventory>();
        // Only the difference is added, so the stock ends at exactly the given count whatever it
        // was: from 30 to 1 this adds -29.
        inventory->Add(Gun().originalBullet(), count - inventory->GetCount());
        RefreshUI();
    }

    // The one shot in stock collects a life on its way to a match.
    void CollectWithTheLastShot()
    {
        Draw({".....R"});
        Play();
        SetStock(1);
        const auto life = Serializator::Clone(*BubbleLevelContent::GetItem<Life>());
        LevelSpace::Current()->AddItem(life);
        life->SetPosition(Towards(90));
        Shoot(Red, hexa{5, 12});
    }

    static void ExpectSecondChance()
    {
        // The stock has to reach exactly the granted number within 30 seconds. The two seconds
        // after that leave time for the effector to go and for the gun to be loaded.
        ASSERT_TRUE(RunUntil([] { return Find<Inventory>()->GetCount() == Upgrades::LifeExtraBubblesCount(); }, 30));
        RunSeconds(2);
        EXPECT_EQ(Driver::CurrentPage(), "Field");
        EXPECT_TRUE(Gun().currentBubble());
        EXPECT_FALSE(Find<LifeEffector>());
    }
};

TEST_F(LifeTest, AdvertBuysASecondChance)
{
    CollectWithTheLastShot();
    ASSERT_TRUE(Driver::WaitForPage("Life"));
    ASSERT_TRUE(Driver::TapButton("ContinueAd"));
    RunSeconds(4);
    ASSERT_TRUE(Driver::Tap(Scene::Find("SystemSheet/Sheet/Window/Buttons/Confirm")));
    ExpectSecondChance();
}

TEST_F(LifeTest, DecliningEndsTheSession)
{
    CollectWithTheLastShot();
    ASSERT_TRUE(Driver::WaitForPage("Life"));
    ASSERT_TRUE(Driver::TapButton("LifeCancel"));
    EXPECT_TRUE(Driver::WaitForPage("GameOver", 5));
}

TEST_F(LifeTest, OfferRunsOutAfterTenSeconds)
{
    CollectWithTheLastShot();
    ASSERT_TRUE(Driver::WaitForPage("Life"));
    // Nine of the ten seconds leave a tenth of the timer, 0.1. The tolerance of 0.05 stands for
    // half a second.
    RunSeconds(9);
    EXPECT_EQ(Driver::CurrentPage(), "Life");
    EXPECT_NEAR(ObjectTag::Get<Image>("LifeTimer")->fillAmount, 0.1f, 0.05f);
    EXPECT_TRUE(Driver::WaitForPage("GameOver", 6));
}

TEST_F(LifeTest, OfferWaitsForAPlayerWhoPausesWhileItIsOnItsWay)
{
    CollectWithTheLastShot();
    // The effector comes and goes before the page opens, and the pause has to fall between its
    // going and the page.
    ASSERT_TRUE(RunUntil([] { return Find<LifeEffector>().Get(); }));
    ASSERT_TRUE(RunUntil([] { return !Find<LifeEffector>(); }));
    ASSERT_TRUE(Driver::TapButton("Bind.Pause"));
    // Fifteen seconds are more than the offer's ten, so a timer that ran on under the pause would
    // have ended the session by now.
    RunSeconds(15);
    ASSERT_EQ(Driver::CurrentPage(), "Pause");
    ASSERT_TRUE(Driver::TapButton("Bind.Continue"));
    EXPECT_TRUE(Driver::WaitForPage("Life", 3));
}

TEST_F(LifeTest, WithoutItsIndicatorTheOfferComesAtOnceAndNothingFlies)
{
    // The tag has to go before the life is collected, so that a lookup of the indicator finds
    // nothing from the start.
    ObjectTag::Get(LifeEffector::indicatorTag)->Get<ObjectTag>()->Remove();
    CollectWithTheLastShot();
    ASSERT_TRUE(RunUntil([] { return Find<LifeEffector>().Get(); }));
    ASSERT_TRUE(RunUntil([] { return !Find<LifeEffector>(); }));
    // The page gets only two frames to open, so a flight to the indicator would make the check
    // fail.
    Driver::RunFrames(2);
    EXPECT_EQ(Driver::CurrentPage(), "Life");
}

TEST_F(LifeTest, WithoutAdvertsALostShotIsForgivenAtOnce)
{
    AdvertsSettings::Current().SetADsEnabled(false);
    Play();
    SetStock(1);
    // The effector is spawned directly, good for three shots, so no life has to be collected
    // first.
    LevelSpace::Current()->Spawn<LifeEffector>(3);
    Shoot(Red, Towards(90));
    EXPECT_TRUE(Find<LevelRule>()->bubbleLost);
    ExpectSecondChance();
}

TEST_F(LifeTest, ExpiresWhenItsShotsAreOverAndBubblesRemain)
{
    Draw({".....R"});
    Play();
    const Ref effector = LevelSpace::Current()->Spawn<LifeEffector>(1);
    Shoot(Red, hexa{5, 12});
    // The shot was the effector's only one. It is still there after 1.5 seconds and has to be gone
    // after 2.5, so it goes neither at once nor only with the next shot.
    RunSeconds(1.5f);
    EXPECT_TRUE(effector);
    RunSeconds(1);
    EXPECT_FALSE(effector);
}

TEST_F(LifeTest, IsOfferedOnlyLowAnchorsAndOnlyToALowStock)
{
    // Levels 0.2 and 0.3 lie on either side of the limit for anchors, as 10 and 11 do for the
    // stock. Only 0.2 together with 10 gets a reaction.
    Put({3, 10}, "Anchor").GetVariable<AnchorVariable>()->accessLevel = 0.2f;
    Put({7, 10}, "Anchor").GetVariable<AnchorVariable>()->accessLevel = 0.3f;
    Play();
    const Anchors anchors = Context().GetAll<Anchor>().Snapshot();
    const auto life = BubbleLevelContent::GetItem<Life>();
    SetStock(11);
    EXPECT_FALSE(life->GetAnchorReaction(anchors));
    SetStock(10);
    EXPECT_THAT(life->GetAnchorReaction(anchors).value().anchors, testing::ElementsAre(anchors[0]));
}

// Takes any anchor, for a stone, and notes how many it was offered.
class Provider final : public Obstacle, public IAnchorReactionProvider
{
public:
    Provider(float chance, std::vector<std::size_t>& offers) : chance(chance), offers(offers) {}

    std::optional<AnchorReaction> GetAnchorReaction(const Anchors& anchors) const override
    {
        // The method is const, but the vector is held by reference and can still be written to.
        offers.push_back(anchors.size());
        return AnchorReaction{chance, anchors};
    }
    std::shared_ptr<HexaSlotContent> Emit(const Anchor&) const override
    {
        const auto stone = Serializator::Clone(*GetItem<Bubble>("Stone"));
        // The chance becomes the stone's name, "1.000000" for 1, so a placed stone tells which
        // provider emitted it.
        stone->name = std::to_string(chance);
        return stone;
    }
    bool IsUniqueContent() const override { return true; }

private:
    float chance;
    std::vector<std::size_t>& offers;
};

TEST_F(LifeTest, EachAnchorGoesToTheFirstProviderWhoseChanceComesUpAndEveryProviderIsAsked)
{
    Put({3, 10}, "Anchor");
    Put({7, 10}, "Anchor");
    Play();
    auto& library = BubbleLevelContent::storage().items();
    std::vector<std::size_t> offers;
    // Each goes in at the front, so they are asked in the order 1, 0, 2, 3. The first is offered
    // both anchors and gets one, 0 never comes up, 2 gets the anchor that is left, and 3 is
    // offered none. A chance of 1 or more is sure to come up, so the outcome doesn't depend on
    // luck.
    for (const float chance : {3.f, 2.f, 0.f, 1.f})
        library.insert(library.begin(), std::make_shared<Provider>(chance, offers));

    const Anchors anchors = Context().GetAll<Anchor>().Snapshot();
    const auto placed = Find<AnchorReactor>()->GetReactions(anchors);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->name, std::to_string(1.f));
    EXPECT_EQ(placed[1]->name, std::to_string(2.f));
    // The last is asked all the same, with none left.
    EXPECT_THAT(offers, testing::ElementsAre(2u, 1u, 1u, 0u));
    for (const auto& anchor : anchors)
        EXPECT_EQ(At(anchor->coordinate)->position(), anchor->position());
}

}

}
