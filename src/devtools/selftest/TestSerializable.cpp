/*
 * Defines the sample data of the serialization self-test: how it is filled, written, read and
 * compared. The plain fields go through VisitScalars, which Serialize and Deserialize share, so
 * both use the same keys in the same order. Collections and children are handled after them, one
 * by one. A new plain field has to be added to VisitScalars and also to ScalarsOf, or IsTheSame
 * will not notice it.
 */
#include "devtools/selftest/TestSerializable.h"

#include "kit/serialization/Serializator.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace Zerith
{

namespace
{

using Child = std::shared_ptr<TestSerializableChild>;

Child MakeChild(std::string name, int level, int items = 0)
{
    auto child = std::make_shared<TestSerializableChild>();
    child->name = std::move(name);
    child->level = level;
    // The generator runs once per item, so the list holds separate objects and not one object
    // repeated.
    std::generate_n(std::back_inserter(child->lista), items, std::make_shared<TestSerializableChild::A>);
    return child;
}

bool AreTheSame(const Child& one, const Child& other)
{
    // Two nulls count as the same, while a null and a child do not; IsTheSame is reached only when
    // both exist.
    return one && other ? one->IsTheSame(*other) : one == other;
}

// Calls `visit` with the key and the field of each plain value, in the order in which they are stored.
template <class Sample, class Visitor>
void VisitScalars(Sample& sample, Visitor visit)
{
    visit("_int1", sample._int1);
    visit("_int2", sample._int2);
    visit("_int3", sample._int3);
    visit("_long1", sample._long1);
    visit("_long2", sample._long2);
    visit("_long3", sample._long3);
    visit("_float1", sample._float1);
    visit("_float2", sample._float2);
    visit("_float3", sample._float3);
    visit("_bool1", sample._bool1);
    visit("_bool2", sample._bool2);
    visit("_string1", sample._string1);
    visit("_string2", sample._string2);
    visit("_string3", sample._string3);
    // The quote, comma, colon and brace in this key check that keys are escaped like values.
    // Reading finds the field only if the key comes back unchanged.
    visit("_strong\",Key:{", sample._strongKey);
    visit("_vector2", sample._vector2);
}

auto ScalarsOf(const TestSerializable& sample)
{
    // A tuple of references, so nothing is copied, but it must not outlive `sample`.
    return std::tie(sample._int1, sample._int2, sample._int3, sample._long1, sample._long2, sample._long3,
                    sample._float1, sample._float2, sample._float3, sample._bool1, sample._bool2, sample._string1,
                    sample._string2, sample._string3, sample._strongKey, sample._vector2);
}

// Drops order and repetition: {"A", "B", "A"} and {"B", "A"} give equal sets.
template <class Range>
auto AsSet(const Range& values)
{
    return std::set<typename Range::value_type>(values.begin(), values.end());
}

}

void TestSerializableChild::A::Serialize(Writer& writer) const
{
    writer.Write("textA", textA);
    writer.Write("textB", textB);
    writer.Write("number", number);
}

void TestSerializableChild::A::Deserialize(const Reader& reader)
{
    reader.Read("textA", textA);
    reader.Read("textB", textB);
    reader.Read("number", number);
}

Child TestSerializableChild::Default1()
{
    return MakeChild("Ada", 12);
}

Child TestSerializableChild::Default2()
{
    return MakeChild("Ben", 14, 4);
}

Child TestSerializableChild::Default3()
{
    return MakeChild("Cleo", 15);
}

void TestSerializableChild::Serialize(Writer& writer) const
{
    writer.Write("name", name);
    writer.Write("level", level);
    // The stored key differs from the field's name, so Deserialize has to use this same spelling.
    writer.Write("listA", lista);
}

void TestSerializableChild::Deserialize(const Reader& reader)
{
    reader.Read("name", name);
    reader.Read("level", level);
    reader.Read("listA", lista);
}

void TestSerializable::Default()
{
    _int1 = 24591;
    _int2 = -232;
    _int3 = 0;
    // Above 2^53, so it would lose digits if the format passed it through a double. `_long3` is
    // smaller but still does not fit in 32 bits.
    _long1 = 5112415161616126125;
    _long2 = 0;
    _long3 = -1231516612616160;
    _float1 = 1.23f;
    // Very small, so that it tests exponents or long fractions.
    _float2 = 1.2e-9f;
    _float3 = -124.55f;
    _bool1 = true;
    _bool2 = false;
    _string1 = "Hello, World";
    // The braces here and the quotes in the next string are punctuation that must not be taken for
    // structure.
    _string2 = "Hello {World}";
    _string3 = "Hello\"World!\"";
    _strongKey = "_strongKey";
    _vector2 = {0.0000123f, 0.411f};
    _listString = {"First", "Second", "Third"};
    _dictString = {{"A", "Awesome"}, {"B", "Beautiful"}, {"C", "Cool"}};
    _child = TestSerializableChild::Default1();
    // The second child has four items and the others none, which covers both filled and empty
    // lists.
    _childList = {TestSerializableChild::Default1(), TestSerializableChild::Default2(),
                  TestSerializableChild::Default3()};
}

bool TestSerializable::IsTheSame(const TestSerializable& other) const
{
    // Unlike the two sets, `_childList` is compared in order and must have the same length.
    return ScalarsOf(*this) == ScalarsOf(other) && AsSet(_listString) == AsSet(other._listString) &&
           AsSet(_dictString) == AsSet(other._dictString) && AreTheSame(_child, other._child) &&
           std::ranges::equal(_childList, other._childList, AreTheSame);
}

void TestSerializable::Serialize(Writer& writer) const
{
    VisitScalars(*this, [&](std::string_view key, const auto& value) { writer.Write(key, value); });
    writer.Write("_listString", _listString);
    writer.Write("_dictString", _dictString);
    writer.Write("_child", _child);
    writer.Write("_childList", _childList);
}

void TestSerializable::Deserialize(const Reader& reader)
{
    // The visitor takes `auto&` here, since the same walk now writes into the fields.
    VisitScalars(*this, [&](std::string_view key, auto& value) { reader.Read(key, value); });
    reader.Read("_listString", _listString);
    // Read as a separate collection and then converted, unlike the other fields, which are read in
    // place.
    _dictString = ToDictionary(reader.ReadDictionary<std::string>("_dictString"));
    reader.Read("_child", _child);
    reader.Read("_childList", _childList);
}

}
