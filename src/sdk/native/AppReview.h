#pragma once

namespace rt {

/// The store's rating dialog.
struct AppReview {
    static void OpenReview();
    /// Runs the store's review flow over the next frames.
    static void OpenAndroidReview();
};

}  // namespace rt
