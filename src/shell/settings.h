#pragma once

#include "vorlane/backend/backend_settings.h"
#include "vorlane/market.h"

#include <string>
#include <string_view>
#include <vector>

namespace duskhold {

inline constexpr int GAMEVERSION = 70;
inline constexpr std::string_view version = "v70";

/// What a store needs to find the game's page.
struct AppTrackingInfo {
    std::string iOSAppId = "1000000070";
    std::string androidAppPackageName = "example.quillspark.duskhold";
    std::vector<std::string> supportedAndroidStores{"google", "samsung", "amazon"};
};

/// The switches and addresses of a build. A settings file may override them at launch; after that only the developer
/// console, the title's debug button and the publisher services change any.
struct Settings {
    bool isProduction = true;
    bool isDebug = false;
    bool isTesting = false;

    /// The two modes as they were at launch, which the console's switching does not reach.
    bool DEVMODE = false;
    bool BETAMODE = false;

    /// The store that the build targets.
    vorlane::Market MARKET = vorlane::Market::Google;

    bool useZidudare = true;
    bool useFirebaseAnalytics = false;
    bool useAds = false;
    bool useAdMediation = true;
    bool useGameCenter = true;

    std::string supportMailAddress = "support@quillspark.example";
    std::string socialProfileAddress = "https://social.example/quillspark";
    std::string landingPageAddress = "https://duskhold.quillspark.example";
    std::string webShareAddress = "https://social.example/sharer.php";
    std::string storePageAddress = "https://store.example/rate";
    AppTrackingInfo appTrackingInfo;

    vorlane::BackendSettings backend;

    /// The game's identifier on the backend.
    std::string CALL_HOME_TOKEN = "duskhold";

    /// The ad-mediation service's keys for the two stores that have one. The house ads accept any.
    std::string googleAppKey = "6f1d0b7c42e9a85310cd74be29f60a8d5b37e1c490a2f6d8";
    std::string appleAppKey = "c38a5e2f907b41d6ae0c1f84723d9b65e0f7a21c8d4b3960";

    /// Applies what the switches imply for each other: a production build starts in neither mode, and only two stores
    /// have game services.
    void reconcile();
};

} // namespace duskhold
