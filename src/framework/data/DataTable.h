#pragma once

#include <functional>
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
    /// The same for the binary form: rows one after another, each a little-endian 32-bit id, a 32-bit length and that
    /// many bytes of columns.
    void ParseBinary(std::span<const std::byte> bytes);
    virtual std::type_index RowType() const = 0;

private:
    /// Runs `parseRows`, which counts in its argument the rows it has begun, so that a fault can name its row.
    void Fill(const std::function<void(int& rowNumber)>& parseRows);
    virtual void AddRow(int id, DataRowReader& cells) = 0;
    virtual void AddBinaryRow(int id, std::span<const std::byte> columns) = 0;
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
        Keep(std::move(row));
    }
    void AddBinaryRow(int id, std::span<const std::byte> columns) override {
        auto row = std::make_shared<TRow>();
        row->Id = id;
        if (!row->ParseBinary(columns)) throw DataTableError("its columns can not be read");
        Keep(std::move(row));
    }
    void Keep(std::shared_ptr<TRow> row) {
        if (!_rows.emplace(row->Id, row).second) throw DataTableError("its id is used twice");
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
