#pragma once

#include <string>

namespace rt {

/// What the outside services know this game by, on one platform.
struct ServiceIds {
    std::string ProjectId;
    std::string CrashReporterId;
    std::string AttributionDevKey;
    std::string AttributionAppId;
    std::string QrtId;
    std::string MediationAppId;
    std::string MediationRewardVideoId;
    std::string MediationInsertId;
    std::string MediationBannerId;
    std::string MediationSplashId;
    std::string MobileAdsAppId;
};

}  // namespace rt
