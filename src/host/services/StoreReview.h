#pragma once

#include <memory>
#include <string>

namespace rt {

/// A step of the review flow, which finishes on a later frame.
struct ReviewOperation {
    bool IsDone = false;
    std::string Error;  ///< empty when all went well
};

/// The store's dialog that asks for a rating.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchFlow() = 0;
};

}  // namespace rt
