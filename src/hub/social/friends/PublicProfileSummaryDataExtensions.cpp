/*
 * Turns the native ids that a profile's console sign-ins hold as text into numbers, and gathers
 * them with the display name into the platform's identifier. The console readers share one parser
 * and differ only in the platforms they accept and the number base; 0 stands for no usable id.
 */
#include "hub/social/friends/PublicProfileSummaryDataExtensions.h"

#include "core/Log.h"

#include <algorithm>
#include <charconv>

namespace Corvanta::VLW::Hub::PublicProfileSummaryDataExtensions {
namespace {

using enum DevicePlatform;

// Takes the first sign-in, in the profile's own order, that is on one of `platforms`; a later one
// is not tried when the first cannot be read.
uint64_t ParseNativeId(const PublicProfileSummaryData& profile,
                       std::initializer_list<DevicePlatform> platforms, int base) {
    const auto login = std::ranges::find_if(profile.PlatformLoginInfo, [&](const DevicePlatformInfo& info) {
        return std::ranges::find(platforms, info.DevicePlatform) != platforms.end();
    });
    if (login == profile.PlatformLoginInfo.end() || login->NativeId.empty())
        return 0;
    const std::string& text = login->NativeId;
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    uint64_t id = 0;
    const char* begin = text.data() + (first == std::string::npos ? text.size() : first);
    const char* end = text.data() + (last == std::string::npos ? text.size() : last + 1);
    const auto [stop, error] = std::from_chars(begin, end, id, base);
    // The whole trimmed text must be digits of `base`: in base 16 " 1F " gives 31, while "0x1F"
    // stops at the x and gives 0. Blank text leaves begin equal to end, and a number too large for
    // 64 bits is an error too.
    if (begin == end || error != std::errc() || stop != end) {
        Log::Error("PublicProfileSummaryDataExtensions: Cannot read the native id [" + text + "] of [" +
                   profile.VellowayId + "]");
        return 0;
    }
    return id;
}

} // namespace

Platform::UserPlatformIdentifier ToUserPlatformIdentifier(const PublicProfileSummaryData& profile) {
    return {.xboxSeriesId = FromXbox(profile),
            .nintendoSwitchId = FromSwitch(profile),
            .sonyPs4Id = FromPS4(profile),
            .username = profile.DisplayName};
}

uint64_t FromPS4(const PublicProfileSummaryData& profile) {
    return ParseNativeId(profile, {PS4}, 10);
}

uint64_t FromXbox(const PublicProfileSummaryData& profile) {
    return ParseNativeId(profile, {XboxSeriesX, XboxOne}, 10);
}

uint64_t FromSwitch(const PublicProfileSummaryData& profile) {
    return ParseNativeId(profile, {Switch}, 16);
}

// Compares text, not numbers: "1f" and "1F" differ here, though FromSwitch reads both as 31.
bool ContainsPlatformId(const PublicProfileSummaryData* profile, const std::string& platformId) {
    return profile && !platformId.empty() &&
           std::ranges::any_of(profile->PlatformLoginInfo,
                               [&](const DevicePlatformInfo& info) { return info.NativeId == platformId; });
}

} // namespace Corvanta::VLW::Hub::PublicProfileSummaryDataExtensions
