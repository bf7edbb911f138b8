#pragma once

#include "kit/runtime/jobs/JobList.h"

// The global jobs, which serve the scene's behaviours.
namespace Zerith::JobSystem
{

// A launch method, safe on the worker: starts the pass of every frame.
void Initialize();

const JobList& jobs();

template <class J>
void Subscribe(Object& subscriber)
{
    jobs().Subscribe<J>(subscriber);
}

void Unsubscribe(Object& subscriber);

}
