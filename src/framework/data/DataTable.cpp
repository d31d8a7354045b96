#include "framework/data/DataTable.h"

#include "framework/base/TextUtility.h"

namespace rt {

void DataTableBase::Parse(std::string_view text) {
    Clear();
    int rowNumber = 0;
    try {
        for (const std::string_view line : TextUtility::ContentLines(text)) {
            ++rowNumber;
            DataRowReader cells(line);
            const int id = cells.Int();
            AddRow(id, cells);
        }
        rowNumber = 0;
        Validate();
    } catch (const DataTableError& error) {
        Clear();
        if (rowNumber == 0) throw;
        throw DataTableError(fmt::format("row {}: {}", rowNumber, error.what()));
    }
}

}  // namespace rt
