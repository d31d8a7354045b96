/*
 * Gathers what the device, the screen and the graphics driver report into EventParams, and posts
 * player feedback with the device's data to the web API. UploadDeviceInfo builds the body first,
 * then signs that exact text, then sends it with the signature and the time as headers. The simple
 * device queries are inherited from NativeController.
 */
#include "sdk/native/DeviceUtils.h"

#include <fmt/core.h>

#include "engine/core/runtime/Screen.h"
#include "engine/render/output/GraphicsFacts.h"
#include "host/Host.h"
#include "host/services/Phone.h"
#include "sdk/CurrentBundleVersion.h"
#include "sdk/SDKID.h"
#include "sdk/online/MD5Utils.h"
#include "sdk/time/TimeUtils.h"

namespace rt {

int DeviceUtils::GetDeviceMemory() {
    constexpr int MegabytesPerGigabyte = 1024;
    // Adding 1023 before the whole-number division rounds up: 3700 MB gives 4723 / 1024 = 4, and
    // an exact 4096 stays 4.
    return (Host::Current().Device().Facts().MemoryMb + MegabytesPerGigabyte - 1) / MegabytesPerGigabyte;
}

bool DeviceUtils::GetIsNetworkConnected() { return GetNetwork() != Phone::NoNetwork; }

// The network entry says whether there is a connection, not which kind.
EventParams DeviceUtils::GetDeviceData() {
    return {{"deviceType", GetDeviceType()},
            {"deviceManu", GetDeviceManu()},
            {"deviceBoard", GetDeviceBoard()},
            {"deviceBrand", GetDeviceBrand()},
            {"deviceModel", GetDeviceModel()},
            {"height", Screen::Height()},
            {"width", Screen::Width()},
            {"buildVersion", CurrentBundleVersion::Version()},
            {"network", GetIsNetworkConnected()},
            {"mem", GetDeviceMemory()},
            {"country", GetCountry()},
            {"language", GetLanguage()},
            {"provider", GetProvider()}};
}

EventParams DeviceUtils::GetGraphicsData() {
    const GraphicsFacts& graphics = GraphicsFacts::Current();
    // Stands in for empty driver texts; the numbers and the software flag go out as they are.
    const auto orNone = [](const std::string& text) { return text.empty() ? std::string("none") : text; };
    return {{"graphicsDeviceName", orNone(graphics.Renderer)},
            {"graphicsDeviceVendor", orNone(graphics.Vendor)},
            {"graphicsDeviceVersion", orNone(graphics.Version)},
            {"graphicsShaderLevel", orNone(graphics.ShadingLanguage)},
            {"maxTextureSize", graphics.MaxTextureSize},
            {"maxSamples", graphics.MaxSamples},
            {"graphicsSoftware", graphics.IsSoftware}};
}

void DeviceUtils::UploadDeviceInfo(int toggleType, const std::string& emailText, const std::string& dialogText,
                                   NetworkCompleteCallback completeCallback) {
    const std::string projectId = SDKID::Current().ProjectId, deviceNum = GetDeviceId();
    // A toggleType of 3 is sent as the type "1-3".
    const EventParams eventInfo{{"projectChannel", GetProjectChannelSource()},
                                {"projectVersion", CurrentBundleVersion::Version()},
                                {"type", fmt::format("1-{}", toggleType)},
                                {"email", emailText},
                                {"content", dialogText}};
    // The server checks the signature against a body whose members are in alphabetical order.
    const std::string body = fmt::format(R"({{"device":{},"deviceNum":{},"eventInfo":{},"projectId":{}}})", GetDeviceData().ToJson(),
                                         ToJson(deviceNum), eventInfo.ToJson(), ToJson(projectId));
    // Taken once, because the same text goes into the signature, the query and the header; a
    // second reading could differ and break the match.
    const std::string requestTime = TimeUtils::GetUTCTime();
    // The signature covers the body as sent, so body must not be changed or formatted again after
    // this line.
    const std::string apiSign = MD5Utils::GetMD5Hash(fmt::format("{}:{}:{}:{}", projectId, deviceNum, requestTime, body));
    NetworkController::PostRequest(
        NetworkController::ApiUrl(Host::Current().Settings.ReleaseHost, "/api/vyon/event/v1/submit?requestTime=" + requestTime), body,
        {{"apiSign", apiSign}, {"requestTime", requestTime}}, std::move(completeCallback));
}

}  // namespace rt
