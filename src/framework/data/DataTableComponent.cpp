#include "framework/data/DataTableComponent.h"

#include "framework/resource/ResourceComponent.h"

namespace rt {

void DataTableComponent::LoadDataTable(std::shared_ptr<DataTableBase> table, const std::string& name, const std::string& assetName,
                                       int priority, Requester userData) {
    _tables.insert_or_assign({table->RowType(), name}, table);
    Require<ResourceComponent>().ReadData<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>(
        assetName, priority, userData, [table](std::string_view text) -> std::string {
            try {
                table->Parse(text);
                return {};
            } catch (const DataTableError& error) {
                return error.what();
            }
        });
}

}  // namespace rt
