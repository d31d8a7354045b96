#include "content/KeysInCode.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace rt {
namespace {

/// Reads every source file once, and follows the keys through them.
class Scan {
public:
    explicit Scan(const std::filesystem::path& sources) {
        const std::filesystem::path root = sources.parent_path();
        for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
            if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
            std::ostringstream text;
            text << std::ifstream(file.path()).rdbuf();
            _sources.emplace(file.path().lexically_relative(root), text.str());
        }
        for (const auto& [path, code] : _sources) Collect(path, code);
    }

    /// Each key with the file that names it first.
    const std::map<std::string, std::string>& Keys() const { return _keys; }

private:
    /// What takes a key: the name of the call, and which of its arguments is the key.
    using Sinks = std::map<std::string, std::size_t>;

    /// The arguments of the call whose parenthesis opens at `at`, split at its own commas.
    static std::vector<std::string_view> Arguments(std::string_view code, std::size_t at) {
        std::vector<std::string_view> arguments;
        int depth = 0;
        std::size_t start = at + 1;
        for (std::size_t i = at; i < code.size(); ++i) {
            const char c = code[i];
            if (c == '"' || c == '\'') {
                for (++i; i < code.size() && code[i] != c; ++i) i += code[i] == '\\';
            } else if (c == '(' || c == '{' || c == '[') {
                ++depth;
            } else if (c == ')' || c == '}' || c == ']') {
                if (--depth == 0) {
                    arguments.push_back(code.substr(start, i - start));
                    break;
                }
            } else if (c == ',' && depth == 1) {
                arguments.push_back(code.substr(start, i - start));
                start = i + 1;
            }
        }
        return arguments;
    }

    static std::vector<std::string> Literals(std::string_view expression) {
        std::vector<std::string> literals;
        for (std::size_t at = expression.find('"'); at != expression.npos; at = expression.find('"', at + 1)) {
            const std::size_t end = expression.find('"', at + 1);
            if (end == expression.npos) break;
            literals.emplace_back(expression.substr(at + 1, end - at - 1));
            at = end;
        }
        return literals;
    }

