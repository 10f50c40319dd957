/*
 * Applies one edit to every point that shares point k's component label: DeleteComponent removes
 * them all, and MoveComponent shifts them all by the offset that takes point k to (x, y). Both
 * first check that k is a point number and that the table has one label per point, and return
 * false without changing anything when either check fails.
 */
#include "tovo/network/net_components.h"

#include <algorithm>
#include <limits>

namespace tovo::network {
namespace {

bool LabelsFit(const NetRecord& net, std::span<const int> labels, int k) {
    return net.IsPointNumber(k) && labels.size() == static_cast<std::size_t>(net.PointCount());
}

// Adds in 64 bits and clamps to the int32 range, so a coordinate stops at the limit instead of
// wrapping. For example, 2147483600 shifted by 100 gives 2147483647.
std::int32_t Shifted(std::int32_t value, std::int64_t by) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value + by, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace

bool DeleteComponent(NetRecord& net, std::span<const int> labels, int k) {
    if (!LabelsFit(net, labels, k)) return false;
    const int label = labels[static_cast<std::size_t>(k - 1)];
    // Goes downwards because DeletePointNumber moves the last point into the freed slot. That
    // moved point has already been checked, and slots below i still hold their original points, so
    // labels[i - 1] always matches the point at i.
    for (int i = net.PointCount(); i >= 1; --i)
        if (labels[static_cast<std::size_t>(i - 1)] == label) net.DeletePointNumber(i);
    return true;
}

bool MoveComponent(NetRecord& net, std::span<const int> labels, int k, std::int32_t x,
                   std::int32_t y) {
    if (!LabelsFit(net, labels, k)) return false;
    const int label = labels[static_cast<std::size_t>(k - 1)];
    // The offsets are taken in 64 bits because the difference of two int32 values can exceed 32
    // bits.
    const std::int64_t dx = std::int64_t{x} - net.Point(k).x;
    const std::int64_t dy = std::int64_t{y} - net.Point(k).y;
    for (int i = 1; i <= net.PointCount(); ++i) {
        if (labels[static_cast<std::size_t>(i - 1)] != label) continue;
        net.Point(i).x = Shifted(net.Point(i).x, dx);
        net.Point(i).y = Shifted(net.Point(i).y, dy);
    }
    net.modified = true;
    return true;
}

} // namespace tovo::network
