#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rt {
namespace detail {

/// Enumerators from 0 up to this are known by name; all others by number only.
constexpr std::size_t NamedEnumerators = 64;

/// The compiler spells the value out in the function's signature, as a cast when it has no name.
template <auto Value>
constexpr auto SpellEnumerator() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class TEnum>
inline constexpr auto EnumeratorNames = []<std::size_t... Values>(std::index_sequence<Values...>) {
    return std::array{SpellEnumerator<static_cast<TEnum>(Values)>()...};
}
(std::make_index_sequence<NamedEnumerators>());

}  // namespace detail

/// The enumerator's name, or else its number.
template <class TEnum>
std::string EnumName(TEnum value) {
    const auto index = static_cast<std::size_t>(value);
    const std::string_view name = index < detail::NamedEnumerators ? detail::EnumeratorNames<TEnum>[index] : "";
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

template <class TEnum>
std::optional<TEnum> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; index < detail::NamedEnumerators && !name.empty(); ++index) {
        if (detail::EnumeratorNames<TEnum>[index] == name) return static_cast<TEnum>(index);
    }
    return std::nullopt;
}

}  // namespace rt
