/*
 * Builds the config URL when the component is created, requests it on start and parses the reply
 * into commonConfigDatas. InitUrl must run before a request, which uses the stored url. The
 * outcome of AnalysisCommonConfig picks the server or the local hook, and then onDone is told.
 */
#include "sdk/online/OnLineConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "host/Host.h"
#include "sdk/CurrentBundleVersion.h"
#include "sdk/GameConfig.h"
#include "sdk/SDKID.h"
#include "sdk/online/NetworkController.h"

namespace rt {

// An entry that lacks a member gets an empty string for it and does not fail the whole list.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CommonConfigData, configKey, configValue)

namespace {

bool IsRelease() { return GameConfig::CurrentRunMode() == RunMode::Release; }

}  // namespace

void OnLineConfig::InitUrl() {
    const HostSettings& settings = Host::Current().Settings;
    url = NetworkController::ApiUrl(IsRelease() ? settings.ReleaseHost : settings.TestHost,
                                    fmt::format("/api/vyon/game/config/v1/{}/{}/prefix", Http::Escape(SDKID::Current().ProjectId),
                                                CurrentBundleVersion::GetBundleVersionCode()));
}

void OnLineConfig::InitCommonConfig(std::function<void(bool)> onDone) {
    Log::Info("获取在线配置（{}）", IsRelease() ? "正式服" : "测试服");
    // The reply can come after the component has gone, so a handle is captured and tested before
    // use.
    GetCommonConfig([self = Handle<OnLineConfig>(this), onDone](const std::string& text) {
        if (!self) return;
        const bool ok = self->AnalysisCommonConfig(text);
        if (ok) {
            Log::Info("获取在线配置成功！");
            self->LoadServerConfig();
        } else {
            Log::Error("获取在线配置失败，使用本地配置！");
            self->LoadLocalConfig();
        }
        if (onDone) onDone(ok);
    });
}

void OnLineConfig::GetCommonConfig(std::function<void(const std::string&)> onText) { NetworkController::Get(url, std::move(onText)); }

bool OnLineConfig::AnalysisCommonConfig(const std::string& text) {
    if (text.empty()) return false;
    try {
        const auto reply = nlohmann::json::parse(text);
        const auto& code = reply.at("code");
        // The code may come as a number or a string; both are compared as text.
        if (const std::string codeText = code.is_string() ? code.get<std::string>() : code.dump(); codeText != "200") {
            Log::Error("配置获取失败，错误码：{}", codeText);
            return false;
        }
        // The new list is complete before it is assigned, so an entry of the wrong type throws
        // while the old list is still whole.
        commonConfigDatas = reply.at("data").get<std::vector<CommonConfigData>>();
        return true;
    } catch (const nlohmann::json::exception&) {
        Log::Error("配置解析失败，请检查配置格式");
        return false;
    }
}

}  // namespace rt
