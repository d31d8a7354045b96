/*
 * Chooses at compile time how a value of each type is read, written, captured, restored or
 * remapped. A `Describe` calls the operator once per member, and the mode of the `Fields` decides
 * what that call does, so one list serves every direction. Read, Write and Remap each walk a chain
 * of type tests and call themselves for the contents of containers and described records. The
 * order of the tests matters, because the first that fits wins. While reading, a bad value is
 * noted through `Problem` and reading goes on, so one pass can collect several faults.
 */
#pragma once

// The part of Fields.h that knows each type. Include Fields.h, not this.

#include <limits>

#include "engine/scene/data/Fields.h"

namespace rt {
namespace detail {

template <class T, template <class...> class TTemplate>
constexpr bool Is = false;
template <template <class...> class TTemplate, class... TArgs>
constexpr bool Is<TTemplate<TArgs...>, TTemplate> = true;

// `Is` matches only templates whose arguments are all types. Arrays and vectors also take a
// number, so they need traits of their own.
template <class T>
constexpr bool IsArray = false;
template <class T, std::size_t Size>
constexpr bool IsArray<std::array<T, Size>> = true;

template <class T>
constexpr bool IsVector = false;
template <glm::length_t Length, class T>
constexpr bool IsVector<glm::vec<Length, T>> = true;

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

}  // namespace detail

template <class T>
void Fields::operator()(std::string_view name, T& value) {
    if (_mode == Mode::Read) {
        if (const Json* json = Raw(name)) Read(*json, name, value);
    } else if (_mode == Mode::Write) {
        // Tested before `Member` is called, because `Member` would already create the key with a
        // null in it.
        if constexpr (!detail::Is<T, Handle> && !detail::Is<T, std::shared_ptr>) Write(Member(*_output, name), value);
    } else if (_mode == Mode::Capture) {
        _captured[std::string(name)] = std::make_any<T>(value);
    } else {
        if (const auto found = _captured.find(name); _mode == Mode::Restore && found != _captured.end()) {
            // Asked through a pointer, `any_cast` gives null for another type instead of throwing,
            // so the member then keeps its value.
            if (const T* source = std::any_cast<T>(&found->second)) value = *source;
        }
        // Runs after the restored value is in place, since that value still points at the
        // originals. In Remap mode nothing was captured and this is the only step.
        Remap(value);
    }
}

template <class T>
void Fields::Required(std::string_view name, T& value) {
    (*this)(name, value);
    if (!IsReading()) return;
    bool isSet = Has(name);
    // A handle is judged by its value, not by its key: the key may be there and still name a node
    // that was not found. A list must have at least one entry and no empty one.
    if constexpr (detail::Is<T, Handle>) {
        isSet = static_cast<bool>(value);
    } else if constexpr (detail::Is<T, std::vector>) {
        isSet = !value.empty() && std::ranges::all_of(value, [](const auto& item) { return static_cast<bool>(item); });
    }
    if (isSet) return;
    Problem(name, "it is required");
}

template <class T>
void Fields::Read(const Json& json, std::string_view name, T& value) {
    using namespace detail;
    // A type's own `ReadValue` comes first, so that it can replace any spelling below, even for a
    // type that these branches would take.
    if constexpr (requires { value.ReadValue(json, *this); }) {
        value.ReadValue(json, *this);
    } else if constexpr (requires { ReadPlain(json, name, value); }) {
        ReadPlain(json, name, value);
    } else if constexpr (std::floating_point<T>) {
        if (double number = 0; ReadPlain(json, name, number)) value = static_cast<T>(number);
    } else if constexpr (std::integral<T>) {
        // Both bounds travel as signed 64-bit numbers, so the upper one is capped there. For
        // `std::uint8_t` they are 0 and 255, so 300 is reported and the old value stays.
        constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<std::int64_t>::max());
        if (std::int64_t number = 0; ReadInteger(json, name, std::numeric_limits<T>::min(), max, number)) value = static_cast<T>(number);
    } else if constexpr (std::is_enum_v<T>) {
        const std::string* text = AsString(json);
        if (const auto named = text ? ParseEnum<T>(*text) : std::nullopt) return void(value = *named);
        if (text) return Problem(name, "\"" + *text + "\" is none of its names");
        // Anything but text is read as a number. It starts from the present value, so a failed
        // read puts the same value back.
        auto number = static_cast<std::underlying_type_t<T>>(value);
        Read(json, name, number);
        value = static_cast<T>(number);
    } else if constexpr (IsVector<T>) {
        // A single number fills all four components and the surplus is cut off: 2 gives (2, 2) for
        // a vector of two.
        if (Vec4 numbers(0); ReadNumbers(json, name, T::length(), numbers)) value = T(numbers);
    } else if constexpr (std::same_as<T, Quat>) {
        if (Vec4 degrees(0); ReadNumbers(json, name, Vec3::length(), degrees)) value = FromEuler(degrees);
    } else if constexpr (std::same_as<T, Rect>) {
        if (Vec4 edges(0); ReadNumbers(json, name, Vec4::length(), edges)) value = {{edges.x, edges.y}, {edges.z, edges.w}};
    } else if constexpr (Is<T, std::optional>) {
        // A present value is read in place, so a record inside keeps the members that the data
        // leaves out. An empty one first gets a default to read into.
        IsNull(json) ? value.reset() : Read(json, name, value ? *value : value.emplace(typename T::value_type{}));
    } else if constexpr (Is<T, std::vector>) {
        // Data replaces the whole list and is not added to it. Null leaves it empty without a
        // problem.
        value.clear();
        ForEach(json, name, false, [&](std::string_view, const Json& item) { Read(item, name, value.emplace_back()); });
    } else if constexpr (IsArray<T>) {
        // Read into a list first, so that a wrong length leaves the array as it was: two entries
        // for an array of three change nothing.
        std::vector<typename T::value_type> items;
        Read(json, name, items);
        if (items.size() != value.size()) return Problem(name, "it must have " + std::to_string(value.size()) + " entries");
        std::ranges::move(items, value.begin());
    } else if constexpr (Is<T, std::map>) {
        value.clear();
        ForEach(json, name, true, [&](std::string_view key, const Json& item) {
            if constexpr (std::same_as<typename T::key_type, std::string>) {
                Read(item, name, value[std::string(key)]);
            } else if (const auto number = ReadKey(name, key)) {
                Read(item, name, value[static_cast<typename T::key_type>(*number)]);
            }
        });
    } else if constexpr (Is<T, Handle>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        Node* node = ReadNode(json, name);
        if constexpr (std::same_as<Target, Node>) {
            value = node;
        } else {
            // When `node` is null, either the data was null or `ReadNode` has reported it, so only
            // a missing component is reported here.
            value = node ? node->Get<Target>() : nullptr;
            if (node && !value) Problem(name, "the node '" + node->Name() + "' has no such component");
        }
    } else if constexpr (Is<T, std::shared_ptr>) {
        ReadAsset(json, name, value);
    } else {
        static_assert(Described<T>, "Fields cannot read this type: give it Describe(Fields&) or ReadValue(const Json&, Fields&)");
        // The prefix grows with each level: within "Light.", a member "Fade" passes on
        // "Light.Fade.". The context is shared, so problems from every depth end up in one list.
        ReadObject(json, *_context, _where + std::string(name) + '.', [&](Fields& fields) { value.Describe(fields); });
    }
}

