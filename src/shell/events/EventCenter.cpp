/*
 * Holds the table behind the listener templates and the checks that need no template arguments. A
 * key's entry is made on first lookup and stays; once its signal is empty, the next `AddListener`
 * refills it and may bring a new signature.
 */
#include "shell/events/EventCenter.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/text/TypeName.h"

namespace rt {

EventCenter::Entry& EventCenter::EntryOf(std::type_index keyType, int keyValue) {
    static std::map<std::pair<std::type_index, int>, Entry> m_EventTable;
    // The enumeration's type is part of the key, so value 0 of two enumerations gives two entries.
    return m_EventTable[{keyType, keyValue}];
}

bool EventCenter::OnListenerRemoving(std::string_view key, const Entry& entry, std::type_index offered) {
    // Null only if the key has never had a listener; after the last one leaves, the signal remains
    // and `InUse` turns false.
    if (!entry.Listeners) {
        Log::Info("移除监听错误：没有事件码{0}", key);
        return false;
    }
    if (!entry.InUse()) {
        Log::Info("移除监听错误：事件{0}没有对应的委托", key);
        return false;
    }
    if (entry.Signature == offered) return true;
    throw std::logic_error(fmt::format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}", key,
                                       FullTypeName(entry.Signature), FullTypeName(offered)));
}

void EventCenter::RefuseListener(std::string_view key, std::type_index present, std::type_index offered) {
    throw std::logic_error(fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}", key,
                                       FullTypeName(present), FullTypeName(offered)));
}

void EventCenter::RefuseBroadcast(std::string_view key) {
    throw std::logic_error(fmt::format("广播事件错误：事件{0}对应的委托有不同类型", key));
}

}  // namespace rt
