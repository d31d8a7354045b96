/*
 * Turns one table line into typed cells, read strictly from left to right. Int, Float and Bool all
 * go through Text, so each call moves on by one column.
 */
#include "framework/data/DataRow.h"

#include "framework/base/TextUtility.h"

namespace rt {
namespace {

constexpr char DataSplitSeparators = '\t';
constexpr std::string_view DataTrimSeparators = "\"";

template <class T>
T Require(std::optional<T> (*parse)(std::string_view), const std::string& cell, std::string_view kind) {
    if (const std::optional<T> value = parse(cell)) return *value;
    throw DataTableError(fmt::format("\"{}\" is not {}", cell, kind));
}

}  // namespace

DataRowReader::DataRowReader(std::string_view line) : _cells(TextUtility::Split(line, DataSplitSeparators)) {}

std::string DataRowReader::Text() {
    // With three cells, the first two reads give cells 1 and 2, and the next throws "column 3 is
    // missing".
    if (_next >= _cells.size()) throw DataTableError(fmt::format("column {} is missing", _next));
    return std::string(TextUtility::Trim(_cells[_next++], DataTrimSeparators));
}

int DataRowReader::Int() { return Require(TextUtility::ParseInt, Text(), "a 32-bit integer"); }

float DataRowReader::Float() { return Require(TextUtility::ParseFloat, Text(), "a number"); }

bool DataRowReader::Bool() { return Require(TextUtility::ParseBool, Text(), "True or False"); }

}  // namespace rt
