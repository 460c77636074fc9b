#include "endgame/leaderboards/LeaderboardUtils.h"

#include <cmath>

namespace Corvanta::LeaderboardUtils {
namespace {

std::string Grouped(const std::string& digits) {
    std::string grouped;
    const size_t start = digits.starts_with('-') ? 1 : 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > start && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

std::string NumberToText(int value) {
    return Grouped(std::to_string(value));
}

std::string NumberToText(double value) {
    const std::string fixed = fmt::format("{0:.2f}", value);
    const size_t point = fixed.find('.');
    return Grouped(fixed.substr(0, point)) + fixed.substr(point);
}

std::string NumberToTextRounded(double value) {
    return fmt::format("{0:.0f}", std::nearbyint(float(value)));
}

} // namespace Corvanta::LeaderboardUtils
