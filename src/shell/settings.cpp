/*
 * Settles dependent switches: production clears debug and testing first, so DEVMODE and BETAMODE
 * copy the cleared values.
 */
#include "shell/settings.h"

namespace duskhold {

void Settings::reconcile() {
    if (isProduction) {
        isDebug = false;
        isTesting = false;
    }
    DEVMODE = isDebug;
    BETAMODE = isTesting;
    if (MARKET != vorlane::Market::Apple && MARKET != vorlane::Market::Google)
        useGameCenter = false;
}

} // namespace duskhold
