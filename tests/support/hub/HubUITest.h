#pragma once

#include "app/libs/storage/InMemoryStorage.h"
#include "app/switches/Edition.h"
#include "engine/automation/Targets.h"
#include "engine/system/Screen.h"
#include "hub/accounts/IWelcome.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/cloud/HubAPIClient.h"
#include "hub/core/cloud/LumoraCloudEnvironment.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "hub/social/chat/IHubChatManager.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScreenPictures.h"
#include "support/hub/FakeHubAccounts.h"

#include <cstdlib>

namespace Corvanta::VLW::Hub {

/// What the test screens went through, in order: "Profile.Enter", "Profile.Suspend" and so on.
inline std::vector<std::string>& ScreenLog() {
    static std::vector<std::string> log;
    return log;
}

template <HubViewStateType Type>
class TestScreen : public HubViewState {
public:
    static constexpr HubViewStateType kType = Type;
    HubViewStateType StateType() const override { return Type; }

    void OnAwake() override {
        HubViewState::OnAwake();
        Note("Awake");
    }
    void OnEnter(bool isResume) override {
        HubViewState::OnEnter(isResume);
        Note(isResume ? "EnterAgain" : "Enter");
    }
    void OnExit() override {
        HubViewState::OnExit();
        Note("Exit");
    }
    void OnSuspend() override {
        HubViewState::OnSuspend();
        Note("Suspend");
    }
    void OnResume() override {
        HubViewState::OnResume();
        Note("Resume");
    }

private:
    void Note(std::string_view hook) const {
        ScreenLog().push_back(ToString(Type) + "." + std::string(hook));
    }
};

/// Goes straight on to the tab it was given, as the real one does once the privacy consent is given.
class TestWelcome : public TestScreen<HubViewStateType::Welcome>, public IWelcome {
public:
    void SetDesiredTab(std::optional<HubTabType> tab) override { m_DesiredTab = tab; }
    void OnEnter(bool isResume) override {
        TestScreen::OnEnter(isResume);
        if (const auto tab = std::exchange(m_DesiredTab, std::nullopt))
            m_HubViewManager->SwitchToTab(*tab);
    }

private:
    std::optional<HubTabType> m_DesiredTab;
};

class RecordingChat : public NullChatManager {
public:
    std::vector<std::string> Logins;
    std::vector<FriendOnlineStatus> OwnStatuses;
    /// Whether a chat service stands behind it; none does unless a test says so.
    bool Available = false;
    void Login(const std::string& vellowayId) override { Logins.push_back(vellowayId); }
    bool IsAvailable() const override { return Available; }
    void UpdateOnlineStatus(const FriendOnlineStatus& status) override { OwnStatuses.push_back(status); }
};

/// A cloud that is never reached: every call fails as a lost network would.
class UnreachableCloud : public IHubAPIClient {
public:
    std::vector<std::string> Functions;
    Task<std::string> SendRequestAsync(HubAPIClientArgs args, int, CancellationToken) override {
        Functions.push_back(args.FunctionName);
        return FailedTask<std::string>(std::runtime_error("unreachable"));
    }
};

/// Keeps the callbacks that screens register for the controller's actions, and what it was told to select.
class RecordingControllerSupport : public ILumoraControllerInputSupport {
public:
    std::map<std::string, ActionCallback, std::less<>> Callbacks;
    SceneObject Selected;
    void RegisterActionCallback(std::string_view action, const Tracked*, ActionCallback callback) override {
        Callbacks[std::string(action)] = std::move(callback);
    }
    void UnregisterActionCallback(std::string_view action, const Tracked*) override {
        Callbacks.erase(std::string(action));
    }
    void SelectSceneObject(SceneObject object) override { Selected = object; }

