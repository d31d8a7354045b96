#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

class Fields;

/// Base of the assets whose class may be chosen by their data: `{"Class": "BlockWheelSo", ...}` makes the registered
/// class of that name. Other assets need no base.
class Asset {
public:
    virtual ~Asset() = default;
    virtual void Describe(Fields& /*fields*/) {}

    /// Where it was loaded from; empty for one written inline.
    std::string AssetPath;
};

/// Thrown by an asset's own loading code; `Assets::Load` logs it and returns null.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view path, std::string_view problem) : runtime_error(std::string(path) + ": " + std::string(problem)) {}
};

}  // namespace rt
