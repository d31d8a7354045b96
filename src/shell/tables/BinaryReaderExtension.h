#pragma once

#include <chrono>
#include <iosfwd>

#include "engine/core/Math.h"
#include "engine/core/values/Color.h"

namespace rt {

/// Readers of little-endian values. Past the end they give zeros and leave the stream failed.
struct BinaryReaderExtension {
    static Color ReadColor32(std::istream& stream);
    static Color ReadColor(std::istream& stream);
    static Quat ReadQuaternion(std::istream& stream);
    static Rect ReadRect(std::istream& stream);
    static Vec4 ReadVector4(std::istream& stream);
    static Vec3 ReadVector3(std::istream& stream);
    static Vec2 ReadVector2(std::istream& stream);

    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    /// Stored as ticks since the start of the year 1.
    static std::chrono::sys_time<Ticks> ReadDateTime(std::istream& stream);
};

}  // namespace rt
