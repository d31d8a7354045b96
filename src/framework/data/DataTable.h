#pragma once

#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/data/DataRow.h"

namespace rt {

/// What is the same for the tables of every row class.
class DataTableBase {
public:
    virtual ~DataTableBase() = default;

    /// Replaces the rows by those of the text. A fault throws `DataTableError` and leaves the table empty.
    void Parse(std::string_view text);
    virtual std::type_index RowType() const = 0;

private:
    virtual void AddRow(int id, DataRowReader& cells) = 0;
    virtual void Validate() const = 0;
    virtual void Clear() = 0;
};

/// Rows by id. They are shared, so that a row outlives the unloading of its table for whoever still holds it.
template <class TRow>
class DataTable final : public DataTableBase {
public:
    /// Null when no row has the id.
    std::shared_ptr<const TRow> GetDataRow(int id) const {
        const auto found = _rows.find(id);
        return found == _rows.end() ? nullptr : found->second;
    }
    /// In the order of their ids.
    auto Rows() const { return std::views::values(_rows); }
    const std::vector<std::shared_ptr<const TRow>>& RowsAsWritten() const { return _written; }
    int Count() const { return static_cast<int>(_rows.size()); }

    std::type_index RowType() const override { return typeid(TRow); }

private:
    void AddRow(int id, DataRowReader& cells) override {
        auto row = std::make_shared<TRow>();
        row->Id = id;
        row->Parse(cells);
        if (!_rows.emplace(id, row).second) throw DataTableError("its id is used twice");
        _written.push_back(std::move(row));
    }
    void Validate() const override {
        if constexpr (requires { TRow::Validate(*this); }) TRow::Validate(*this);
    }
    void Clear() override {
        _rows.clear();
        _written.clear();
    }

    std::map<int, std::shared_ptr<const TRow>> _rows;
    std::vector<std::shared_ptr<const TRow>> _written;
};

}  // namespace rt
