/*
 * Decodes fixed-size values by copying raw bytes from a stream into an array and arranging its
 * elements for the engine's types. The readers all go through one template, so they share its
 * handling of a short read.
 */
#include "shell/tables/BinaryReaderExtension.h"

#include <array>
#include <bit>
#include <istream>

namespace rt {
namespace {

// The bytes are copied without swapping, so the host must have the byte order of the data.
static_assert(std::endian::native == std::endian::little);

template <class T, std::size_t Count>
std::array<T, Count> Read(std::istream& stream) {
    std::array<T, Count> values{};
    stream.read(reinterpret_cast<char*>(values.data()), sizeof values);
    // A short read may have filled part of the array, so a fresh one of zeros is returned instead.
    return stream ? values : std::array<T, Count>{};
}

}  // namespace

Color BinaryReaderExtension::ReadColor32(std::istream& stream) {
    constexpr float ByteMax = 255;
    const auto [r, g, b, a] = Read<std::uint8_t, 4>(stream);
    return {r / ByteMax, g / ByteMax, b / ByteMax, a / ByteMax};
}

Color BinaryReaderExtension::ReadColor(std::istream& stream) {
    const auto [r, g, b, a] = Read<float, 4>(stream);
    return {r, g, b, a};
}

Quat BinaryReaderExtension::ReadQuaternion(std::istream& stream) {
    const auto [x, y, z, w] = Read<float, 4>(stream);
    // The stream holds w last, but the constructor takes it first.
    return {w, x, y, z};
}

Rect BinaryReaderExtension::ReadRect(std::istream& stream) {
    const auto [x, y, width, height] = Read<float, 4>(stream);
    // Turns a size into the opposite corner: x 10 and width 5 give 10 and 15.
    return {{x, y}, {x + width, y + height}};
}

Vec4 BinaryReaderExtension::ReadVector4(std::istream& stream) {
    const auto [x, y, z, w] = Read<float, 4>(stream);
    return {x, y, z, w};
}

Vec3 BinaryReaderExtension::ReadVector3(std::istream& stream) {
    const auto [x, y, z] = Read<float, 3>(stream);
    return {x, y, z};
}

Vec2 BinaryReaderExtension::ReadVector2(std::istream& stream) {
    const auto [x, y] = Read<float, 2>(stream);
    return {x, y};
}

std::chrono::sys_time<BinaryReaderExtension::Ticks> BinaryReaderExtension::ReadDateTime(std::istream& stream) {
    constexpr std::chrono::sys_days YearOne = std::chrono::year(1) / 1 / 1;
    // 10,000,000 ticks make one second.
    return YearOne + Ticks(Read<std::int64_t, 1>(stream)[0]);
}

}  // namespace rt
