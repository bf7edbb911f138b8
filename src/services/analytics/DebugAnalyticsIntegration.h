/*
 * Models an analytics event as a name with a dictionary of text values, and a list of such events
 * that notes its own changes. The integration appends one entry for each Event call, and its
 * private routine reads the list's mark to decide when to save. Both types serialize themselves,
 * the list by writing out the events it holds.
 */
#pragma once

#include "engine/core/Coroutine.h"
#include "services/analytics/AnalyticIntegration.h"

#include <filesystem>

namespace Zerith
{

// Records the events in a file of the data folder. In a release build it switches itself off.
class DebugAnalyticsIntegration final : public AnalyticIntegration
{
public:
    class AOEvent final : public ISerializable
    {
    public:
        AOEvent() = default;
        explicit AOEvent(std::string name, Segmentation segmentation = {})
            : name(std::move(name)), dict(std::move(segmentation))
        {
        }

        std::string name;
        Segmentation dict;

        // Not const, so it cannot be used on the events that iterating over AOEvents yields.
        // TryGet can.
        std::string& operator[](const std::string& key) { return dict[key]; }
        std::optional<std::string> TryGet(const std::string& key) const;
        auto begin() const { return dict.begin(); }
        auto end() const { return dict.end(); }

        // The stored time is that of writing. Reading moves it into `dict`.
        void Serialize(Writer& writer) const override;
        void Deserialize(const Reader& reader) override;
    };

    class AOEvents final : public ISerializable
    {
    public:
        // Raised by Add and Clear, lowered by DirtyChecker just before it writes. Iteration gives
        // const access only, so no event can be changed from outside behind this mark's back.
        bool isDirty = false;

        void Add(AOEvent event);
        void Clear();
        auto begin() const { return events.begin(); }
        auto end() const { return events.end(); }

        void Serialize(Writer& writer) const override;
        void Deserialize(const Reader& reader) override;

    private:
        std::vector<AOEvent> events;
    };

    static std::filesystem::path file();

    AOEvents events;

    void Initialize() override;
    std::string GetName() const override { return "Debug Analytics"; }

    using AnalyticIntegration::Event;
    // The three overloads differ only in the dictionary they store: an empty one, a single "sum",
    // or the given segmentation.
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, float sum) override;
    void Event(const std::string& eventName, const Segmentation& segmentation) override;

private:
    Coroutine DirtyChecker();
};

}
