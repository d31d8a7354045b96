/*
 * Configures the host's crash reporter once, on creation, and then removes the component.
 */
#include "sdk/CrashReporterInit.h"

#include "host/Host.h"
#include "host/services/Reporting.h"
#include "sdk/native/DeviceUtils.h"

namespace rt {

void CrashReporterInit::OnCreate() {
    Host& host = Host::Current();
    CrashReporter& crashes = host.Crashes();
    crashes.SetDebug(false);
    crashes.EnableLogCapture();
    crashes.Init(host.Settings.Ids.CrashReporterId);
    crashes.EnableExceptionHandler();
    // Captures nothing, so the reporter can still call it after Destroy below. Graphics entries
    // are added after the device's own.
    crashes.SetExtras([] {
        EventParams extras = DeviceUtils::GetDeviceData();
        for (const EventParams::Entry& entry : DeviceUtils::GetGraphicsData()) extras.Add(entry.Key, entry.Value);
        return extras;
    });
    Destroy();
}

}  // namespace rt
