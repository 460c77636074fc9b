/*
 * Plays sounds by name on a fixed set of channels and keeps its own record of what sounds where.
 * Play notes a serial, an end time and a volume for a channel, then passes the work to the device
 * if there is one. The other calls find the channel again by serial and compare its end with the
 * clock, so they give the same answers without a device.
 */
#include "engine/sound/Mixer.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "engine/sound/SoundDevice.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvanta {
namespace {

constexpr float kMinPitch = 0.25f, kMaxPitch = 4;

} // namespace

Mixer::Mixer(bool isSilent, const Files::Path& folder)
    : m_Device(isSilent ? nullptr : SoundDevice::Open(kVoiceCount)) {
    // With the error code, a missing folder yields no files instead of throwing. Subfolders are
    // searched too, but only the bare file name counts, so names must be unique across them.
    std::error_code noFolder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, noFolder))
        if (file.path().extension() == ".wav")
            m_Files[file.path().stem()] = file.path();
}

// Defined here because the header only declares SoundDevice, and deleting it needs the full type.
Mixer::~Mixer() = default;

bool Mixer::HasSound(std::string_view address) const {
    return m_Files.contains(address);
}

TimeSpan Mixer::LengthOf(std::string_view address) const {
    const auto file = m_Files.find(address);
    return file == m_Files.end() ? TimeSpan() : SoundDevice::LengthOf(file->second);
}

Mixer::Voice Mixer::Play(std::string_view address, float volume, bool isLooping, float pitch) {
    const auto file = m_Files.find(address);
    if (file == m_Files.end()) {
        Log::Mistake(fmt::format("There is no sound \"{0}\"", address));
        return {};
    }
    const int channel = FreeChannel();
    if (channel < 0)
        return {};

    // The lower limit also keeps the division below away from zero. A two-second sound at pitch
    // 0.5 ends after four seconds.
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    const TimeSpan end =
        isLooping ? TimeSpan::Max() : Clock::SinceStartup() + LengthOf(address) * (1 / pitch);
    // Overwriting the entry ends the voice that held this channel, as its serial can no longer be
    // found. Serials start at 1, so a default Voice never names a playing sound.
    m_Channels[channel] = {++m_LastSerial, file->first, end, volume};
    if (m_Device)
        m_Device->Play(channel, file->second, volume, isLooping, pitch);
    return {m_LastSerial};
}

void Mixer::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    m_Channels[channel] = {};
    if (m_Device)
        m_Device->Stop(channel);
}

bool Mixer::IsPlaying(Voice voice) const {
    return ChannelOf(voice) >= 0;
}

float Mixer::Volume(Voice voice) const {
    const int channel = ChannelOf(voice);
    return channel < 0 ? 0 : m_Channels[channel].Volume;
}

void Mixer::SetVolume(Voice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    m_Channels[channel].Volume = volume;
    if (m_Device)
        m_Device->SetVolume(channel, volume);
}

std::vector<std::string> Mixer::Playing() const {
    std::vector<std::string> addresses;
    for (const Channel& channel : m_Channels)
        if (channel.End > Clock::SinceStartup())
            addresses.push_back(channel.Address);
    return addresses;
}

int Mixer::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(m_Channels, voice.Serial, &Channel::Serial);
    return found != m_Channels.end() && found->End > Clock::SinceStartup() ? int(found - m_Channels.begin())
                                                                           : -1;
}

int Mixer::FreeChannel() const {
    const TimeSpan now = Clock::SinceStartup();
    // Ended channels come first, then playing ones, then loops, with the lowest serial first
    // within each group. Among an ended 7, a playing 3 and a looping 1, the channel of 7 is taken.
    // A loop comes out on top only if all channels loop, and then there is none to give.
    const auto leastMissed = std::ranges::min_element(m_Channels, {}, [&](const Channel& channel) {
        return std::tuple(channel.End == TimeSpan::Max(), channel.End > now, channel.Serial);
    });
    return leastMissed->End == TimeSpan::Max() ? -1 : int(leastMissed - m_Channels.begin());
}

} // namespace Corvanta
