#pragma once

#include "services/Services.h"

#include <functional>
#include <optional>
#include <string>

namespace Zerith
{

// The platform's player of web videos. It holds one at a time.
class ITrailerService
{
public:
    virtual ~ITrailerService() = default;

    virtual bool IsAvailable() const = 0;
    // The JSON list of apps to promote when no address is configured for one. May be empty.
    virtual std::string BuiltInList() const = 0;

    // Answers with the playable address of the video on that page, or with nothing.
    virtual void Open(const std::string& pageAddress, std::function<void(std::optional<std::string>)> done) = 0;
    // Plays on for that long, and tells how far the video has got, from 0 to 1.
    virtual float Advance(float seconds) = 0;
};

}
