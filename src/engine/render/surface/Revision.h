#pragma once

#include <cstdint>
#include <memory>

namespace rt {

/// Lets the renderer keep a GPU copy of CPU data: it tells when the data has changed and when it is gone.
/// A copy of the data is new data.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) {}
    Revision& operator=(const Revision&) {
        Advance();
        return *this;
    }

    void Advance() { ++*_count; }
    const std::shared_ptr<uint64_t>& Counter() const { return _count; }

private:
    std::shared_ptr<uint64_t> _count = std::make_shared<uint64_t>(1);
};

}  // namespace rt
