/*
 * Turns YAML text into a tree of nodes that own their data, and reads typed values out of it.
 * Parse may first scan the text for aliases, then loads it and lets the reader copy the result
 * recursively. The accessors check a node's kind before they touch its text or children. They
 * build on each other and report a mismatch through Fail, which adds the stored position. Errors
 * of the YAML library leave Parse as the same exception type.
 */
#include "engine/core/DataNode.h"

#include "engine/core/Files.h"
#include "engine/core/TryParse.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <sstream>
#include <unordered_set>

namespace Vantra
{

class DataNodeReader
{
public:
    explicit DataNodeReader(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {}

    DataNode Read(const YAML::Node& yaml, const std::string& key, const YAML::Mark& mark, int depth) const
    {
        DataNode node;
        node._key = key;
        node.file = file;
        node.line = std::max(mark.line, 0) + 1;
        // An alias can make a node contain itself.
        if (depth > maxDepth)
            node.Fail("is nested too deeply");

        // Anything that matches none of the three branches stays Null, with empty text and no
        // children.
        if (yaml.IsScalar())
        {
            node._kind = DataNode::Kind::Scalar;
            node.text = yaml.Scalar();
        }
        else if (yaml.IsSequence())
        {
            node._kind = DataNode::Kind::List;
            // Items take the list's key but their own line, so a bad item is reported under the
            // name of its list.
            for (const YAML::Node& item : yaml)
                node.children.push_back(Read(item, key, item.Mark(), depth + 1));
        }
        else if (yaml.IsMap())
        {
            node._kind = DataNode::Kind::Map;
            std::unordered_set<std::string> keys;
            for (const auto& entry : yaml)
            {
                DataNode child = Read(entry.second, entry.first.Scalar(), entry.first.Mark(), depth + 1);
                // The second of two equal keys fails, at its own line. Find relies on this when it
                // stops at the first match.
                if (!keys.insert(child._key).second)
                    child.Fail("is given twice");
                node.children.push_back(std::move(child));
            }
        }
        return node;
    }

private:
    static constexpr int maxDepth = 100;

    std::shared_ptr<const std::string> file;
};

namespace
{

// Stops at the first alias of the first document, which is the one that is read.
class AliasRefusal final : public YAML::EventHandler
{
public:
    static void Check(const std::string& yaml)
    {
        std::istringstream stream(yaml);
        AliasRefusal refusal;
        // Handles parser events without building nodes, so an alias is met before anything is
        // expanded.
        YAML::Parser(stream).HandleNextDocument(refusal);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override
    {
        // Derives from YAML::Exception, so the catch in Parse adds the file name and line.
        throw YAML::ParserException(mark, "an alias, which this file never holds");
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnMapEnd() override {}
};

template <class Number>
Number ParseNumber(const DataNode& node, std::string_view expected)
{
    const std::string& text = node.AsText();
    const auto value = TryParse<Number>(text);
    if (!value)
        node.Fail(fmt::format("needs {}, not '{}'", expected, text));
    // Reached only with a value, because Fail never returns.
    return *value;
}

}

DataNode DataNode::Parse(const std::string& yaml, const std::string& fileName, Aliases aliases)
{
    try
    {
        if (aliases == Aliases::Refused)
            AliasRefusal::Check(yaml);
        const YAML::Node document = YAML::Load(yaml);
        return DataNodeReader(fileName).Read(document, "", document.Mark(), 0);
    }
    catch (const YAML::Exception& error)
    {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

DataNode DataNode::ParseFile(const std::string& path)
{
    // A file that cannot be read throws from Files::Read, outside the try in Parse, and so not as
    // a ContentError.
    return Parse(Files::Read(path), path);
}

const std::vector<DataNode>& DataNode::Items() const
{
    if (!IsList() && !IsNull())
        Fail("needs a list");
    return children;
}

const std::vector<DataNode>& DataNode::Entries() const
{
    if (!IsMap() && !IsNull())
        Fail("needs keys with values");
    return children;
}

const DataNode* DataNode::Find(std::string_view key) const
{
    const auto found = std::ranges::find(Entries(), key, &DataNode::_key);
    // Points into this node's children, so it lasts only as long as they stay unchanged.
    return found == children.end() ? nullptr : &*found;
}

const DataNode& DataNode::operator[](std::string_view key) const
{
    // A key written without a value is found too, as a Null node; only an absent key fails, at the
    // line of the map.
    if (const DataNode* child = Find(key))
        return *child;
    Fail(fmt::format("lacks '{}'", key));
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const DataNode& entry : Entries())
    {
        if (std::ranges::find(keys, entry._key) == keys.end())
            entry.Fail("is not a known field");
    }
}

const std::string& DataNode::AsText() const
{
    if (!IsScalar() && !IsNull())
        Fail("needs a single value");
    return text;
}

bool DataNode::AsBool() const
{
    // AsText checks the kind before text is read directly. The comparison is exact, so "True" and
    // "yes" are refused.
    if (AsText() != "true" && text != "false")
        Fail(fmt::format("needs true or false, not '{}'", text));
    return text == "true";
}

int DataNode::AsInt() const
{
    return ParseNumber<int>(*this, "a whole number");
}

float DataNode::AsFloat() const
{
    return ParseNumber<float>(*this, "a number");
}

Vector2 DataNode::AsVector2() const
{
    if (IsScalar())
        return Vector2::one * AsFloat();
    // Null passes Items as an empty list and is refused here by its size.
    if (Items().size() != 2)
        Fail("needs [x, y]");
    return {children[0].AsFloat(), children[1].AsFloat()};
}

Color DataNode::AsColor() const
{
    if (IsList() && (children.size() == 3 || children.size() == 4))
    {
        const float alpha = children.size() == 4 ? children[3].AsFloat() : 1;
        return {children[0].AsFloat(), children[1].AsFloat(), children[2].AsFloat(), alpha};
    }
    if (const auto color = Color::FromHex(text))
        return *color;
    // Quotes matter because an unquoted # after a space starts a YAML comment, which leaves the
    // value Null.
    Fail("needs a colour: \"#RRGGBB\" in quotes, or [r, g, b, a]");
}

void DataNode::Fail(std::string_view problem) const
{
    const std::string subject = _key.empty() ? "the entry" : fmt::format("'{}'", _key);
    throw ContentError(fmt::format("{}:{}: {} {}", file ? *file : "", line, subject, problem));
}

DataNode DataNode::Overlaid(const DataNode& overrides) const
{
    if (!IsMap() || !overrides.IsMap())
        return overrides;

    // Laying {b: {c: 5}, e: 6} over {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {c: 5, d: 3}, e: 6}.
    // Replaced and added entries keep the file and line of the overrides, so later errors point to
    // where the value was written.
    DataNode merged = *this;
    for (const DataNode& entry : overrides.children)
    {
        const auto existing = std::ranges::find(merged.children, entry._key, &DataNode::_key);
        if (existing == merged.children.end())
            merged.children.push_back(entry);
        else
            *existing = existing->Overlaid(entry);
    }
    return merged;
}

}
