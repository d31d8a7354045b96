#pragma once

#include <concepts>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/text/TypeName.h"
#include "engine/scene/Node.h"
#include "shell/ui/FormBase.h"

namespace rt::VyRace {

/// Base of the race mode's forms.
class RaceFormBase : public FormBase {
protected:
    /// Binds handles to descendants by name, for `OnInit`: `FindComponents("NextBtn", _nextBtn, "Btns", _btns)`.
    /// The first that cannot be bound is logged, and leaves those after it unbound.
    template <class T, class... TRest>
    void FindComponents(std::string_view name, Handle<T>& field, TRest&&... rest) {
        Node* node = GetNode().FindDeep(name);
        if (!node) return Log::Error("节点名称不存在");
        if constexpr (std::same_as<T, Node>) {
            field = node;
        } else {
            field = node->Get<T>();
        }
        if (!field) return Log::Error("component不存在field.FieldType={0}", TypeName(typeid(T)));
        if constexpr (sizeof...(rest) > 0) FindComponents(rest...);
    }
};

}  // namespace rt::VyRace
