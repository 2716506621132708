#include "stage/Symbol.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

namespace {

/// A fall, and two ever smaller hops: each an arch that ends on the ground.
double bounced(double time)
{
    struct Hop {
        double start, end, height;
    };
    for (const Hop hop : {Hop{-0.45, 0.45, 1}, Hop{0.45, 0.8, 0.16}, Hop{0.8, 1, 0.04}}) {
        if (time <= hop.end) {
            const double fromTop = 2 * (time - hop.start) / (hop.end - hop.start) - 1;
            return 1 - hop.height * (1 - fromTop * fromTop);
        }
    }
    return 1;
}

double eased(Ease ease, double time)
{
    constexpr double overshoot = 1.7;
    const double left = 1 - time;
    switch (ease) {
    case Ease::in:
        return time * time;
    case Ease::out:
        return 1 - left * left;
    case Ease::inOut:
        return (1 - std::cos(time * std::numbers::pi)) / 2;
    case Ease::back:
        return 1 - left * left * (left - overshoot * time);
    case Ease::bounce:
        return bounced(time);
    case Ease::hold:
        return 0;
    case Ease::linear:
        break;
    }
    return time;
}

}  // namespace

Pose Placement::poseAt(int frame) const
{
    const auto isBefore = [](int wanted, const Keyframe& key) { return wanted < key.frame; };
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame, isBefore);
    if (next == keys.begin())
        return keys.empty() ? Pose() : next->pose;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end())
        return last.pose;

    const double share = eased(next->ease, static_cast<double>(frame - last.frame) / (next->frame - last.frame));
    Pose pose;
    for (const auto property : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha})
        pose.*property = std::lerp(last.pose.*property, next->pose.*property, share);
    return pose;
}

}  // namespace stage
