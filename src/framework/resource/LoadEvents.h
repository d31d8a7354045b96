#pragma once

#include <string>

namespace rt {

/// Who asked for a load, usually `this`. Only ever compared, so that a handler can tell its own loads from others'.
using Requester = const void*;

/// What every "loaded" event says.
struct LoadSuccess {
    std::string AssetName;  ///< the path that was asked for
    Requester UserData = nullptr;
};

/// What every "could not load" event says.
struct LoadFailure {
    std::string AssetName;  ///< the path that was asked for
    std::string ErrorMessage;
    Requester UserData = nullptr;
};

struct LoadConfigSuccessEventArgs : LoadSuccess {};
struct LoadConfigFailureEventArgs : LoadFailure {};
struct LoadDataTableSuccessEventArgs : LoadSuccess {};
struct LoadDataTableFailureEventArgs : LoadFailure {};
struct LoadDictionarySuccessEventArgs : LoadSuccess {};
struct LoadDictionaryFailureEventArgs : LoadFailure {};
struct LoadSceneSuccessEventArgs : LoadSuccess {};
struct LoadSceneFailureEventArgs : LoadFailure {};
struct UnloadSceneSuccessEventArgs : LoadSuccess {};
struct UnloadSceneFailureEventArgs : LoadFailure {};

struct LoadSceneUpdateEventArgs {
    std::string AssetName;
    float Progress = 0;  ///< 0 to 1
    Requester UserData = nullptr;
};

}  // namespace rt
