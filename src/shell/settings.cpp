#include "shell/settings.h"

namespace duskhold {

void Settings::reconcile() {
    if (isProduction) {
        isDebug = false;
        isTesting = false;
    }
    DEVMODE = isDebug;
    BETAMODE = isTesting;
    if (MARKET != "apple" && MARKET != "google")
        useGameCenter = false;
}

} // namespace duskhold
