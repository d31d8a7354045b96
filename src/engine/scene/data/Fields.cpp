/*
 * Does the work of `Fields` that needs no template: it runs describers over JSON or over captured
 * values, and looks inside the JSON for the typed code. Each entry point makes a `Fields` in one
 * mode, gives it an input, an output or clones, and hands it to the describer. The readers check
 * the kind of the data before they assign, so a refused value leaves the target alone. Their
 * complaints gather in the context, which the caller must look at afterwards.
 */
#include "engine/scene/data/Fields.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/text/JsonText.h"

namespace rt {

void Fields::Context::LogProblems() {
    // The list is emptied as it is taken, so a second call does not log the same problems again.
    for (const std::string& problem : std::exchange(Problems, {})) Log::Error("{}: {}", Source, problem);
}

void Fields::ReadObject(const Json& json, Context& context, std::string where, const Describer& describe) {
    Fields fields(Mode::Read);
    fields._context = &context;
    fields._input = &json;
    fields._where = std::move(where);
    // The describer is not run at all here, so every member keeps its value.
    if (!json.is_object()) return fields.Problem("", "it must be an object");
    describe(fields);
    // `_usedKeys` holds no key twice, so equal sizes mean that every key was asked for. With three
    // keys and two used, the loop below finds the third.
    if (context.AllowUnknownKeys || fields._usedKeys.size() == json.size()) return;
    for (const auto& member : json.items()) {
        if (std::ranges::count(fields._usedKeys, member.key()) == 0) fields.Problem(member.key(), "there is no such field");
    }
}

std::string Fields::FromText(std::string_view text, const Describer& describe) {
    Json json;
    try {
        json = ParseJson(text);
    } catch (const std::exception& error) {
        return error.what();
    }
    Context context{.AllowUnknownKeys = true};
    ReadObject(json, context, "", describe);
    // Only the first problem is returned, but reading did not stop there: the members that could
    // be read have been set.
    return context.Problems.empty() ? "" : context.Problems.front();
}

std::string Fields::ToText(const Describer& describe) {
    // Starts as an object, so that a describer that names nothing gives {} and not null.
    Json json = Json::object();
    Fields fields(Mode::Write);
    fields._output = &json;
    describe(fields);
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Fields::Copy(const Describer& from, const Describer& to, const CloneMap& clones) {
    Fields fields(Mode::Capture);
    from(fields);
    // The same object goes on to the second describer, because it carries the captured values. The
    // clones must be set before `to` runs, as restoring a member remaps it at once.
    fields._mode = Mode::Restore;
    fields._clones = &clones;
    to(fields);
}

// Does not mark the key as used. Unless it is also read or fetched with `Raw`, it is still
// reported as unknown.
bool Fields::Has(std::string_view name) const { return _input && _input->contains(name); }

const Json* Fields::Raw(std::string_view name) {
    if (!_input) return nullptr;
    const auto found = _input->find(name);
    if (found == _input->end()) return nullptr;
    // Keeps the view of the key in the JSON, which outlives this object, and not `name`, which may
    // belong to a passing string.
    if (std::ranges::count(_usedKeys, name) == 0) _usedKeys.push_back(found.key());
    return &*found;
}

void Fields::Problem(std::string_view name, std::string_view what) {
    // Without a context, as when writing or copying, the problem is dropped.
    if (_context) _context->Problems.push_back(fmt::format("{}{}: {}", _where, name, what));
}

bool Fields::IsNull(const Json& json) { return json.is_null(); }

const std::string* Fields::AsString(const Json& json) { return json.get_ptr<const std::string*>(); }

bool Fields::ReadPlain(const Json& json, std::string_view name, bool& value) {
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else {
        Problem(name, "it must be true or false");
    }
    return json.is_boolean();
}

bool Fields::ReadPlain(const Json& json, std::string_view name, double& value) {
    if (json.is_number()) {
        value = json.get<double>();
    } else {
        Problem(name, "it must be a number");
    }
    return json.is_number();
}

bool Fields::ReadPlain(const Json& json, std::string_view name, std::string& value) {
    if (json.is_string()) {
        value = json.get<std::string>();
    } else {
        Problem(name, "it must be a text");
    }
    return json.is_string();
}

bool Fields::ReadPlain(const Json& json, std::string_view name, Color& value) {
    const auto color = json.is_string() ? Color::Parse(*AsString(json)) : std::nullopt;
    if (color) {
        value = *color;
    } else {
        Problem(name, "it must be \"#RRGGBB\", \"#RRGGBBAA\" or a name of the palette");
    }
    return color.has_value();
}

bool Fields::ReadPlain(const Json& json, std::string_view name, LayerMask& value) {
    LayerMask mask;
    // Entries apply in order to a mask that starts empty: ["All", "-Water"] is all but Water,
    // while the reverse order ends as all. Iterating a lone text or number visits just that value,
    // so one layer needs no list.
    for (const Json& item : json) {
        const std::string* text = AsString(item);
        // As a number this is 0 or 1, which is how many characters `substr` skips below.
        const bool excludes = text && text->starts_with('-');
        const int layer = text ? Layers::Find(text->substr(excludes)).value_or(-1) : item.is_number_integer() ? item.get<int>() : -1;
        if (item == "All") {
            mask = LayerMask::All;
        } else if (layer >= 0 && layer < Layers::Count) {
            mask = excludes ? mask & ~LayerMask::Of({layer}) : mask | LayerMask::Of({layer});
        } else {
            Problem(name, fmt::format("{} is no layer", item.dump()));
            return false;
        }
    }
    value = mask;
    return true;
}

bool Fields::ReadInteger(const Json& json, std::string_view name, std::int64_t min, std::int64_t max, std::int64_t& value) {
    // Unsigned values are compared apart, because one above the signed range would turn negative
    // if fetched as signed. They are not held against `min`, which is zero or less for the types
    // that `Read` passes. A number such as 2.0 is no integer here and is refused.
    const bool fits = json.is_number_unsigned()
                          ? std::cmp_less_equal(json.get<std::uint64_t>(), max)
                          : json.is_number_integer() && json.get<std::int64_t>() >= min && json.get<std::int64_t>() <= max;
    if (fits) {
        value = json.get<std::int64_t>();
    } else {
        Problem(name, fmt::format("it must be a whole number from {} to {}", min, max));
    }
    return fits;
}

bool Fields::ReadNumbers(const Json& json, std::string_view name, int count, Vec4& value) {
    // One number fills all four components, whatever the count. The count itself may be at most
    // four.
    if (json.is_number()) {
        value = Vec4(json.get<float>());
        return true;
    }
    if (!json.is_array() || std::ssize(json) != count || !std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_number))) {
        Problem(name, fmt::format("it must be {} numbers, or one for all", count));
        return false;
    }
    for (int index = 0; index < count; ++index) value[index] = json[index].get<float>();
    return true;
}

