#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "framework/base/FrameworkComponent.h"

namespace rt {

/// A notice board of named values, for parts of the game that should not know each other. Nothing on it is saved.
class DataNodeComponent : public FrameworkComponent {
public:
    void SetData(std::string_view name, std::any value) { _values[std::string(name)] = std::move(value); }

    /// `fallback` when nothing of that type is stored under the name.
    template <class T>
    T GetData(std::string_view name, T fallback = {}) const {
        const auto found = _values.find(name);
        const T* value = found == _values.end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? *value : fallback;
    }

private:
    std::map<std::string, std::any, std::less<>> _values;
};

}  // namespace rt
