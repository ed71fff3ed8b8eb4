/*
 * Turns an ad error code into its name for the logs; a value outside the listed codes gives
 * "Unknown" rather than a null pointer.
 */
#include "platform/ads/AdErrorCode.h"

namespace forecourt {

const char* ErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::InvalidAdUnitId: return "InvalidAdUnitId";
        case AdErrorCode::NotInitialised: return "NotInitialised";
        case AdErrorCode::AdNotReady: return "AdNotReady";
        case AdErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    }
    return "Unknown";
}

}  // namespace forecourt