void Fields::ForEach(const Json& json, std::string_view name, bool keyed, const Visitor& visit) {
    if (json.is_null()) return;
    if (keyed ? !json.is_object() : !json.is_array()) return Problem(name, keyed ? "it must be an object" : "it must be a list");
    // The key is asked for only on objects, as the iterator throws for an entry of a list.
    for (auto item = json.begin(); item != json.end(); ++item) visit(keyed ? std::string_view(item.key()) : "", *item);
}

std::optional<int> Fields::ReadKey(std::string_view name, std::string_view key) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // All of the key must be used up: "12" passes, while "12a" and an empty key do not.
    if (error == std::errc() && end == key.data() + key.size()) return number;
    Problem(name, fmt::format("the key \"{}\" must be a whole number", key));
    return std::nullopt;
}

// Null means no reference and is no problem. The search climbs from Origin and ends after Scope,
// so a name that occurs only outside the instance is not found. At each step, what lies below is
// tried before the node itself.
Node* Fields::ReadNode(const Json& json, std::string_view name) {
    std::string path;
    if (json.is_null() || !ReadPlain(json, name, path)) return nullptr;
    // The nearest match wins: below the component's node first, then below each of its ancestors.
    for (Node* from = _context->Origin; from; from = from == _context->Scope ? nullptr : from->Parent()) {
        if (Node* node = from->FindDeep(path)) return node;
        if (from->Name() == path) return from;
    }
    Problem(name, fmt::format("there is no node '{}'", path));
    return nullptr;
}

void Fields::WritePlain(Json& json, bool value) { json = value; }
void Fields::WritePlain(Json& json, std::int64_t value) { json = value; }
void Fields::WritePlain(Json& json, double value) { json = value; }
void Fields::WritePlain(Json& json, const std::string& value) { json = value; }
void Fields::Begin(Json& json, bool keyed) { json = keyed ? Json::object() : Json::array(); }
// The reference holds only until the next append, which may move the entries.
Json& Fields::Append(Json& array) { return array.emplace_back(); }
Json& Fields::Member(Json& object, std::string_view key) { return object[std::string(key)]; }

}  // namespace rt
