/*
 * Declares the icon service as callers see it and the class that implements it from a catalogue
 * and HubImageManager. Initialise comes first, since it loads the catalogue that every lookup
 * needs; after that an icon can be had by callback or by task, and both ways end in the same maps
 * and queues.
 */
#pragma once

#include "core/async/Task.h"
#include "core/data/OrderedMap.h"
#include "hub/core/cloud/LumoraCloudEnvironment.h"
#include "hub/core/values/HubError.h"
#include "hub/social/images/HubImageManager.h"

namespace Corvanta::VLW::Hub {

class ILumoraGameIconProvider {
public:
    using OnIcon = std::function<void(Sprite)>;
    using OnError = std::function<void(HubError)>;

    virtual ~ILumoraGameIconProvider() = default;

    virtual void Initialise() = 0;
    virtual void ClearCache() = 0;
    /// Every failure is `ErrorGettingGameIcon`, for the caller and for everyone waiting with it.
    virtual void GetGameIconSprite(VellowayHubGame game, OnIcon onComplete, OnError onError) = 0;
    // Fails by throwing HubErrorException when awaited.
    virtual Task<Sprite> GetGameIconSpriteAsync(VellowayHubGame game) = 0;
    virtual void GetGameIconTexture(VellowayHubGame game, OnIcon onComplete, OnError onError) = 0;
    virtual Task<Sprite> GetGameIconTextureAsync(VellowayHubGame game) = 0;
};

/// The icons of the maker's games, from a catalogue downloaded once when the hub starts.
class LumoraGameIconProvider : public ILumoraGameIconProvider, public TaskOwner {
public:
    /// One icon of the catalogue; `Game` as the file writes it.
    struct GameIconInfo {
        // Id names both the picture and its PNG file; URL is where the picture is downloaded from.
        std::string Game, URL, Id;

        VellowayHubGame HubGame() const; ///< `Unknown` when `Game` names none, whatever its case.
        std::string FullPath() const;
        static constexpr int Width = 256, Height = 256;
    };

    // Only a reference is kept, so the settings provider must outlive this object.
    explicit LumoraGameIconProvider(ILumoraCloudEnvironmentSettingsProvider& cloudEnvironmentSettingsProvider)
        : m_CloudEnvironmentSettingsProvider(cloudEnvironmentSettingsProvider) {}

    void Initialise() override;
    void ClearCache() override;
    void GetGameIconSprite(VellowayHubGame game, OnIcon onComplete, OnError onError) override;
    Task<Sprite> GetGameIconSpriteAsync(VellowayHubGame game) override;
    void GetGameIconTexture(VellowayHubGame game, OnIcon onComplete, OnError onError) override;
    Task<Sprite> GetGameIconTextureAsync(VellowayHubGame game) override;

private:
    using Requests = std::vector<std::pair<OnIcon, OnError>>;

    Task<> DownloadCatalogue();
    Task<Sprite> AsTask(VellowayHubGame game, bool isSprite);
    static void Answer(OrderedMap<VellowayHubGame, Requests>& waiting, VellowayHubGame game,
                       const Sprite* icon, const HubError& error);

    ILumoraCloudEnvironmentSettingsProvider& m_CloudEnvironmentSettingsProvider;
    // Empty until a download has succeeded; requests made in that state get the error.
    std::optional<std::vector<GameIconInfo>> m_GameIcons;
    // Only icons that arrived are kept, so a failed one is tried again on the next request.
    OrderedMap<VellowayHubGame, Sprite> m_GameIconTextures, m_GameIconSprites;
    // Callers that came while a fetch was running. The caller that started it is not in here, as
    // its callbacks travel with the fetch.
    OrderedMap<VellowayHubGame, Requests> m_GameIconTextureRequests, m_GameIconSpriteRequests;
    // A game is in its list at most once, from the start of the fetch until the first caller has
    // been answered.
    std::vector<VellowayHubGame> m_CurrentTextureRequestsInProgress, m_CurrentSpriteRequestsInProgress;
};

} // namespace Corvanta::VLW::Hub