template <class T>
void Fields::ReadAsset(const Json& json, std::string_view name, std::shared_ptr<T>& asset) {
    using Plain = std::remove_const_t<T>;
    asset = nullptr;
    if (IsNull(json)) return;
    if (const std::string* path = AsString(json)) {
        asset = Assets::Load<Plain>(*path);
        if (!asset) Problem(name, "its asset could not be loaded");
    } else if constexpr (Assets::CanBeInline<Plain>) {
        std::shared_ptr<void> unshared;
        // The key is the address of the JSON value, so the data must stay alive and in place as
        // long as the map is used. The asset is held as `void`, so the same JSON value must be
        // read as the same class each time. Without a map, each read makes its own asset.
        std::shared_ptr<void>& made = _context->Inlined ? (*_context->Inlined)[&json] : unshared;
        try {
            if (!made) made = Assets::FromJson<Plain>(json, _context->Source);
        } catch (const std::exception& error) {
            Problem(name, error.what());
        }
        asset = std::static_pointer_cast<T>(made);
    } else {
        Problem(name, "it must be an asset's path");
    }
}

template <class T>
void Fields::Write(Json& json, T& value) {
    using namespace detail;
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, double>) {
        WritePlain(json, value);
    } else if constexpr (std::same_as<T, float>) {
        // Widened as it is, 0.1f would print as 0.10000000149011612.
        WritePlain(json, Shortest(value));
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        WritePlain(json, static_cast<std::int64_t>(value));
    } else if constexpr (IsVector<T>) {
        // Appending turns the null that `json` starts as into an array.
        for (int axis = 0; axis < T::length(); ++axis) Write(Append(json), value[axis]);
    } else if constexpr (Is<T, std::optional>) {
        // An empty optional stays the null that `Member` or `Append` made, which `Read` turns back
        // into an empty one.
        if (value) Write(json, *value);
    } else if constexpr (Is<T, std::vector> || IsArray<T>) {
        // Needed for an empty list, which would otherwise be written as null.
        Begin(json, false);
        for (auto& item : value) Write(Append(json), item);
    } else if constexpr (Is<T, std::map>) {
        Begin(json, true);
        for (auto& [key, item] : value) {
            if constexpr (std::same_as<typename T::key_type, std::string>) {
                Write(Member(json, key), item);
            } else {
                Write(Member(json, std::to_string(static_cast<int>(key))), item);
            }
        }
    } else if constexpr (Described<T>) {
        Fields members(Mode::Write);
        members._output = &json;
        Begin(json, true);
        value.Describe(members);
    }
}

template <class T>
void Fields::Remap(T& value) {
    using namespace detail;
    if constexpr (Is<T, Handle>) {
        // A reference to something that was not cloned is not in the map and stays as it is. The
        // cast relies on a clone having the class of its original.
        if (const auto clone = _clones->find(value.Get()); clone != _clones->end())
            value = static_cast<decltype(value.Get())>(clone->second);
    } else if constexpr (Is<T, std::optional>) {
        if (value) Remap(*value);
    } else if constexpr (Is<T, std::vector> || IsArray<T>) {
        for (auto& item : value) Remap(item);
    } else if constexpr (Is<T, std::map>) {
        for (auto& [key, item] : value) Remap(item);
    } else if constexpr (Described<T>) {
        // Remap and not Restore: the record was already copied whole, and only the references
        // inside it are left to change.
        Fields members(Mode::Remap);
        members._clones = _clones;
        value.Describe(members);
    }
}

}  // namespace rt
