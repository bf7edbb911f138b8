#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantra
{

// A mistake in authored content. The message names the file, the line and the field.
class ContentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A node of a YAML document that knows where it was written. Every accessor throws ContentError on the wrong shape.
class DataNode
{
public:
    enum class Kind
    {
        Null,
        Scalar,
        List,
        Map
    };

    // An alias lets a few bytes stand for any number of nodes, each read in full: a file that anyone may write, and
    // that is never written with one, refuses them.
    enum class Aliases
    {
        Allowed,
        Refused
    };

    static DataNode Parse(const std::string& yaml, const std::string& fileName, Aliases aliases = Aliases::Allowed);
    static DataNode ParseFile(const std::string& path);

    Kind kind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    // The key that this node, or the list it is in, stands under.
    const std::string& key() const { return _key; }

    // In the order written. Null counts as empty.
    const std::vector<DataNode>& Items() const;
    const std::vector<DataNode>& Entries() const;

    const DataNode* Find(std::string_view key) const;
    const DataNode& operator[](std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Null counts as the empty text.
    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    // [x, y], or one number for both.
    Vector2 AsVector2() const;
    // "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
    Color AsColor() const;

    [[noreturn]] void Fail(std::string_view problem) const;

    // This node with `overrides` laid over it: maps merge key by key, anything else is replaced.
    DataNode Overlaid(const DataNode& overrides) const;

private:
    friend class DataNodeReader;

    Kind _kind = Kind::Null;
    std::string _key;
    std::string text;
    std::vector<DataNode> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}
