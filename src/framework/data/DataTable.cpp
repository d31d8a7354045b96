/*
 * Drives the filling of a table from text or bytes, while the derived class makes and stores the
 * rows. Both forms run inside Fill, which clears first, validates last and clears again on a
 * fault.
 */
#include "framework/data/DataTable.h"

#include "framework/base/TextUtility.h"

namespace rt {

namespace {

/// A little-endian 32-bit number at the start of the bytes, which it then leaves out.
std::int32_t TakeInt32(std::span<const std::byte>& bytes) {
    if (bytes.size() < sizeof(std::int32_t)) throw DataTableError("it is cut off");
    std::uint32_t value = 0;
    // The bytes 2C 01 00 00 give 0x2C + (0x01 << 8) = 300, whatever the byte order of the machine.
    for (std::size_t at = 0; at < sizeof value; ++at) value |= std::to_integer<std::uint32_t>(bytes[at]) << (8 * at);
    bytes = bytes.subspan(sizeof value);
    return static_cast<std::int32_t>(value);
}

}  // namespace

void DataTableBase::Parse(std::string_view text) {
    Fill([&](int& rowNumber) {
        for (const std::string_view line : TextUtility::ContentLines(text)) {
            ++rowNumber;
            DataRowReader cells(line);
            const int id = cells.Int();
            AddRow(id, cells);
        }
    });
}

void DataTableBase::ParseBinary(std::span<const std::byte> bytes) {
    Fill([&](int& rowNumber) {
        while (!bytes.empty()) {
            ++rowNumber;
            const int id = TakeInt32(bytes);
            const std::int32_t length = TakeInt32(bytes);
            // The sign is tested first, since a negative length would turn into a huge size in the
            // cast.
            if (length < 0 || static_cast<std::size_t>(length) > bytes.size()) throw DataTableError("it is cut off");
            AddBinaryRow(id, bytes.first(length));
            bytes = bytes.subspan(length);
        }
    });
}

void DataTableBase::Fill(const std::function<void(int& rowNumber)>& parseRows) {
    Clear();
    int rowNumber = 0;
    try {
        parseRows(rowNumber);
        // Zero marks faults of the table as a whole, so what Validate throws passes on without a
        // row number. Rows count from 1 and, in text, leave out skipped lines.
        rowNumber = 0;
        Validate();
    } catch (const DataTableError& error) {
        Clear();
        if (rowNumber == 0) throw;
        throw DataTableError(fmt::format("row {}: {}", rowNumber, error.what()));
    }
}

}  // namespace rt
