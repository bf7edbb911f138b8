#pragma once

#include "engine/core/Vector.h"
#include "kit/serialization/ISerializable.h"
#include "kit/utilities/collections/Dictionary.h"

#include <string>
#include <vector>

namespace Zerith
{

struct TestSerializableChild final : ISerializable
{
    struct A final : ISerializable
    {
        void Serialize(Writer& writer) const override;
        void Deserialize(const Reader& reader) override;

        std::string textA = "abc";
        std::string textB = "ABC";
        float number = 123;
    };

    static std::shared_ptr<TestSerializableChild> Default1();
    static std::shared_ptr<TestSerializableChild> Default2();
    static std::shared_ptr<TestSerializableChild> Default3();

    // Leaves `lista` aside.
    bool IsTheSame(const TestSerializableChild& other) const { return name == other.name && level == other.level; }

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    std::string name;
    int level = 0;
    std::vector<std::shared_ptr<A>> lista;
};

// One value of every kind that the text format carries.
struct TestSerializable final : ISerializable
{
    // Fills in values that are awkward to write.
    void Default();
    // The order of `_listString` and `_dictString` does not count, nor do repetitions in the list.
    bool IsTheSame(const TestSerializable& other) const;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    int _int1 = 0;
    int _int2 = 0;
    int _int3 = 0;
    std::int64_t _long1 = 0;
    std::int64_t _long2 = 0;
    std::int64_t _long3 = 0;
    float _float1 = 0;
    float _float2 = 0;
    float _float3 = 0;
    bool _bool1 = false;
    bool _bool2 = false;
    std::string _string1;
    std::string _string2;
    std::string _string3;
    // Stored under a key that is made of the format's own punctuation.
    std::string _strongKey;
    Vector2 _vector2;
    std::vector<std::string> _listString;
    Dictionary<std::string, std::string> _dictString;
    std::shared_ptr<TestSerializableChild> _child;
    std::vector<std::shared_ptr<TestSerializableChild>> _childList;
};

}
