#pragma once
// Why a load or a show failed. The game only prints the name (ErrorCodeName) in its logs.
namespace forecourt {

enum class AdErrorCode {
    NoFill,             // no network had an ad for the placement this time
    InvalidAdUnitId,    // the placement identifier is empty or of another format
    NotInitialised,     // the SDK was asked before it reported initialisation
    AdNotReady,         // show without a loaded ad
    FullscreenAdAlreadyShowing,
};

const char* ErrorCodeName(AdErrorCode code);

}  // namespace forecourt
