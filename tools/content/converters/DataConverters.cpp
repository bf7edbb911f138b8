/*
 * Turns YAML sources into the documents that the game loads: storage files of typed items, and a
 * table of texts per language with a list of the languages. Sources are first grouped by name, so
 * that one product can be spread over several files. The parsed nodes then go to the serialization
 * writer without a structure in between, through a ValuePacker for DataNode that tells lists, maps
 * and plain values apart.
 */
#include "content/converters/DataConverters.h"

#include "engine/core/DataNode.h"
#include "kit/serialization/Serializator.h"
#include "kit/serialization/StorageFile.h"
#include "kit/utilities/collections/Dictionary.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace
{

// The writer would drop a backslash without a word.
const std::string& StorableText(const std::string& text, const Vantra::DataNode& node)
{
    if (text.find(Zerith::Serializator::screenChar) != std::string::npos)
        node.Fail("holds a backslash, which the text format cannot carry");
    return text;
}

}

template <>
struct Zerith::ValuePacker<Vantra::DataNode>
{
    // Plain values are told apart by their text: "true" and "false" are written as a bool, and
    // whatever else there is, numbers included, as screened text.
    static void PackValue(const DataNode& node, Writer& writer)
    {
        if (node.IsList())
            ListPacker::PackValue(node.Items(), writer);
        else if (node.IsMap())
            PackMap(node, writer);
        else if (node.AsText() == "true" || node.AsText() == "false")
            BoolPacker::PackValue(node.AsBool(), writer);
        else
            writer.AddScreened(StorableText(node.AsText(), node));
    }

    static void PackMap(const DataNode& map, Writer& writer);
};

void Zerith::ValuePacker<Vantra::DataNode>::PackMap(const DataNode& map, Writer& writer)
{
    Writer structure = writer.Subwriter();
    for (const DataNode& entry : map.Entries())
        structure.Write(StorableText(entry.key(), entry), entry);
}

namespace Hexpop::Content
{

using namespace Zerith;
namespace fs = std::filesystem;

namespace
{

constexpr std::string_view defaultLanguage = "English";

using Documents = std::vector<DataNode>;

// "<folder>/<Name>.yaml" and "<folder>/<Name>/<any>.yaml" both belong to Name.
std::map<std::string, Documents> ReadByName(const std::vector<fs::path>& sources, std::string_view folder)
{
    std::map<std::string, Documents> groups;
    for (const fs::path& source : sources)
    {
        const fs::path parent = source.parent_path();
        const bool standsAlone = parent.filename() == folder;
        // One folder level is allowed: for "data", data/Items/Swords.yaml passes, while
        // data/Items/Old/Swords.yaml throws.
        if (!standsAlone && parent.parent_path().filename() != folder)
            throw ContentError(fmt::format("{}: lies too deep below \"{}\"", source.string(), folder));
        groups[standsAlone ? source.stem() : parent.filename()].push_back(DataNode::ParseFile(source));
    }
    return groups;
}

template <class Value>
std::string WriteDocument(std::string_view type, std::string_view key, const Value& value)
{
    std::string text;
    Writer writer(text, WriteErrors::Throw);
    {
        Writer root = writer.Subwriter();
        root.Write(SerializablePacker::typeKey, type);
        root.Write(key, value);
    }
    // The inner scope has ended `root` by now, before the outer writer is asked for its text.
    return writer.ToString();
}

Product ConvertStorage(const std::string& name, const Documents& documents)
{
    StorageFile file{name + ".zs"};
    // Points into `documents`, which outlives the writing below, so the nodes need not be copied.
    std::vector<const DataNode*> items;
    for (const DataNode& document : documents)
    {
        document.AllowOnly({"encrypted", StorageFile::itemsKey});
        // One document that asks for encryption is enough for the whole file; a `false` in another
        // does not undo it.
        if (const DataNode* const encrypted = document.Find("encrypted"))
            file.encrypted |= encrypted->AsBool();
        for (const DataNode& item : document[StorageFile::itemsKey].Items())
        {
            if (item[SerializablePacker::typeKey].AsText().empty())
                item.Fail("needs a type");
            items.push_back(&item);
        }
    }
    const std::string text = WriteDocument("Zerith.Serialization.Storage", StorageFile::itemsKey, items);
    return {fs::path(StorageFile::folder) / file.fileName, file.Encode(text)};
}

Product ConvertLanguage(const std::string& name, const Documents& documents)
{
    Dictionary<std::string, std::string> table;
    for (const DataNode& document : documents)
    {
        for (const DataNode& entry : document.Entries())
        {
            // `emplace` leaves an existing key alone and tells so. A key given twice, even in two
            // files of the same language, is therefore reported instead of one text hiding the
            // other.
            if (!table.emplace(StorableText(entry.key(), entry), StorableText(entry.AsText(), entry)).second)
                entry.Fail("is already in this language's table");
        }
    }
    return {"Languages/" + name + ".json", WriteDocument("Zerith.Localizations.LanguageContent", "content", table)};
}

}

std::vector<Product> ConvertData(const std::vector<fs::path>& sources)
{
    std::vector<Product> products;
    for (const auto& [name, documents] : ReadByName(sources, "data"))
        products.push_back(ConvertStorage(name, documents));
    return products;
}

std::vector<Product> ConvertLanguages(const std::vector<fs::path>& sources)
{
    std::vector<Product> products;
    std::vector<std::string> names;
    for (const auto& [name, documents] : ReadByName(sources, "languages"))
    {
        products.push_back(ConvertLanguage(name, documents));
        // The default language goes to the front and the rest stay in order of name: Dutch,
        // English and French give "English, Dutch, French".
        names.insert(name == defaultLanguage ? names.begin() : names.end(), name);
    }
    products.push_back({"Languages/list.ini", Join(names, ", ")});
    return products;
}

}
