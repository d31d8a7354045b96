#pragma once

#include <functional>
#include <string>

#include "host/EventParams.h"

namespace rt {

/// Hears where the player came from, on the attribution service's own thread. The data are JSON text.
struct ConversionListener {
    using Callback = std::function<void(const std::string&)>;
    Callback OnInstallData, OnInstallDataFailed, OnOpenData, OnOpenDataFailed;
};

/// The service that knows which campaign, if any, led to this install.
class Attribution {
public:
    /// Members of the install data.
    static constexpr auto StatusKey = "installStatus", MediaSourceKey = "mediaSource";

    virtual ~Attribution() = default;

    virtual std::string Name() const = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void Init(const std::string& devKey, const std::string& appId, ConversionListener listener) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const EventParams& parameters) = 0;
    virtual std::string UserId() const = 0;
};

}  // namespace rt
