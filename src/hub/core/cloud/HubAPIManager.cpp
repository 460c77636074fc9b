#include "hub/core/cloud/HubAPIManager.h"

#include "hub/core/values/HubError.h"

namespace Corvanta::VLW::Hub {

void HubAPIManager::Initialise(ILumoraCloudEnvironmentSettingsProvider& cloudEnvironmentSettingsProvider,
                               ILumoraCloudTokenProvider& cloudTokenProvider,
                               ILumoraCloudTokenStore& cloudTokenStore, IHubAPIClient& hubAPIClient) {
    m_CloudEnvironmentSettingsProvider = &cloudEnvironmentSettingsProvider;
    m_CloudTokenProvider = &cloudTokenProvider;
    m_CloudTokenStore = &cloudTokenStore;
    m_HubAPIClient = &hubAPIClient;
}

Task<std::string> HubAPIManager::SendRequestAsync(std::string functionName, HubArgs args, std::string method,
                                                  bool requiresAuthentication, int timeout,
                                                  CancellationToken cancellationToken) {
    Log::Info("HubAPIManager::SendRequestAsync: " + functionName);
    if (!m_HubAPIClient)
        throw std::logic_error("The hub's cloud was used before it was initialised");
    const std::string token = m_CloudTokenProvider->Token();
    if (requiresAuthentication && token.empty())
        throw HubErrorException(HubError::NotLoggedIntoLumora());
    args.Set("Token", Json::Value(token));
    HubAPIClientArgs request(
        m_CloudEnvironmentSettingsProvider->LumoraCloudEnvironmentSettings().AzureBaseURL(),
        std::move(functionName), std::move(method), std::nullopt, args.FlattenArgsDictToJObject());
    std::exception_ptr refusal;
    try {
        co_return co_await m_HubAPIClient->SendRequestAsync(std::move(request), timeout,
                                                            std::move(cancellationToken));
    } catch (const HubErrorException& error) {
        if (token.empty() || error.HubError.HubErrorCode != HubErrorType::InvalidToken)
            throw;
        refusal = std::current_exception();
    }
    Log::Info("HubAPIManager: The hub refused the token: the player is signed out");
    Invoke(Action(m_OnTokenRefused));
    std::rethrow_exception(refusal);
}

void HubAPIManager::ListenForRefusedTokens(const void* owner, Action onRefused) {
    m_RefusedTokenListener = owner;
    m_OnTokenRefused = std::move(onRefused);
}

void HubAPIManager::StopListeningForRefusedTokens(const void* owner) {
    if (m_RefusedTokenListener != owner)
        return;
    m_RefusedTokenListener = nullptr;
    m_OnTokenRefused = {};
}

} // namespace Corvanta::VLW::Hub
