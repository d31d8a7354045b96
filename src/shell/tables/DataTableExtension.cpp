/*
 * Joins a table's owner and name into a row class name and finds the factory registered under it,
 * which makes an empty table of that row type. Loading and unloading both use this lookup, so rows
 * must be registered before either. The parsing functions turn the text of one cell into a value.
 * Those for numbers share one list parser, which throws on a bad piece or on too few numbers, so
 * the callers can index the result without checks.
 */
#include "shell/tables/DataTableExtension.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/base/TextUtility.h"

namespace rt {
namespace {

constexpr int LoadPriority = 100;
constexpr int ByteMax = 255;

// The map is built on first use, so registration can come at any point of the start-up.
auto& TableFactories() {
    static std::map<std::string, std::shared_ptr<DataTableBase> (*)()> byRowClassName;
    return byRowClassName;
}

// Registration and lookup both build their key here, which keeps the two in step. Universal with
// "Sound" gives "GameScript.Universal.DRSound".
std::string RowClassName(GameAssemblyTypeEnum owner, std::string_view tableName) {
    switch (owner) {
        case GameAssemblyTypeEnum::Universal: return fmt::format("GameScript.Universal.DR{}", tableName);
        case GameAssemblyTypeEnum::Race: return fmt::format("VyRace.DR{}", tableName);
        case GameAssemblyTypeEnum::Combat: return fmt::format("DiraziVuvuzuv.DR{}", tableName);
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    throw std::invalid_argument("配置表没有合适的前缀");
}

struct NamedTable {
    std::shared_ptr<DataTableBase> Table;
    std::string Name;
};

// Makes a new, empty table and the name to file it under. "Sound" has one piece and gets an empty
// name; "A_B_C" has three and is refused.
std::optional<NamedTable> MakeTable(GameAssemblyTypeEnum owner, std::string_view dataTableName) {
    const auto pieces = TextUtility::Split(dataTableName, '_');
    if (dataTableName.empty() || pieces.size() > 2) {
        Log::Warning("mData table name is invalid.");
        return std::nullopt;
    }
    const std::string className = RowClassName(owner, pieces[0]);
    const auto factory = TableFactories().find(className);
    if (factory == TableFactories().end()) {
        Log::Warning("Can not get data row type with class name '{0}'.", className);
        return std::nullopt;
    }
    return NamedTable{factory->second(), std::string(pieces.size() > 1 ? pieces[1] : "")};
}

// `atLeast` is a minimum, not an exact count: "1,2,3" read as a Vec2 gives 1 and 2, and the third
// number is parsed but not used. A bad piece throws wherever it stands, even beyond the minimum.
template <class T>
std::vector<T> ParseList(std::string_view text, std::optional<T> (*parse)(std::string_view), std::size_t atLeast) {
    std::vector<T> values;
    for (const std::string_view piece : TextUtility::Split(text, ',')) {
        const std::optional<T> value = parse(piece);
        if (!value) throw DataTableError(fmt::format("\"{}\" is not a list of numbers", text));
        values.push_back(*value);
    }
    if (values.size() < atLeast) throw DataTableError(fmt::format("\"{}\" has fewer than {} numbers", text, atLeast));
    return values;
}

std::vector<float> ParseFloats(std::string_view text, std::size_t count) { return ParseList(text, TextUtility::ParseFloat, count); }

}  // namespace

void DataTableExtension::RegisterTable(GameAssemblyTypeEnum owner, std::string_view tableName, TableFactory create) {
    // Registering the same owner and name again replaces the earlier factory.
    TableFactories()[RowClassName(owner, tableName)] = create;
}

void DataTableExtension::LoadDataTable(DataTableComponent& component, GameAssemblyTypeEnum owner, std::string_view dataTableName,
                                       const std::string& dataTableAssetName, Requester userData) {
    if (const auto made = MakeTable(owner, dataTableName))
        component.LoadDataTable(made->Table, made->Name, dataTableAssetName, LoadPriority, userData);
}

void DataTableExtension::UnloadDataTable(DataTableComponent& component, GameAssemblyTypeEnum owner, std::string_view dataTableName) {
    // The table made here is not the loaded one. It only supplies the row type, which together
    // with the name tells the component which table to destroy.
    if (const auto made = MakeTable(owner, dataTableName)) component.DestroyDataTable(made->Table->RowType(), made->Name);
}

std::vector<int> DataTableExtension::ParseInt32Array(std::string_view text) { return ParseList(text, TextUtility::ParseInt, 1); }

std::vector<std::string> DataTableExtension::ParseStringArray(std::string_view text) {
    const auto pieces = TextUtility::Split(text, ';');
    return {pieces.begin(), pieces.end()};
}

Vec2 DataTableExtension::ParseVector2(std::string_view text) {
    const auto values = ParseFloats(text, 2);
    return {values[0], values[1]};
}

Vec3 DataTableExtension::ParseVector3(std::string_view text) {
    const auto values = ParseFloats(text, 3);
    return {values[0], values[1], values[2]};
}

Vec4 DataTableExtension::ParseVector4(std::string_view text) {
    const auto values = ParseFloats(text, 4);
    return {values[0], values[1], values[2], values[3]};
}

Quat DataTableExtension::ParseQuaternion(std::string_view text) {
    const Vec4 values = ParseVector4(text);
    // The cell holds w last, but the constructor takes it first.
    return {values.w, values.x, values.y, values.z};
}

Rect DataTableExtension::ParseRect(std::string_view text) {
    const Vec4 values = ParseVector4(text);
    // The cell holds a size, but the rectangle takes two corners: "1,2,3,4" becomes (1, 2) and (4,
    // 6).
    return {{values.x, values.y}, {values.x + values.z, values.y + values.w}};
}

Color DataTableExtension::ParseColor(std::string_view text) {
    const Vec4 values = ParseVector4(text);
    return {values.x, values.y, values.z, values.w};
}

Color DataTableExtension::ParseColor32(std::string_view text) {
    const auto bytes = ParseList(text, TextUtility::ParseInt, 4);
    // Checks the range before scaling to 0 to 1: 255 gives 1 and 51 gives 0.2, while -1 or 256
    // throws and so fails the cell.
    const auto channel = [&](std::size_t index) {
        if (bytes[index] < 0 || bytes[index] > ByteMax) throw DataTableError(fmt::format("\"{}\" is not a list of bytes", text));
        return static_cast<float>(bytes[index]) / ByteMax;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace rt
