#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Signal.h"
#include "engine/core/text/EnumName.h"

namespace rt {

/// Immediate notifications keyed by a value of any enumeration. All listeners of a key take the same arguments; a
/// mismatch is a programming fault and throws `std::logic_error`.
///
///     _ready = EventCenter::AddListener<SDKInitSuccessType>(SDKInitType::InitSuccess, [](SDKInitSuccessType what) {...});
class EventCenter {
public:
    /// The listener is removed when the result is destroyed.
    template <class... TArgs, class TKey, class TListener>
    [[nodiscard]] static Subscription AddListener(TKey eventType, TListener callBack) {
        Entry& entry = EntryOf(typeid(TKey), static_cast<int>(eventType));
        if (!entry.InUse()) {
            const auto signal = std::make_shared<Signal<TArgs...>>();
            entry = {typeid(void(TArgs...)), signal, [signal] { return !signal->Empty(); }};
        } else if (entry.Signature != typeid(void(TArgs...))) {
            RefuseListener(EnumName(eventType), entry.Signature, typeid(void(TArgs...)));
        }
        return std::static_pointer_cast<Signal<TArgs...>>(entry.Listeners)->Subscribe(std::move(callBack));
    }

    /// Removes a listener before its subscription is destroyed. Under a key that has none, this is only logged.
    template <class... TArgs, class TKey>
    static void RemoveListener(TKey eventType, Subscription& listener) {
        const Entry& entry = EntryOf(typeid(TKey), static_cast<int>(eventType));
        if (OnListenerRemoving(EnumName(eventType), entry, typeid(void(TArgs...)))) listener.Reset();
    }

    template <class TKey, class... TArgs>
    static void Broadcast(TKey eventType, TArgs... args) {
        const Entry& entry = EntryOf(typeid(TKey), static_cast<int>(eventType));
        if (!entry.InUse()) return;
        if (entry.Signature != typeid(void(TArgs...))) RefuseBroadcast(EnumName(eventType));
        std::static_pointer_cast<Signal<TArgs...>>(entry.Listeners)->Emit(args...);
    }

private:
    struct Entry {
        std::type_index Signature = typeid(void);
        std::shared_ptr<void> Listeners;  ///< a `Signal` of that signature
        std::function<bool()> InUse = [] { return false; };
    };

    static Entry& EntryOf(std::type_index keyType, int keyValue);
    /// Whether the entry has a listener to remove.
    static bool OnListenerRemoving(std::string_view key, const Entry& entry, std::type_index offered);
    [[noreturn]] static void RefuseListener(std::string_view key, std::type_index present, std::type_index offered);
    [[noreturn]] static void RefuseBroadcast(std::string_view key);
};

}  // namespace rt
