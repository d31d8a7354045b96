#include "shell/events/EventCenter.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/TypeName.h"

namespace rt {

EventCenter::Entry& EventCenter::EntryOf(std::type_index keyType, int keyValue) {
    static std::map<std::pair<std::type_index, int>, Entry> m_EventTable;
    return m_EventTable[{keyType, keyValue}];
}

void EventCenter::RefuseListener(std::string_view key, std::type_index present, std::type_index offered) {
    throw std::logic_error(fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}", key,
                                       FullTypeName(present), FullTypeName(offered)));
}

void EventCenter::RefuseBroadcast(std::string_view key) {
    throw std::logic_error(fmt::format("广播事件错误：事件{0}对应的委托有不同类型", key));
}

}  // namespace rt
