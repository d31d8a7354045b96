#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// Thrown while a table is read; it fails that table's load and goes no further.
class DataTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Hands out the cells of one line of a table in order, without the quotes around them and without the first, which is
/// for notes. A cell that is missing or not of the asked type throws `DataTableError`.
class DataRowReader {
public:
    explicit DataRowReader(std::string_view line);

    std::string Text();
    int Int();
    float Float();
    bool Bool();

private:
    std::vector<std::string_view> _cells;
    std::size_t _next = 1;
};

/// Base of the row classes. Each adds its columns and `void Parse(DataRowReader&)`, which reads those after the id.
/// It may also add `static void Validate(const DataTable<TRow>&)`, which throws `DataTableError` to refuse a whole table.
struct DataRow {
    int Id = 0;

    /// Reads the columns of a row of the binary form, whose id is already set; false refuses the row. The game's tables
    /// are all written as text, so its rows read nothing here and keep the defaults of their columns.
    bool ParseBinary(std::span<const std::byte> /*columns*/) { return true; }
};

}  // namespace rt
