#pragma once

#include "game/level/content/HexaSlotContent.h"
#include "kit/serialization/Serializator.h"

// The parameters that narrow a kind of task down. Each is stored, and ends the task's localization ID.
namespace Hexpop
{

// `Task` has a BubbleFilter.
template <class Task>
class ByColor : public Task
{
public:
    std::string GetLocalizationID() const override { return Task::GetLocalizationID() + "_" + ToString(color); }

    void Serialize(Writer& writer) const override
    {
        Task::Serialize(writer);
        writer.WriteEnum("color", color);
    }

    void Deserialize(const Reader& reader) override
    {
        Task::Deserialize(reader);
        reader.ReadEnum("color", color);
    }

    ItemColor color = ItemColor::Red;

protected:
    bool BubbleFilter(const HexaSlotContent& bubble) override { return bubble.colored() && bubble.color() == color; }
};

template <class Task>
class ByID : public Task
{
public:
    std::string GetLocalizationID() const override { return Task::GetLocalizationID() + "_" + wantedID; }

    void Serialize(Writer& writer) const override
    {
        Task::Serialize(writer);
        writer.Write(key, wantedID);
    }

    void Deserialize(const Reader& reader) override
    {
        Task::Deserialize(reader);
        reader.Read(key, wantedID);
    }

    // Of a prototype of the library.
    std::string wantedID;

protected:
    // The ID is stored under `key`, a literal.
    explicit ByID(std::string_view key) : key(key) {}

private:
    std::string_view key;
};

// `Task` has a BubbleFilter.
template <class Task>
class ByContentID : public ByID<Task>
{
protected:
    explicit ByContentID(std::string_view key = "bubbleID") : ByID<Task>(key) {}

    bool BubbleFilter(const HexaSlotContent& content) override { return content.ID == this->wantedID; }
};

}
