#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text/EnumName.h"
#include "engine/core/text/Json.h"
#include "engine/core/values/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Assets.h"

namespace rt {

/// What a `Describe(Fields&)` names its data members to. That one list serves reading, writing and cloning;
/// docs/engine.md says how each type is spelt. A member that the data leaves out keeps its value.
class Fields {
public:
    /// What is shared by all the objects read from one piece of data.
    struct Context {
        std::string Source;                                               ///< for messages: the file, and the node in it
        Node* Origin = nullptr;                                           ///< where references to nodes start from
        Node* Scope = nullptr;                                            ///< the root of the instance, which they do not leave
        std::map<const Json*, std::shared_ptr<void>>* Inlined = nullptr;  ///< inline assets, shared between instances
        bool AllowUnknownKeys = false;
        std::vector<std::string> Problems;

        void LogProblems();
    };
    using Describer = std::function<void(Fields&)>;
    using CloneMap = std::map<const Object*, Object*>;

    template <class T>
    void operator()(std::string_view name, T& value);
    /// For a reference, or a list of them, that the owner uses without checking. When one is missing the template
    /// fails its load, so that no component ever runs with a hole in it.
    template <class T>
    void Required(std::string_view name, T& value);

    bool IsReading() const { return _mode == Mode::Read; }
    /// Whether the data being read has the key; for shorthands.
    bool Has(std::string_view name) const;
    /// The key's data as it stands; null when it is absent or nothing is being read.
    const Json* Raw(std::string_view name);
    /// Reports something wrong with the data being read.
    void Problem(std::string_view name, std::string_view what);

    /// Reads JSON text into a record, ignoring keys that it does not know. Returns the first problem, or nothing.
    static std::string FromText(std::string_view text, const Describer& describe);
    /// One line of JSON, in the order described. References to nodes and assets are left out.
    static std::string ToText(const Describer& describe);
    template <class T>
    static std::string FromText(std::string_view text, T& record) requires requires(Fields& fields) {
        record.Describe(fields);
    }
    {
        return FromText(text, Describer([&](Fields& fields) { record.Describe(fields); }));
    }
    template <class T>
    static std::string ToText(T& record) requires requires(Fields& fields) {
        record.Describe(fields);
    }
    {
        return ToText(Describer([&](Fields& fields) { record.Describe(fields); }));
    }

    static void ReadObject(const Json& json, Context& context, std::string where, const Describer& describe);
    /// Copies the described members, and points references to anything in `clones` at its clone.
    static void Copy(const Describer& from, const Describer& to, const CloneMap& clones);

    /// Reads one value of any supported type; for a `void ReadValue(const Json&, Fields&)`, by which a type takes over its own spelling.
    template <class T>
    void Read(const Json& json, std::string_view name, T& value);

private:
    enum class Mode { Read, Write, Capture, Restore, Remap };
    using Visitor = std::function<void(std::string_view key, const Json&)>;

    explicit Fields(Mode mode) : _mode(mode) {}

    template <class T>
    void Write(Json& json, T& value);
    template <class T>
    void Remap(T& value);
    template <class T>
    void ReadAsset(const Json& json, std::string_view name, std::shared_ptr<T>& asset);

    // All that looks inside JSON is out of line, so that this header stays light.
    static bool IsNull(const Json& json);
    static const std::string* AsString(const Json& json);
    bool ReadPlain(const Json& json, std::string_view name, bool& value);
    bool ReadPlain(const Json& json, std::string_view name, double& value);
    bool ReadPlain(const Json& json, std::string_view name, std::string& value);
    bool ReadPlain(const Json& json, std::string_view name, Color& value);
    bool ReadPlain(const Json& json, std::string_view name, LayerMask& value);
    bool ReadInteger(const Json& json, std::string_view name, std::int64_t min, std::int64_t max, std::int64_t& value);
    bool ReadNumbers(const Json& json, std::string_view name, int count, Vec4& value);
    void ForEach(const Json& json, std::string_view name, bool keyed, const Visitor& visit);
    Node* ReadNode(const Json& json, std::string_view name);
    std::optional<int> ReadKey(std::string_view name, std::string_view key);

    static void WritePlain(Json& json, bool value);
    static void WritePlain(Json& json, std::int64_t value);
    static void WritePlain(Json& json, double value);
    static void WritePlain(Json& json, const std::string& value);
    static void Begin(Json& json, bool keyed);
    static Json& Append(Json& array);
    static Json& Member(Json& object, std::string_view key);

    Mode _mode;
    Context* _context = nullptr;
    const Json* _input = nullptr;
    std::string _where;
    std::vector<std::string_view> _usedKeys;
    Json* _output = nullptr;
    std::map<std::string, std::any, std::less<>> _captured;
    const CloneMap* _clones = nullptr;
};

}  // namespace rt

#include "engine/scene/data/FieldTypes.h"