    static bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
        return text;
    }

    /// The last name of "a.b->Key" or "Key"; empty for anything else.
    static std::string_view TrailingName(std::string_view expression) {
        expression = Trim(expression);
        if (expression.empty() ||
            !std::ranges::all_of(expression, [](char c) { return IsWordCharacter(c) || c == '.' || c == '>' || c == '-' || c == ':'; }))
            return {};
        std::size_t start = expression.size();
        while (start > 0 && IsWordCharacter(expression[start - 1])) --start;
        return expression.substr(start);
    }

    /// The literals given to a constant or a member of that name anywhere in the code: `Name = "..."` after a `constexpr`
    /// on its line, or `.Name = "..."`.
    std::vector<std::string> ValuesOf(std::string_view name) const {
        std::vector<std::string> values;
        for (const auto& [path, code] : _sources) {
            for (std::size_t at = code.find(name); at != code.npos; at = code.find(name, at + 1)) {
                if (at > 0 && IsWordCharacter(code[at - 1])) continue;
                std::string_view rest = std::string_view(code).substr(at + name.size());
                rest = rest.substr(0, rest.find('\n'));
                if (!Trim(rest).starts_with("=") || !Trim(Trim(rest).substr(1)).starts_with("\"")) continue;
                const std::size_t lineStart = code.rfind('\n', at) + 1;
                const std::string_view before = std::string_view(code).substr(lineStart, at - lineStart);
                if (before.find("constexpr") == before.npos && !(at > 0 && code[at - 1] == '.')) continue;
                if (const auto literals = Literals(Trim(rest).substr(1)); !literals.empty()) values.push_back(literals.front());
            }
        }
        return values;
    }

    /// The literals given to a text member of a structure of this file in lists of its values without member names:
    /// `Part{Kind, "Key"}`, and a bare `{"Key", ...}` when the member comes first.
    static std::vector<std::string> ListedValuesOf(std::string_view code, std::string_view member) {
        std::vector<std::string> values;
        std::size_t declared = code.npos;
        for (const std::string_view type : {"const char* ", "std::string_view ", "std::string "}) {
            declared = std::min(declared, code.find(fmt::format("{}{};", type, member)));
        }
        const std::size_t structure = declared == code.npos ? code.npos : code.rfind("struct ", declared);
        if (structure == code.npos) return values;
        const std::size_t body = code.find('{', structure);
        if (body == code.npos || body > declared) return values;
        const std::string name(Trim(code.substr(structure + 7, body - structure - 7)));
        const auto index = static_cast<std::size_t>(
            std::count(code.begin() + static_cast<std::ptrdiff_t>(body), code.begin() + static_cast<std::ptrdiff_t>(declared), ';'));
        for (std::size_t at = code.find('{'); at != code.npos; at = code.find('{', at + 1)) {
            const bool named = at >= name.size() && code.substr(at - name.size(), name.size()) == name;
            if (!named && (index != 0 || !Trim(code.substr(at + 1)).starts_with('"'))) continue;
            const auto arguments = Arguments(code, at);
            if (index >= arguments.size()) continue;
            const auto literals = Literals(arguments[index]);
            if (Trim(arguments[index]).starts_with('"') && !literals.empty()) values.push_back(literals.front());
        }
        return values;
    }

    /// The name of the function whose parameter list, before `at`, declares the `std::string_view` parameter, and its place.
    static std::optional<std::pair<std::string, std::size_t>> ParameterOf(std::string_view code, std::size_t at,
                                                                          std::string_view parameter) {
        const std::size_t declared = code.rfind(fmt::format("std::string_view {}", parameter), at);
        if (declared == code.npos) return std::nullopt;
        int depth = 0;
        std::size_t open = declared;
        while (open > 0 && (code[open] != '(' || depth > 0)) {
            depth += code[open] == ')';
            depth -= code[open] == '(' && depth > 0;
            --open;
        }
        std::size_t nameStart = open;
        while (nameStart > 0 && IsWordCharacter(code[nameStart - 1])) --nameStart;
        const auto arguments = Arguments(code, open);
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            if (TrailingName(arguments[index].substr(arguments[index].rfind(' ') + 1)) == parameter)
                return std::pair(std::string(code.substr(nameStart, open - nameStart)), index);
        }
        return std::nullopt;
    }

    void Collect(const std::filesystem::path& path, const std::string& code) {
        Sinks sinks{{"SetLocalText", 1}};
        std::set<std::string> receivers{"Localization"};
        // Whatever holds the dictionary under another name.
        for (std::size_t at = code.find("LocalizationComponent&"); at != code.npos; at = code.find("LocalizationComponent&", at + 1)) {
            std::string_view name = Trim(std::string_view(code).substr(at + std::string_view("LocalizationComponent&").size()));
            name = name.substr(0, std::ranges::find_if_not(name, IsWordCharacter) - name.begin());
            if (!name.empty()) receivers.emplace(name);
        }
        for (const std::string& receiver : receivers) {
            sinks.emplace(receiver + "->GetString", 0);
            sinks.emplace(receiver + ".GetString", 0);
        }
        // A function that hands its argument on as a key is a sink too; finding one may reveal another.
        for (std::size_t found = 1; found > 0;) {
            found = 0;
            for (const auto& [sink, index] : Sinks(sinks)) {
                for (const auto& [at, argument] : Calls(code, sink, index)) {
                    const std::string_view name = TrailingName(argument);
                    if (name.empty() || !Literals(argument).empty()) continue;
                    if (const auto wrapper = ParameterOf(code, at, name)) found += sinks.insert(*wrapper).second;
                }
            }
        }
        for (const auto& [sink, index] : sinks) {
            for (const auto& [at, argument] : Calls(code, sink, index)) {
                std::vector<std::string> keys = Literals(argument);
                const std::string_view name = TrailingName(argument);
                if (keys.empty() && !name.empty() && !ParameterOf(code, at, name)) keys = ValuesOf(name);
                if (keys.empty() && !name.empty()) keys = ListedValuesOf(code, name);
                for (const std::string& key : keys) _keys.emplace(key, path.string());
            }
        }
    }

    /// Where each call of `sink` starts, with its argument at that index. A name with no dots or arrows must stand
    /// alone, also after `::`.
    static std::vector<std::pair<std::size_t, std::string_view>> Calls(std::string_view code, const std::string& sink, std::size_t index) {
        std::vector<std::pair<std::size_t, std::string_view>> calls;
        for (std::size_t at = code.find(sink + "("); at != code.npos; at = code.find(sink + "(", at + 1)) {
            if (at > 0 && IsWordCharacter(code[at - 1])) continue;
            const auto arguments = Arguments(code, at + sink.size());
            if (index >= arguments.size()) continue;
            // A definition or a declaration names a type before its parameter.
            if (Trim(arguments[index]).starts_with("std::string_view")) continue;
            calls.emplace_back(at, arguments[index]);
        }
        return calls;
    }

    std::map<std::filesystem::path, std::string> _sources;
    std::map<std::string, std::string> _keys;
};

}  // namespace

std::map<std::string, std::string> KeysInCode(const std::filesystem::path& sources) { return Scan(sources).Keys(); }

}  // namespace rt
