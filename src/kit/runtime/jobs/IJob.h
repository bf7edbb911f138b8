#pragma once

#include "kit/Kit.h"

namespace Zerith
{

class LiveContext;
class Space;

// Work that is done once in a frame over a list of subscribers.
class IJob
{
public:
    virtual ~IJob() = default;

    virtual void Do() = 0;
    virtual void Subscribe(Object& subscriber) = 0;
    virtual void Unsubscribe(Object& subscriber) = 0;
    virtual bool IsSuitable(Object& subscriber) = 0;
    // Higher priorities run first.
    virtual int GetPriority() const { return 0; }

    // Empty for a global job.
    Ref<LiveContext> context;
};

// Marks a job of which every space has one.
class ISpaceJob
{
public:
    virtual ~ISpaceJob() = default;
};

// A job that looks for something among the entities of its space.
class ICatchJob
{
public:
    virtual ~ICatchJob() = default;

    virtual void CatchInSpace(Space& space) = 0;
};

// A subscriber that may refuse a job.
class IJobFiltured
{
public:
    virtual ~IJobFiltured() = default;

    virtual bool IsSuitableForJob(const IJob& job) const = 0;
};

}
