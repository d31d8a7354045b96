#pragma once

#include "host/EventParams.h"
#include "sdk/native/NativeController.h"
#include "sdk/online/NetworkController.h"

namespace rt {

/// The native side's device queries, and what is worked out from them.
struct DeviceUtils : NativeController {
    /// Gigabytes, rounded up.
    static int GetDeviceMemory();
    static std::string GetProjectChannelSource() { return "Google"; }
    /// The web API's number for a mobile device.
    static int GetDeviceType() { return 2; }
    static std::string GetSystemLanguage() { return GetLanguage(); }
    static bool GetIsNetworkConnected();
    static EventParams GetDeviceData();
    /// What the graphics driver says of itself; "none" while nothing has drawn.
    static EventParams GetGraphicsData();

    /// Posts a player's feedback, with the device's data, to the web API.
    static void UploadDeviceInfo(int toggleType, const std::string& emailText, const std::string& dialogText,
                                 NetworkCompleteCallback completeCallback);
};

}  // namespace rt