    /// As a press of the action's control would: the registered callback, with that value.
    void Perform(const std::string& action, Vector2 value = {1, 0}) {
        const InputAction input{.Name = action};
        Callbacks.at(action)({input, value});
    }
};

class RecordingAnalytics : public NullLumoraAnalytics {
public:
    std::vector<std::string> Screens;
    void TrackScreenChange(const std::string& screenName) override { Screens.push_back(screenName); }
};

/// A console build of the controller edition for as long as it lives; the edition before it comes back.
class ConsoleEdition {
public:
    ConsoleEdition() {
        Edition console = Edition::Controller();
        console.IsTargetingConsolePlatform = true;
        Edition::SetCurrent(console);
    }
    ~ConsoleEdition() { Edition::SetCurrent(m_Before); }
    ConsoleEdition(const ConsoleEdition&) = delete;
    ConsoleEdition& operator=(const ConsoleEdition&) = delete;

private:
    Edition m_Before = Edition::Current();
};

/// A hub test's fixture on a headless window of the test's shape: `TEST_P` with one of `kWindowShapes`.
template <typename Fixture>
class AtWindowShape : public Fixture, public testing::WithParamInterface<glm::ivec2> {
protected:
    AtWindowShape() : Fixture({.WindowSize = this->GetParam(), .IsHeadless = true}) {}
};

/// A desktop's window at two sizes, where the hub's sheet covers two fifths of it, and a phone held upright,
/// where it covers the whole.
inline const auto kWindowShapes =
    testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1280, 720}, glm::ivec2{720, 1560});

/// The hub's UI in a headless engine, with a facade whose accounts are fakes and whose screens are the
/// test screens of Welcome, Profile and Social.
class HubUITest : public EngineTest {
protected:
    explicit HubUITest(EngineOptions options = {}) : EngineTest(options) {
        VLW::Storage::PersistentStorage::Init(std::make_shared<InMemoryStorage>());
        ScreenLog().clear();
        BindHubScreen<TestWelcome>(Project());
        BindHubScreen<TestScreen<HubViewStateType::Profile>>(Project());
        BindHubScreen<TestScreen<HubViewStateType::Social>>(Project());
        Project().BindInstance<HubManager>(Hub);
        Cloud.Construct(&Environments, &Tokens, &Tokens, &Client, nullptr, nullptr);
        PersistentDataManager::SetSecretsFolder(DataFolder.Path);
        Tokens.SetToken("token");
        Profiles.Facade = &Hub;
        Hub.Construct(nullptr, &Analytics, nullptr, &Logins, &Profiles, nullptr, nullptr, &Chat, nullptr,
                      nullptr, nullptr, &Popups, &Cloud);
        Hub.Initialise();
    }

    // The UI goes before the facade, as the menus' scene goes before the project's container.
    ~HubUITest() override {
        if (Root) {
            Root.Destroy();
            Step();
        }
        PersistentDataManager::SetSecretsFolder({});
        VLW::Storage::PersistentStorage::Reset();
    }

    /// Makes the hub's UI in the scene and hands it to the facade.
    HubViewManager& AttachView() {
        Root = Make("HubViewManager {}");
        HubViewManager& view = *Root.GetComponent<HubViewManager>();
        Hub.InitialiseHubView(view);
        Step();
        return view;
    }

    void SignIn(HubPlayerProfile profile = {.VellowayId = "ada"}) {
        Logins.IsSignedIn = true;
        Profiles.OnLoginComplete(profile, {}, {});
    }

    /// Checks that what the window shows fits it: every text whole, in sight and clear of the others, and
    /// every control inside the window. The picture itself is taken for a person to look at only when
    /// CORVANTA_TEST_PICTURES names a folder.
    void Picture(std::string_view name) {
        ExpectEverythingFits(name);
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES"))
            EXPECT_THAT(
                User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/{1}.png"}})", folder, name)),
                testing::Not(testing::HasSubstr("error")));
    }

    /// The screens on the stack by type, the bottom one first.
    std::vector<std::string> Stack() const {
        std::vector<std::string> types;
        for (const IHubViewState* state : Hub.ViewManager()->StateManager().States())
            types.push_back(ToString(state->StateType()));
        return types;
    }
    const ILumoraPopup& Popup() { return Hub.ViewManager()->LumoraPopup(); }

    std::string TopType() {
        const IHubViewState* top = Hub.ViewManager() ? Hub.ViewManager()->PeekState() : nullptr;
        return top ? ToString(top->StateType()) : "";
    }

    LumoraCloudEnvironmentSettingsProvider Environments{HubEnvironmentProvider{}};
    LumoraCloudTokenProvider Tokens;
    UnreachableCloud Client;
    HubCloudServices Cloud;
    FakeLoginProviderManager Logins;
    FakeHubProfileManager Profiles;
    RecordingChat Chat;
    RecordingAnalytics Analytics;
    GenericLumoraPopupProvider Popups;
    HubManager Hub;
    SceneObject Root;
};

} // namespace Corvanta::VLW::Hub
