/*
 * Copies the service ids out of the host settings on request.
 */
#include "sdk/SDKID.h"

#include "host/Host.h"

namespace rt {

void SDKID::InitIDs() { _current = Host::Current().Settings.Ids; }

}  // namespace rt
