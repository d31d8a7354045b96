#pragma once

#include <string>

#include "host/EventParams.h"

namespace rt {

/// Tells three services what each ad impression earns: the publisher, the revenue tracker and the app analytics.
struct AdRevenue {
    static void InitRevenueBridge();
    /// May be called from any thread. An implausible price is reported to nobody.
    static void Report(const EventParams& impression, const std::string& adType);
    /// The value's text as a number, else its leading digits, else 0.
    static float ObjectToFloat(const EventValue* value);
};

}  // namespace rt
