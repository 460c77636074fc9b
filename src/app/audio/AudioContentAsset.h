#pragma once

#include "core/data/Json.h"

namespace Corvanta {

struct SFXEntry {
    std::string m_Id;
    bool m_Loop = false;
    bool m_EnableOnCompanionApp = false;
    float m_MinDelay = 0; ///< The least seconds between two starts.
    float m_VolumeMultiplier = 1;
    std::vector<std::string> m_AudioClips; ///< One is picked at random. With none, the clip named as the id.
};
BOOST_DESCRIBE_STRUCT(SFXEntry, (),
                      (m_Id, m_Loop, m_EnableOnCompanionApp, m_MinDelay, m_VolumeMultiplier, m_AudioClips))

struct AudioContentAsset {
    std::vector<SFXEntry> m_AudioTracks;

    /// From assets/audio.
    static AudioContentAsset Load(std::string_view name);
};

} // namespace Corvanta
