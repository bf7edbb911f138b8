#pragma once

#include <chrono>
#include <memory>

namespace Vantra
{

// The device's vibration motor. This base is the desktop's: there is none, and pulses go nowhere.
class Haptics
{
public:
    virtual ~Haptics() = default;

    virtual bool Exists() const { return false; }
    virtual void Pulse(std::chrono::milliseconds) {}
    virtual void Cancel() {}

    static Haptics& Current();
    // Null brings the desktop's back.
    static void Use(std::shared_ptr<Haptics> haptics);
};

}
