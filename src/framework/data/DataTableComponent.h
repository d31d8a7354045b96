#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "framework/base/FrameworkComponent.h"
#include "framework/data/DataTable.h"
#include "framework/resource/LoadEvents.h"

namespace rt {

/// Holds the loaded tables: one for each row class, and further ones under a name.
class DataTableComponent : public FrameworkComponent {
public:
    /// Null when none was asked for; empty while it loads and after a failed load.
    template <class TRow>
    std::shared_ptr<const DataTable<TRow>> GetDataTable(const std::string& name = {}) const {
        const auto found = _tables.find({typeid(TRow), name});
        return found == _tables.end() ? nullptr : std::static_pointer_cast<const DataTable<TRow>>(found->second);
    }

    /// Null when the table or the row is missing.
    template <class TRow>
    std::shared_ptr<const TRow> GetDataRow(int id) const {
        const auto table = GetDataTable<TRow>();
        return table ? table->GetDataRow(id) : nullptr;
    }

    /// An asset with this ending holds a table in binary form.
    static constexpr std::string_view BinaryEnding = ".bytes";

    /// Adds an empty table and fills it from a text asset, or from a binary one. Ends in `LoadDataTableSuccessEventArgs`
    /// or its failure twin.
    void LoadDataTable(std::shared_ptr<DataTableBase> table, const std::string& name, const std::string& assetName, int priority,
                       Requester userData);
    void DestroyDataTable(std::type_index rowType, const std::string& name) { _tables.erase({rowType, name}); }

private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<DataTableBase>> _tables;
};

}  // namespace rt
