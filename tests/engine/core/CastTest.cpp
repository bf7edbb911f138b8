#include "engine/core/Cast.h"

#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Vantra
{
namespace
{

struct Base
{
    virtual ~Base() = default;
    int base = 1;
};

struct Interface
{
    virtual ~Interface() = default;
    int interface = 2;
};

struct Other
{
    virtual ~Other() = default;
};

// The interface lies after the base, so a cast to it moves the pointer.
struct Both : Base, Interface
{
};

struct Deeper : Both
{
    double more = 0;
};

// Asked the same question twice, so that the second answer comes from what the first found.
template <class To, class From>
To* AsTwice(From* object)
{
    To* const first = As<To>(object);
    EXPECT_EQ(As<To>(object), first);
    EXPECT_EQ(first, dynamic_cast<To*>(object));
    return first;
}

TEST(CastTest, GivesWhatDynamicCastGivesForEachKindOfObject)
{
    Both both;
    Deeper deeper;
    Base plain;
    for (Base* object : {static_cast<Base*>(&both), static_cast<Base*>(&deeper), &plain})
    {
        AsTwice<Interface>(object);
        AsTwice<const Interface>(object);
        AsTwice<Both>(object);
        EXPECT_EQ(AsTwice<Other>(object), nullptr);
    }
    EXPECT_EQ(As<Interface>(static_cast<Base*>(&deeper))->interface, 2);
    EXPECT_EQ(As<Base>(static_cast<Interface*>(&both)), &both);
    EXPECT_EQ(As<const Deeper>(static_cast<const Interface*>(&deeper)), &deeper);
    EXPECT_EQ(As<Interface>(static_cast<Base*>(nullptr)), nullptr);
}

// Every other one is an Interface.
template <int number>
struct Numbered : Base, std::conditional_t<number % 2 == 1, Interface, Other>
{
};

TEST(CastTest, KeepsTheAnswersForManyKinds)
{
    // More kinds than the table starts with, so that it grows and must find the earlier ones again.
    constexpr int kinds = 100;
    std::vector<std::unique_ptr<Base>> objects;
    [&]<int... number>(std::integer_sequence<int, number...>) {
        (objects.push_back(std::make_unique<Numbered<number>>()), ...);
    }(std::make_integer_sequence<int, kinds>());
    for (int pass = 0; pass < 2; ++pass)
    {
        for (std::size_t number = 0; number < objects.size(); ++number)
        {
            Interface* const found = As<Interface>(objects[number].get());
            EXPECT_EQ(found, dynamic_cast<Interface*>(objects[number].get()));
            EXPECT_EQ(found != nullptr, number % 2 == 1);
        }
    }
}

// A virtual base lies where the most-derived class puts it: after a derived class's own fields.
struct Root
{
    virtual ~Root() = default;
    int root = 3;
};

struct Sided : virtual Root
{
    int sided = 4;
};

struct OtherSide : virtual Root
{
    int otherSide = 5;
};

struct Joined : Sided, OtherSide
{
    double joined = 6;
};

TEST(CastTest, FindsVirtualBasesWhereverEachKindOfObjectPutsThem)
{
    Sided sided;
    Joined joined;
    for (int pass = 0; pass < 2; ++pass)
    {
        for (Root* root : {static_cast<Root*>(&sided), static_cast<Root*>(&joined)})
        {
            AsTwice<Sided>(root);
            AsTwice<OtherSide>(root);
            AsTwice<Joined>(root);
        }
        EXPECT_EQ(As<Root>(static_cast<Sided*>(&sided))->root, 3);
        EXPECT_EQ(AsTwice<Root>(static_cast<OtherSide*>(&joined)), static_cast<Root*>(&joined));
        EXPECT_EQ(AsTwice<OtherSide>(static_cast<Sided*>(&joined))->otherSide, 5);
    }
}

// Two copies of one base, one on each side: a cast from either copy finds the whole, and each copy finds the other
// side.
struct Left : Base
{
    int left = 7;
};

struct Right : Base
{
    int right = 8;
};

struct TwoBases : Left, Right, Interface
{
};

TEST(CastTest, TellsTwoCopiesOfOneBaseApart)
{
    TwoBases both;
    Base* const viaLeft = static_cast<Left*>(&both);
    Base* const viaRight = static_cast<Right*>(&both);
    ASSERT_NE(viaLeft, viaRight);
    for (Base* copy : {viaLeft, viaRight})
    {
        EXPECT_EQ(AsTwice<TwoBases>(copy), &both);
        EXPECT_EQ(AsTwice<Left>(copy), &both);
        EXPECT_EQ(AsTwice<Right>(copy), &both);
        EXPECT_EQ(AsTwice<Interface>(copy), &both);
    }
    // Which copy is meant cannot be told.
    EXPECT_EQ(AsTwice<Base>(static_cast<Interface*>(&both)), nullptr);
}

// Each asks about itself while it is built and while it is destroyed, when it is not yet or no longer what it will be.
struct Asking : virtual Root
{
    Asking() { Ask(); }
    ~Asking() override { Ask(); }

    void Ask()
    {
        Asking* const self = this;
        EXPECT_EQ(As<Root>(self), dynamic_cast<Root*>(self));
        EXPECT_EQ(As<Root>(self), static_cast<Root*>(self));
    }

    int asking = 9;
};

struct AskingMore : Asking
{
    double more[4] = {};
};

TEST(CastTest, IsRightInConstructorsAndDestructorsAndForWholeObjectsAfterThem)
{
    // The part under construction puts the virtual base where the whole will have it, not where an Asking of its own
    // has it.
    const auto built = std::make_unique<AskingMore>();
    Asking plain;
    for (Asking* each : {static_cast<Asking*>(built.get()), &plain})
    {
        EXPECT_EQ(As<Root>(each), static_cast<Root*>(each));
        EXPECT_EQ(As<Root>(each)->root, 3);
    }
    EXPECT_EQ(As<AskingMore>(static_cast<Asking*>(built.get())), built.get());
    // And the other way round: a whole object first, then the destructor.
    const auto destroyed = std::make_unique<AskingMore>();
    EXPECT_EQ(As<Root>(static_cast<Asking*>(destroyed.get())), static_cast<Root*>(destroyed.get()));
}

TEST(CastTest, AReferenceOfTheWrongTypeThrows)
{
    Both both;
    Base& base = both;
    EXPECT_EQ(&As<Interface>(base), static_cast<Interface*>(&both));
    EXPECT_THROW(As<Other>(base), std::bad_cast);
}

}
}
