#pragma once

#include "host/ServiceIds.h"

namespace rt {

/// The ids in use. They are all empty until InitIDs takes them from the host settings, where each platform has its own.
class SDKID {
public:
    static void InitIDs();
    static const ServiceIds& Current() { return _current; }

private:
    static inline ServiceIds _current;
};

}  // namespace rt
