/*
 * Sorts jobs by priority once, then passes subscribers on to them in that order.
 */
#include "kit/runtime/jobs/JobList.h"

#include <algorithm>

namespace Zerith
{

JobList::JobList(std::vector<std::shared_ptr<IJob>> unsorted) : jobs(std::move(unsorted))
{
    // Stable, so jobs of equal priority keep their given order; priorities 0, 5, -1 become 5, 0,
    // -1.
    std::ranges::stable_sort(jobs, std::greater(), &IJob::GetPriority);
}

void JobList::Subscribe(Object& subscriber) const
{
    for (const auto& job : jobs)
    {
        if (job->IsSuitable(subscriber))
            job->Subscribe(subscriber);
    }
}

void JobList::Unsubscribe(Object& subscriber) const
{
    for (const auto& job : jobs)
        job->Unsubscribe(subscriber);
}

}
