#pragma once

#include "hub/accounts/signin/ContinueWithEmail_Address.h"
#include "hub/accounts/signin/ContinueWithEmail_EnterRemoteLoginCode.h"
#include "hub/accounts/signin/ContinueWithProvider.h"
#include "hub/accounts/signin/DisplayRemoteLoginCode.h"
#include "hub/accounts/signin/PrivacyConsent.h"
#include "hub/accounts/signin/Welcome.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/platform/LumoraPrivacyConsent.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/platform/UrlOpener.h"
#include "support/hub/HubUITest.h"

#include <cstdlib>
#include <map>

namespace Corvanta::VLW::Hub {

/// A hub service that answers each function with the reply the test set for it, or fails as a lost
/// network would when it has none. It keeps every request.
class ScriptedCloud : public IHubAPIClient {
public:
    std::map<std::string, std::string> Replies;
    std::vector<HubAPIClientArgs> Requests;

    Task<std::string> SendRequestAsync(HubAPIClientArgs args, int, CancellationToken) override {
        Requests.push_back(args);
        const auto reply = Replies.find(args.FunctionName);
        if (reply == Replies.end())
            return FailedTask<std::string>(std::runtime_error("unreachable"));
        return CompletedTask(reply->second);
    }
    std::vector<std::string> Functions() const {
        std::vector<std::string> names;
        for (const auto& request : Requests)
            names.push_back(request.FunctionName);
        return names;
    }
};

constexpr const char* kOk = R"({"Status":"OK"})";

/// The scripted service as the real client reads it: a reply whose status is not "OK" is the hub's error.
class CheckedCloud : public IHubAPIClient {
public:
    explicit CheckedCloud(ScriptedCloud& service) : m_Service(service) {}
    Task<std::string> SendRequestAsync(HubAPIClientArgs args, int timeout, CancellationToken token) override {
        return Checked(m_Service.SendRequestAsync(std::move(args), timeout, std::move(token)));
    }

private:
    static Task<std::string> Checked(Task<std::string> reply) {
        std::string text = co_await reply;
        HubAPIClient::CheckResponseForHubError(text);
        co_return text;
    }
    ScriptedCloud& m_Service;
};

class FixedNameGenerator : public Lumora::Infrastructure::NameGenerator::INameGenerator {
public:
    std::string GenerateName() override { return "SwiftTender042"; }
    std::string GenerateName(VellowayHubGame) override { return GenerateName(); }
    std::string GenerateNameForCurrentGame() override { return GenerateName(); }
};

class CleanProfanityFilter : public Lumora::Infrastructure::IProfanityFilter {
public:
    std::vector<std::string> BadWords;
    Task<bool> IsBadWordAsync(std::string word, Lumora::Infrastructure::ProfanityFilteringContext) override {
        return CompletedTask(std::ranges::find(BadWords, word) != BadWords.end());
    }
    Task<std::string> FilterWordAsync(std::string word,
                                      Lumora::Infrastructure::ProfanityFilteringContext) override {
        return CompletedTask(word);
    }
};

class RecordingUrlOpener : public Lumora::Infrastructure::IUrlOpener {
public:
    std::vector<std::string> Opened;
    Task<bool> TryOpenUrlAsync(std::string url) override {
        Opened.push_back(url);
        return CompletedTask(true);
    }
};

/// The hub's UI with the real sign-in screens over fake accounts and a scripted hub service. The profile
/// screens are still the test screens.
class SignInUITest : public HubUITest {
protected:
    SignInUITest() {
        Project().Unbind<HubViewState>(HubViewStateType::Welcome);
        BindHubScreen<Welcome>(Project());
        BindHubScreen<PrivacyConsent>(Project());
        BindHubScreen<PrivacyPolicy>(Project());
        BindHubScreen<ContinueWithProvider>(Project());
        BindHubScreen<ContinueWithConsole>(Project());
        BindHubScreen<ContinueWithEmail_Address>(Project());
        BindHubScreen<ContinueWithEmail_EnterRemoteLoginCode_Login>(Project());
        BindHubScreen<ContinueWithEmail_EnterRemoteLoginCode_CreateAccount>(Project());
        BindHubScreen<DisplayRemoteLoginCode>(Project());
        BindHubScreen<EnterRemoteLoginCode>(Project());
        BindHubScreen<RemoteLoginSuccessful>(Project());
        BindHubScreen<TestScreen<HubViewStateType::CreateProfile>>(Project());
        Project().BindInstance<Lumora::Infrastructure::ILumoraPrivacyConsent>(Consent);
        Project().BindInstance<Lumora::Infrastructure::IUrlOpener>(Urls);
        Project().BindInstance<Lumora::Infrastructure::NameGenerator::INameGenerator>(Names);
        Project().BindInstance<Lumora::Infrastructure::IProfanityFilter>(Profanity);
        Project().BindInstance<IGenericLumoraPopupProvider>(Popups);
        HubAPIManager::Initialise(Environments, Tokens, Tokens, Service);
    }

    // The UI goes while the services that its screens still wait on are here.
    ~SignInUITest() override {
        if (Root) {
            Root.Destroy();
            Step();
        }
    }

    /// The hub opened from the front end by a player who is signed out.
    HubViewManager& OpenSignedOut() {
        HubViewManager& view = AttachView();
        Hub.ShowHub(HubTabType::Profile);
        Step();
        return view;
    }

    /// Presses a control, and lets the frame that follows run.
    void Press(std::string_view id) {
        User.Press(id);
        Step();
    }

    ScriptedCloud Service;
    Lumora::Infrastructure::LumoraPrivacyConsent Consent;
    RecordingUrlOpener Urls;
    FixedNameGenerator Names;
    CleanProfanityFilter Profanity;
};

} // namespace Corvanta::VLW::Hub
