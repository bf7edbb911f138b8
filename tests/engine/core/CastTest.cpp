#include "engine/core/Cast.h"

#include <gtest/gtest.h>
#include <memory>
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

}
}
