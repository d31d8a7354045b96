#pragma once

#include <string>

namespace rt {

/// The user data of `UIFormId::DialogForm`. Both texts are shown as they are.
struct ToastDialogData {
    std::string Title;
    std::string Content;
    bool AutoDismiss = false;  ///< not heeded: every dialog waits for its button
};

}  // namespace rt
