#pragma once

#include "kit/runtime/jobs/IJob.h"

#include <vector>

namespace Zerith
{

// The jobs of a space or of the process, in descending priority.
class JobList
{
public:
    JobList() = default;
    explicit JobList(std::vector<std::shared_ptr<IJob>> unsorted);

    // To every job that finds it suitable.
    void Subscribe(Object& subscriber) const;

    // To the first job that is a J. Throws when there is none.
    template <class J>
    void Subscribe(Object& subscriber) const
    {
        J* const job = GetJob<J>();
        if (!job)
            throw std::logic_error("Job is not found");
        job->Subscribe(subscriber);
    }

    void Unsubscribe(Object& subscriber) const;

    template <class J>
    J* GetJob() const
    {
        for (const auto& job : jobs)
        {
            if (J* const found = dynamic_cast<J*>(job.get()))
                return found;
        }
        return nullptr;
    }

    template <class J>
    std::vector<J*> GetJobs() const
    {
        std::vector<J*> found;
        for (const auto& job : jobs)
        {
            if (J* const match = dynamic_cast<J*>(job.get()))
                found.push_back(match);
        }
        return found;
    }

    auto begin() const { return jobs.begin(); }
    auto end() const { return jobs.end(); }

private:
    std::vector<std::shared_ptr<IJob>> jobs;
};

}
