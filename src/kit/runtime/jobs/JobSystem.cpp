/*
 * Holds the process-wide job list and calls each job's Do once a frame, from a global coroutine
 * that Initialize starts. Subscribers reach the same list through `jobs`.
 */
#include "kit/runtime/jobs/JobSystem.h"

#include "engine/core/ProcessWide.h"
#include "kit/runtime/diagnostics/Diagnostics.h"
#include "kit/runtime/jobs/SelfUpdateJob.h"
#include "kit/runtime/routines/GlobalCoroutine.h"

namespace Zerith::JobSystem
{

namespace
{

JobList RegisterJobs()
{
    return JobList({std::make_shared<SelfUpdateJob>()});
}

struct GlobalJobs
{
    JobList jobs = RegisterJobs();
};

Coroutine DoJob()
{
    std::vector<std::pair<IJob*, std::string>> passes;
    // The list does not change once made, so the pointers and sample names are gathered a single
    // time, in descending priority.
    for (IJob* const job : jobs().GetJobs<IJob>())
        passes.emplace_back(job, "Global Job: " + FullTypeName(typeid(*job)));

    while (true)
    {
        // The wait comes first, so no job runs in the step that starts the routine.
        co_yield nextFrame;
        for (const auto& [job, sampleName] : passes)
        {
            [[maybe_unused]] const auto sample = ProfilerSample::Start(sampleName);
            job->Do();
        }
    }
}

}

void Initialize()
{
    GlobalCoroutine::Run(DoJob());
}

const JobList& jobs()
{
    return ProcessWide<GlobalJobs>().jobs;
}

void Unsubscribe(Object& subscriber)
{
    jobs().Unsubscribe(subscriber);
}

}
