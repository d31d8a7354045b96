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
    /// Each one that cannot be bound is logged and left empty.
    template <class T, class... TRest>
    void FindComponents(std::string_view name, Handle<T>& field, TRest&&... rest) {
        if (Node* node = GetNode().FindDeep(name)) {
            if constexpr (std::same_as<T, Node>) {
                field = node;
            } else {
                field = node->Get<T>();
            }
            if (!field) Log::Error("component不存在field.FieldType={0}", TypeName(typeid(T)));
        } else {
            Log::Error("节点名称不存在");
        }
        if constexpr (sizeof...(rest) > 0) FindComponents(rest...);
    }
};

}  // namespace rt::VyRace
