/*
 * Follows an analytics event from Analytic::Event to the recorder of a debug build, and on to its
 * file and back. Lines turns the recorded events into text, so that a whole run compares as one
 * list. StartRecorder has to come before the events, since it sets the debug build and initializes
 * the recorder; a release build logs an event and leaves no file.
 */
#include "ServicesTest.h"
#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "kit/serialization/Serializator.h"
#include "services/ServiceTables.h"
#include "services/analytics/Analytic.h"
#include "services/analytics/DebugAnalyticsIntegration.h"

namespace Hexpop
{

namespace
{

using Recorder = DebugAnalyticsIntegration;

class AnalyticsTest : public ServicesTest
{
protected:
    static std::shared_ptr<Recorder> StartRecorder()
    {
        RegisterSerializables(Services::Serializables());
        Application::SetDebugBuild(true);
        auto recorder = std::make_shared<Recorder>();
        recorder->Initialize();
        return recorder;
    }

    // Each as "name key=value...".
    static std::vector<std::string> Lines(const Recorder::AOEvents& events)
    {
        std::vector<std::string> lines;
        for (const Recorder::AOEvent& event : events)
        {
            lines.push_back(event.name);
            // A time differs from run to run, so its key is kept without the value.
            for (const auto& [key, value] : event)
                lines.back() += " " + key + (key == "time" ? "" : "=" + value);
        }
        return lines;
    }
};

TEST_F(AnalyticsTest, EveryFormOfAnEventReachesTheRecorder)
{
    const auto recorder = StartRecorder();
    Analytic::Initialize();
    Analytic::Event("sum", 1.5f);
    Analytic::Event("segments", {Segment("z", 1), Segment("a", "text")});
    // Text splits at the colon and a third part is dropped. In the next event "b" has no colon,
    // which costs the event its good segment "a:1" too.
    Analytic::Event("keys", 2, {"a:1:dropped", "b:2"});
    Analytic::Event("no colon", std::vector<std::string>{"a:1", "b"});
    EXPECT_THROW(Analytic::Event("twice", {Segment("a", 1), Segment("a", 2)}), std::invalid_argument);
    Log::Error("not an exception");
    Log::Write(LogType::Exception, "boom");
    TakeErrors();

    EXPECT_THAT(Lines(recorder->events),
                ElementsAre("sum sum=1.5", "segments z=1 a=text", "keys a=1 b=2", "no colon",
                            "Exception condition=boom stackTrace= appVersion=" + Application::version()));
}

TEST_F(AnalyticsTest, TheRecordIsWrittenAfterAChangeAtMostOnceASecondAndOutlivesTheRun)
{
    const auto recorder = StartRecorder();
    Analytic::Event("first", {Segment("say", "\"hi\"")});
    RunFrames(2);
    Analytic::Event("second");
    RunSeconds(0.5f);
    // The two frames gave the first event its write, so half a second later the next write is not
    // yet due.
    EXPECT_THAT(Files::Read(Recorder::file()), testing::Not(HasSubstr("second")));
    RunSeconds(1);
    EXPECT_THAT(Lines(StartRecorder()->events), ElementsAre("first say=\"hi\" time", "second time"));

    // No event has come since the last write, so the deleted file must not come back.
    remove(Recorder::file());
    RunSeconds(2);
    EXPECT_FALSE(exists(Recorder::file()));
}

TEST_F(AnalyticsTest, AReleaseBuildOnlyLogsItsEvents)
{
    Application::SetDebugBuild(false);
    LaunchToMenu();
    Analytic::Event("Hello");
    RunSeconds(2);
    EXPECT_EQ(Analytic::integrations().size(), 3);
    EXPECT_EQ(Analytic::AllActive().size(), 1);
    EXPECT_EQ(Logged("FBAnalytics : False  Hello"), 1);
    EXPECT_FALSE(exists(Recorder::file()));
}

}

}
