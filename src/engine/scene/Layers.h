#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace rt {

/// A node is on one of 32 layers. Their names are in "Assets/Resources/Layers.asset".
struct Layers {
    static constexpr int Count = 32;

    /// None for an unknown name.
    static std::optional<int> Find(std::string_view name);
};

struct LayerMask {
    std::uint32_t Bits = 0;

    static const LayerMask All;

    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.Bits |= 1u << layer;
        return mask;
    }

    constexpr bool Contains(int layer) const { return Bits >> layer & 1; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::All{~0u};

}  // namespace rt
