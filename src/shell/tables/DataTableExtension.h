#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/values/Color.h"
#include "framework/data/DataTableComponent.h"

namespace rt {

/// Whose table it is. With the table's name this selects the row class.
enum class GameAssemblyTypeEnum { Universal, Race, Combat };

struct DataTableExtension {
    /// Names the row class of a table. Call it where the components are registered.
    template <class TRow>
    static void RegisterRow(GameAssemblyTypeEnum owner, std::string_view tableName) {
        RegisterTable(owner, tableName, []() -> std::shared_ptr<DataTableBase> { return std::make_shared<DataTable<TRow>>(); });
    }

    /// Creates the table and starts reading it. "Sound_Extra" is a second table of "Sound" rows, named "Extra".
    /// A name that leads to no row class is logged, and no event follows.
    static void LoadDataTable(DataTableComponent& component, GameAssemblyTypeEnum owner, std::string_view dataTableName,
                              const std::string& dataTableAssetName, Requester userData);
    static void UnloadDataTable(DataTableComponent& component, GameAssemblyTypeEnum owner, std::string_view dataTableName);

    // Cells that hold several values. A bad or missing piece throws `DataTableError`, which fails the table's load.

    /// Split at commas.
    static std::vector<int> ParseInt32Array(std::string_view text);
    /// Split at semicolons; empty pieces remain.
    static std::vector<std::string> ParseStringArray(std::string_view text);
    static Vec2 ParseVector2(std::string_view text);
    static Vec3 ParseVector3(std::string_view text);
    static Vec4 ParseVector4(std::string_view text);
    /// x, y, z, w
    static Quat ParseQuaternion(std::string_view text);
    /// x, y, width, height
    static Rect ParseRect(std::string_view text);
    /// r, g, b, a from 0 to 1
    static Color ParseColor(std::string_view text);
    /// r, g, b, a from 0 to 255
    static Color ParseColor32(std::string_view text);

private:
    using TableFactory = std::shared_ptr<DataTableBase> (*)();
    static void RegisterTable(GameAssemblyTypeEnum owner, std::string_view tableName, TableFactory create);
};

}  // namespace rt
