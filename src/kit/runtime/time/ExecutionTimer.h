#pragma once

#include "kit/Kit.h"

#include <functional>
#include <string>
#include <vector>

namespace Zerith
{

// A stopwatch with named checkpoints. When it goes out of scope it hands its report to `onDispose`, or to the log.
class ExecutionTimer
{
public:
    explicit ExecutionTimer(std::string title, std::function<void(std::string)> onDispose = nullptr);
    ExecutionTimer(const ExecutionTimer&) = delete;
    ExecutionTimer& operator=(const ExecutionTimer&) = delete;
    ~ExecutionTimer();

    // Records a checkpoint. One without a name is numbered.
    void Flash(std::string name = {});

    // Such as "12.30ms.".
    static std::string TimeUnits(double milliseconds);

private:
    struct Checkpoint
    {
        // Milliseconds from the start.
        double time;
        std::string name;
    };

    double ElapsedMilliseconds() const;
    std::string BuildReport() const;

    double start;
    std::string title;
    std::function<void(std::string)> onDispose;
    std::vector<Checkpoint> checkpoints;
};

}
