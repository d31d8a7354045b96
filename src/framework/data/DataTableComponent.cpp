/*
 * Registers tables by row class and name, then fills them through the resource component. The
 * entry is made before reading starts, replacing one with the same class and name, so the table
 * can be looked up while still empty.
 */
#include "framework/data/DataTableComponent.h"

#include "framework/resource/ResourceComponent.h"

namespace rt {

void DataTableComponent::LoadDataTable(std::shared_ptr<DataTableBase> table, const std::string& name, const std::string& assetName,
                                       int priority, Requester userData) {
    _tables.insert_or_assign({table->RowType(), name}, table);
    Require<ResourceComponent>().ReadData<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>(
        assetName, priority, userData, [table, isBinary = assetName.ends_with(BinaryEnding)](std::string_view text) -> std::string {
            // The reader reports by message, with an empty one for success, so the exception ends
            // here.
            try {
                if (isBinary)
                    table->ParseBinary(std::as_bytes(std::span(text)));
                else
                    table->Parse(text);
                return {};
            } catch (const DataTableError& error) {
                return error.what();
            }
        });
}

}  // namespace rt
