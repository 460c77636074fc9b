/*
 * Drives the hub's profile, new-profile, consent, error and reconnecting screens through simulated
 * presses and typing, over fake accounts, avatars, audio and chat. The fixture binds the screens
 * and passes the fakes to the hub; its opening helper then attaches a view, signs a player in and
 * shows the hub. Tests act through the user driver or by changing a fake, and step the engine
 * where a change needs time to show. They judge the result by the stack of screens, the visible
 * texts and what the fakes recorded.
 */
#include "app/switches/Edition.h"
#include "core/ScopeExit.h"
#include "engine/automation/Targets.h"
#include "hub/accounts/profile/CreateProfile.h"
#include "hub/accounts/profile/LogoutButtonController.h"
#include "hub/accounts/profile/Profile.h"
#include "hub/accounts/profile/SocialMediaPageManager.h"
#include "hub/accounts/signin/PrivacyConsent.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/audio/ILumoraAudioPlayer.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/platform/LumoraPrivacyConsent.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/platform/UrlOpener.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/Reconnecting.h"
#include "hub/core/ui/HubClipboardManager.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "support/hub/HubUITest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using Lumora::Infrastructure::ProfanityFilteringContext;
using testing::ElementsAre;

// The generated name is not among the words the filter refuses, so it can be confirmed just as it
// is offered.
class FixedNames : public INameGenerator {
public:
    std::string GenerateName() override { return "SteamyViaduct042"; }
    std::string GenerateName(VellowayHubGame) override { return GenerateName(); }
    std::string GenerateNameForCurrentGame() override { return GenerateName(); }
};

/// Refuses exactly the words it is given.
class WordList : public Lumora::Infrastructure::IProfanityFilter {
public:
    std::set<std::string> BadWords{"Scoundrel"};
    std::vector<std::string> Asked;
    Task<bool> IsBadWordAsync(std::string word, ProfanityFilteringContext context) override {
        // Checked inside the fake, so a name submitted under another context fails whichever test
        // is running.
        EXPECT_EQ(context, ProfanityFilteringContext::Name);
        Asked.push_back(word);
        return CompletedTask(BadWords.contains(word));
    }
    Task<std::string> FilterWordAsync(std::string word, ProfanityFilteringContext) override {
        return CompletedTask(std::move(word));
    }
};

class RecordingAudio : public NullAudioPlayer {
public:
    std::vector<std::string> Played;
    // The view is copied into a string of its own, so the record stays valid after the caller's
    // text is gone.
    void PlaySfx(std::string_view id) override { Played.emplace_back(id); }
};

/// Every avatar has a picture at once.
class InstantAvatars : public IHubAvatarManager {
public:
    std::vector<std::string> Asked;
    const std::vector<HubAvatarData>& AvatarList() const override { return m_None; }
    IEvent<>& OnAvatarMetadataDownloadComplete() override { return m_Loaded; }
    void Initialise() override {}
    void ClearCache() override {}
    void GetAvatarImage(std::string avatarId, OnAvatar onComplete, Action) override {
        Asked.push_back(avatarId);
        // Runs before the request returns, so a screen has to be ready for its picture at the
        // moment it asks. The error callback is never used.
        onComplete(avatarId, Sprite::FromPixels(1, 1, {Colour{0, 0, 1, 1}}));
    }
    void GetAvatarSprite(std::string avatarId, OnAvatar onComplete, Action onError) override {
        GetAvatarImage(std::move(avatarId), std::move(onComplete), std::move(onError));
    }

private:
    std::vector<HubAvatarData> m_None;
    VLW::Hub::Event<> m_Loaded;
};

class SwitchableChat : public NullChatManager {
public:
    bool IsOnline = false;
    VLW::Hub::Event<bool> Changed{"SwitchableChat.OnChatConnectionStatusChanged"};
    bool IsConnected() const override { return IsOnline; }
    VLW::Hub::Event<bool>& OnChatConnectionStatusChanged() override { return Changed; }
    // Raises the event even if the state is unchanged, which lets a test send the same notice
    // twice.
    void Set(bool isOnline) {
        // Set before the event is raised, so a listener that calls IsConnected() from its handler
        // sees the new state.
        IsOnline = isOnline;
        Changed.Invoke(isOnline);
    }
};

/// The hub with its real profile, error and reconnecting screens over the fake accounts.
class HubProfileScreens : public HubUITest {
protected:
    explicit HubProfileScreens(EngineOptions options = {}) : HubUITest(options) {
        // Removes the profile screen bound so far, so that the one bound below takes its place.
        Project().Unbind<HubViewState>(HubViewStateType::Profile);
        Project().BindInstance<INameGenerator>(Names);
        Project().BindInstance<Lumora::Infrastructure::IProfanityFilter>(Filter);
        BindHubScreen<CreateProfile>(Project());
        BindHubScreen<Profile>(Project());
        BindHubScreen<HubErrorViewState>(Project());
        BindHubScreen<Reconnecting>(Project());
        Hub.Construct(&Audio, &Analytics, nullptr, &Logins, &Profiles, nullptr, &Avatars, &Chats, nullptr,
                      nullptr, nullptr, &Popups, &Cloud);
    }

    static HubPlayerProfile Ada(std::string avatar = "Corvanta_Stoker") {
        return {.VellowayId = "ada", .FriendCode = "TRAIN-4821", .PublicProfile = {{"ada", avatar, "Ada"}}};
    }

    // The view is attached and the player signed in before the hub is shown. Any screen other than
    // Profile is pushed on top of it, so closing that screen uncovers the profile.
    HubViewManager& OpenOn(HubViewStateType screen, HubPlayerProfile profile = Ada()) {
        HubViewManager& view = AttachView();
        SignIn(std::move(profile));
        Hub.ShowHub(HubTabType::Profile);
        if (screen != HubViewStateType::Profile)
            view.PushState(screen);
        Step();
        return view;
    }

    void Retype(std::string_view field, std::string_view text) {
        User.Press(field);
        User.Key("End");
        // Clears at most 30 characters from the end; a longer text would keep its beginning in
        // front of the new one. The longest name used here, "SteamyViaduct042", has 16.
        for (int key = 0; key < 30; ++key)
            User.Key("Backspace");
        User.Type(text);
    }

    // Lists the screens from the bottom up, so the last entry is the one on top.
    std::vector<std::string> Stack(HubViewManager& view) {
        std::vector<std::string> types;
        for (const IHubViewState* state : view.StateManager().States())
            types.push_back(ToString(state->StateType()));
        return types;
    }

    // Compares whole texts, so "Ada" is not found inside a longer line. testing::Value gives a
    // plain bool and records no failure, which lets a test expect absence as well.
    bool Shows(std::string_view text) { return testing::Value(VisibleTexts(), testing::Contains(text)); }

    FixedNames Names;
    WordList Filter;
    RecordingAudio Audio;
    InstantAvatars Avatars;
    SwitchableChat Chats;
};

TEST_F(HubProfileScreens, ConfirmingANewProfileSendsItsFirstUpdateAndLeavesOnlyTheProfile) {
    HubViewManager& view = OpenOn(HubViewStateType::Profile);
    // The avatar sent is the profile's own, whether or not its picture has come; none is the default. The
    // name offered is the one the account goes by already, and a generated one only for an account with
    // none.
    const struct {
        const char *HeldAvatar, *SentAvatar, *HeldName, *Offered;
    } kCases[] = {
        {"Corvanta_Stoker", "Corvanta_Stoker", "Ada", "Ada"},
        {"", "DEFAULT_USER", "", "SteamyViaduct042"},
    };
    for (const auto& [heldAvatar, sentAvatar, heldName, offered] : kCases) {
        HubPlayerProfile held = Ada(heldAvatar);
        held.PublicProfile->DisplayName = heldName;
        // Set before the screen is pushed, since the name it offers is taken from the profile held
        // at that time.
        Profiles.SetLocalProfile(held);
        view.PushState(HubViewStateType::CreateProfile);
        Step();
        ASSERT_EQ(TopType(), "CreateProfile");
        EXPECT_EQ(User.FindTarget("NameInputField")->Text, offered);
        EXPECT_FALSE(view.IsTabsVisible());
        EXPECT_FALSE(view.IsMainMenuBackButtonVisible());

        // Tests the first character, so the case with an avatar confirms by the button and the one
        // with an empty avatar by the key.
        if (*heldAvatar) {
            User.Press("ConfirmButton");
        } else { // Enter in the name submits as the button does.
            User.Press("NameInputField");
            User.Key("Return");
        }
        // An ASSERT, because calling back() on an empty list would be undefined.
        ASSERT_EQ(Profiles.Updates.size(), 1u);
        const auto& [sent, isInitial] = Profiles.Updates.back();
        EXPECT_TRUE(isInitial);
        EXPECT_EQ(sent.PublicProfile->DisplayName, offered);
        EXPECT_EQ(sent.PublicProfile->Avatar, sentAvatar);
        EXPECT_THAT(Stack(view), ElementsAre("Profile"));
        EXPECT_TRUE(view.IsTabsVisible());
        EXPECT_TRUE(view.IsMainMenuBackButtonVisible());
        // Done last in the pass: `sent` and `isInitial` refer into this list and would dangle once
        // it is cleared.
        Profiles.Updates.clear();
    }
}

TEST_F(HubProfileScreens, ANewProfilesNameMustBeGivenAndPassTheFilter) {
    OpenOn(HubViewStateType::CreateProfile);
    Retype("NameInputField", "");
    // An empty name is stopped at the button and does not reach the filter, as the single word in
    // Asked shows further down.
    EXPECT_FALSE(User.FindTarget("ConfirmButton")->IsEnabled);

    Retype("NameInputField", "Scoundrel");
    User.Press("ConfirmButton");
    // One entry means that the filter is asked when the name is confirmed, not at each key typed.
    EXPECT_THAT(Filter.Asked, ElementsAre("Scoundrel"));
    EXPECT_TRUE(Profiles.Updates.empty());
    EXPECT_EQ(User.FindTarget("NameInputField")->Text, "Ada"); // The profile's name comes back.
    EXPECT_TRUE(Shows("That name cannot be used. Try another."));

    User.Press("NameInputField");
    // A single further letter takes the message down, without anything being submitted.
    User.Type("s");
    EXPECT_FALSE(Shows("That name cannot be used. Try another."));
    EXPECT_EQ(TopType(), "CreateProfile");
}

TEST_F(HubProfileScreens, ARefusedFirstUpdateStillMovesOnButAnUnreachableServerStays) {
    HubViewManager& view = OpenOn(HubViewStateType::CreateProfile);
    Retype("NameInputField", "SteamyViaduct042");
    // A plain exception stands for a server that gave no answer: the screen stays open and the
    // held name is untouched, so the player can try again.
    Profiles.UpdateFailure = std::make_exception_ptr(std::runtime_error("timed out"));
    User.Press("ConfirmButton");
    EXPECT_EQ(TopType(), "CreateProfile");
    EXPECT_EQ(Profiles.Profile->PublicProfile->DisplayName, "Ada");

    // A HubErrorException counts as an answer, though a refusal, and so the flow goes on. The
    // typed name is still in the field, so the second press submits the same one.
    Profiles.UpdateFailure = std::make_exception_ptr(HubErrorException(HubError::NotLoggedIntoLumora()));
    User.Press("ConfirmButton");
    EXPECT_THAT(Stack(view), ElementsAre("Profile"));
    EXPECT_EQ(Profiles.Profile->PublicProfile->DisplayName, "SteamyViaduct042"); // Kept here all the same.
    EXPECT_TRUE(Shows("SteamyViaduct042"));
}

TEST_F(HubProfileScreens, InTheWelcomeFlowANewProfileOnlyEndsTheFlow) {
    AttachView();
    // Counts the flow's closing callback, so that running it twice would be noticed as well as not
    // running it.
    int closes = 0;
    Hub.ShowHubWelcomeFlow(HubTabType::Profile, [&] { ++closes; }, true, HubViewStateType::Welcome);
    SignIn(Ada()); // The sign-in screens have made the account.
    Hub.ViewManager()->PushState(HubViewStateType::CreateProfile);
    Step();
    // Outside the welcome flow the same button returns to the profile and leaves the hub open, so
    // the checks below need this to hold.
    ASSERT_TRUE(Hub.ViewManager()->IsWelcomeFlow);

    User.Press("ConfirmButton");
    EXPECT_EQ(Profiles.Updates.size(), 1u);
    EXPECT_FALSE(Hub.IsHubOpen()); // This flow was to close the hub once the account was made.
    EXPECT_EQ(closes, 1);
}

TEST_F(HubProfileScreens, TheProfileShowsThePlayerAndFillsInAProfileThatComesLate) {
    // A login whose name had to be replaced reaches the profile before the profile is held.
    HubViewManager& view = OpenOn(HubViewStateType::Social);
    // The profile is dropped while another screen covers Profile, so popping that screen brings
    // Profile back with nothing to show.
    Profiles.Profile.reset();
    view.PopState();
    Step();
    ASSERT_EQ(TopType(), "Profile");
    EXPECT_FALSE(Shows("Ada"));

    // No screen is pushed or reopened here: the open one has to fill itself in when the profile is
    // set.
    Profiles.SetLocalProfile(Ada());
    Step();
    EXPECT_TRUE(Shows("Ada"));
    EXPECT_TRUE(Shows("Your friend code: TRAIN-4821"));
    EXPECT_EQ(Avatars.Asked.back(), "Corvanta_Stoker");
    EXPECT_TRUE(view.IsTabsVisible());

    // Buttons of screens this build lacks are hidden, and so is sharing, which has nothing to share with.
    // The account panel always holds the privacy policy.
    EXPECT_TRUE(User.FindTarget("LogoutButton"));
    // The panel has to be open before absence is checked, because its buttons cannot be found
    // while it is folded and the checks would pass for that reason alone.
    User.Press("ManageAccountButton");
    EXPECT_TRUE(User.FindTarget("PrivacyPolicyButton"));
    for (const char* hidden : {"ReviewConsentButton", "ShareFriendCodeButton", "AvatarButton",
                               "EditNameButton", "AccountSettingsButton", "HelpAndSupportButton",
                               "DeleteAccountButton", "EnterRemoteLoginCodeButton"})
        EXPECT_FALSE(User.FindTarget(hidden)) << hidden;

    User.Press("CopyFriendCodeButton");
    // Only the code is copied, without the "Your friend code:" label shown beside it.
    EXPECT_EQ(HubClipboardManager::GetClipboardContents(), "TRAIN-4821");
    Step();
    EXPECT_TRUE(Shows("Copied!"));
}

TEST_F(HubProfileScreens, AnAccountScreenThatIsBoundIsReachedThroughManageAccount) {
    // Binding a bare test screen for this type is enough to make its button appear; with none
    // bound, the button stays hidden even in the open panel.
    BindHubScreen<TestScreen<HubViewStateType::EnterRemoteLoginCode>>(Project());
    OpenOn(HubViewStateType::Profile);
    EXPECT_FALSE(User.FindTarget("EnterRemoteLoginCodeButton")); // Folded away at first.
    User.Press("ManageAccountButton");
    Step();
    User.Press("EnterRemoteLoginCodeButton");
    EXPECT_EQ(TopType(), "EnterRemoteLoginCode");
}

TEST_F(HubProfileScreens, ARenameInPlaceIsCheckedSentAndUndoneWhenItFails) {
    // Blank and unchanged names are dropped with no message, a refused one is undone with a
    // message and the negative sound, and only "Grace" is sent.
    const struct {
        const char* typed;
        bool isSent;
        const char* shown;
        const char* sound;
    } cases[] = {
        {"   ", false, "Ada", ""},
        {"Ada", false, "Ada", ""},
        {"Scoundrel", false, "Ada", "Hub_Button_Negative"},
        {"Grace", true, "Grace", "Hub_Button_Positive"},
    };
    OpenOn(HubViewStateType::Profile);
    for (const auto& each : cases) {
        // Emptied for each case, so that the counts and the last sound belong to the name just
        // typed.
        Audio.Played.clear();
        Profiles.Updates.clear();
        Retype("NameInputField", each.typed);
        User.Key("Return");
        Step();
        EXPECT_EQ(Profiles.Updates.size(), each.isSent ? 1u : 0u) << each.typed;
        EXPECT_EQ(User.FindTarget("NameInputField")->Text, each.shown) << each.typed;
        EXPECT_EQ(Shows("That name cannot be used. Try another."), std::string(each.typed) == "Scoundrel");
        // An empty string means that the sound is not checked for that case. It also keeps back()
        // away from a list that may be empty.
        if (*each.sound)
            EXPECT_EQ(Audio.Played.back(), each.sound) << each.typed;
    }
    // The last case was the one sent, so its update is still there; its flag shows that a rename
    // is not a first update.
    EXPECT_FALSE(Profiles.Updates.back().second);
    EXPECT_EQ(Profiles.Profile->PublicProfile->DisplayName, "Grace");

    Profiles.UpdateFailure = std::make_exception_ptr(std::runtime_error("timed out"));
    Retype("NameInputField", "Hopper");
    User.Key("Return");
    Step();
    // The new name is not kept until the update succeeds, so a failure leaves "Grace" both in the
    // held profile and, once the error is dismissed, in the field.
    EXPECT_EQ(Profiles.Profile->PublicProfile->DisplayName, "Grace");
    EXPECT_EQ(TopType(), "HubError");

    User.Press("OKButton");
    Step();
    EXPECT_EQ(TopType(), "Profile");
    EXPECT_EQ(User.FindTarget("NameInputField")->Text, "Grace");
}

TEST_F(HubProfileScreens, APopupOverTheProfileSuspendsItAndSigningOutLeavesTheHub) {
    HubViewManager& view = OpenOn(HubViewStateType::Profile);
    LumoraPopupArgs args("TestPopup");
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    // Opened through the popup manager and not pushed by the test, yet it becomes the top screen
    // and is dismissed like one.
    Popups.LumoraPopup()->Open(args);
    Step();
    EXPECT_EQ(TopType(), "GenericPopup");
    EXPECT_TRUE(Shows("Ada")); // Suspended, so still drawn beneath.
    User.Press("ConfirmButton");
    EXPECT_EQ(TopType(), "Profile");

    int logouts = 0;
    const Tracked listener;
    Hub.OnLogout.Add(&listener, [&] { ++logouts; });
    User.Press("LogoutButton");
    EXPECT_EQ(Logins.Logouts, 1);
    EXPECT_FALSE(Profiles.Profile);
    EXPECT_FALSE(Hub.IsHubOpen());
    // The stack is emptied as well as the hub closed, so no screen of the signed-out player is
    // left in the view.
    EXPECT_EQ(view.StackCount(), 0);
    EXPECT_EQ(logouts, 1);
}

// The player may look at their consent again from the profile: keeping it returns there, withdrawing it signs
// them out and closes the hub.
TEST_F(HubProfileScreens, ConsentReviewedFromTheProfileIsKeptOrWithdrawn) {
    // The consent button in the account panel is there only in a build that has this screen, so
    // both the consent and the screen are bound before the hub is opened.
    Lumora::Infrastructure::LumoraPrivacyConsent consent;
    consent.SetConsent(true);
    Project().BindInstance<Lumora::Infrastructure::ILumoraPrivacyConsent>(consent);
    BindHubScreen<PrivacyConsent>(Project());
    HubViewManager& view = OpenOn(HubViewStateType::Profile);
    User.Press("ManageAccountButton");
    User.Press("ReviewConsentButton");
    Step();
    // Consent is pushed over the profile and does not replace it, which is why approving can
    // simply return there.
    EXPECT_THAT(Stack(view), ElementsAre("Profile", "PrivacyConsent"));
    User.Press("ApproveButton");
    Step();
    EXPECT_THAT(Stack(view), ElementsAre("Profile"));
    EXPECT_TRUE(consent.ConsentGranted());

    EXPECT_TRUE(User.FindTarget("ReviewConsentButton")); // The panel stays open beneath the consent.
    User.Press("ReviewConsentButton");
    Step();
    User.Press("DenyButton");
    Step();
    ASSERT_EQ(Popups.LumoraPopup()->PopupName(), "LumoraPrivacyConsentDenyPopup"); // It asks once more.
    // In this popup it is Cancel that carries the refusal through: once it is pressed the consent
    // is gone and the player is signed out.
    User.Press("CancelButton");
    Step();
    EXPECT_FALSE(consent.ConsentGranted());
    EXPECT_EQ(Logins.Logouts, 1);
    EXPECT_FALSE(Profiles.Profile);
    EXPECT_FALSE(Hub.IsHubOpen());
}

// Reports the error within the call and never runs the success callback. The base is not called,
// so nothing of the fake account changes.
class FailingLogout : public FakeLoginProviderManager {
public:
    void Logout(Action, ErrorCallback onError) override { onError(HubError::NotLoggedIntoLumora()); }
};

TEST_F(HubProfileScreens, ALogoutThatNamesAScreenShowsItAloneAndAFailedOneReportsIt) {
    HubViewManager& view = OpenOn(HubViewStateType::Profile);
    // Puts a second screen on the stack, so that finding Welcome alone proves that everything
    // beneath it was removed too.
    view.PushState(HubViewStateType::CreateProfile);
    LogoutButtonController(Hub).OnLogoutButtonPressed(HubViewStateType::Welcome);
    EXPECT_THAT(Stack(view), ElementsAre("Welcome"));
    EXPECT_TRUE(Hub.IsHubOpen());

    FailingLogout failing;
    // Constructed again only to exchange the login manager; the other services are passed as
    // before.
    Hub.Construct(&Audio, &Analytics, nullptr, &failing, &Profiles, nullptr, &Avatars, &Chats, nullptr,
                  nullptr, nullptr, &Popups, &Cloud);
    // The first logout forgot the profile, so one has to be held again for the check that a failed
    // logout keeps it.
    Profiles.SetLocalProfile(Ada());
    // The controller is a temporary that ends with this statement, which is enough here because
    // the failing login manager answers before the call returns.
    LogoutButtonController(Hub).OnLogoutButtonPressed();
    EXPECT_EQ(TopType(), "HubError");
    EXPECT_TRUE(Profiles.Profile); // Nothing was forgotten.
    EXPECT_TRUE(Hub.IsHubOpen());
}

TEST_F(HubProfileScreens, TheErrorScreenAlwaysSaysNoConnectionAndReportsEveryDismissal) {
    HubViewManager& view = OpenOn(HubViewStateType::Profile);
    int closes = 0;
    // PushState returns the general screen type. The cast holds because the fixture binds
    // HubErrorViewState for HubError.
    static_cast<HubErrorViewState*>(view.PushState(HubViewStateType::HubError))->OnClosedCallback([&] {
        ++closes;
    });
    Step();
    EXPECT_TRUE(Shows("No connection to the internet."));
    // Drops whatever was played while the screens opened, so that the dismissal's sound is the
    // only one in the list.
    Audio.Played.clear();
    User.Press("OKButton");
    EXPECT_EQ(TopType(), "Profile");
    EXPECT_THAT(Audio.Played, ElementsAre("Hub_Button_Negative"));
    EXPECT_EQ(closes, 1);

    view.PushState(HubViewStateType::HubError); // A caller that registers nothing still runs the last one.
    Step();
    // Going back counts as a dismissal just as pressing OK does, so the callback runs a second
    // time.
    User.Key("Escape");
    EXPECT_EQ(TopType(), "Profile");
    EXPECT_EQ(closes, 2);
}

TEST_F(HubProfileScreens, ReconnectingStaysTwoSecondsOnceShownAndClosesOnlyItself) {
    HubViewManager& view = OpenOn(HubViewStateType::Profile);
    Chats.Set(false); // The screen manager pushes the overlay itself.
    Step();
    ASSERT_EQ(TopType(), "Reconnecting");
    EXPECT_FALSE(view.IsTabsVisible());
    // Back must do nothing while reconnecting, or the player could leave the overlay with the
    // connection still down.
    User.Key("Escape");
    EXPECT_EQ(TopType(), "Reconnecting");

    StepSeconds(0.5);
    Chats.Set(true);
    Chats.Set(true); // A second notice starts no second countdown, which would pop the profile too.
    // At 0.5 + 1.3 = 1.8 seconds the overlay is still inside its two seconds; the next 0.4 takes
    // it to 2.2 and past them.
    StepSeconds(1.3);
    EXPECT_EQ(TopType(), "Reconnecting");
    StepSeconds(0.4);
    EXPECT_THAT(Stack(view), ElementsAre("Profile"));
    EXPECT_TRUE(view.IsTabsVisible());
    // Long enough for a second countdown to run out, had the repeated notice started one; the
    // profile must still be there.
    StepSeconds(2);
    EXPECT_THAT(Stack(view), ElementsAre("Profile"));
    User.Key("Escape");
    EXPECT_FALSE(Hub.IsHubOpen()); // The device's back works again.
}

TEST_F(HubProfileScreens, ReconnectingAfterTwoSecondsOrAlreadyConnectedShowsNoMore) {
    HubViewManager& view = OpenOn(HubViewStateType::Profile);
    Chats.Set(false);
    Step();
    // Already shown for longer than the two seconds, so nothing is left to wait for when the
    // connection returns and two steps are enough.
    StepSeconds(3);
    Chats.Set(true);
    Step(2);
    EXPECT_THAT(Stack(view), ElementsAre("Profile"));

    view.PushState(HubViewStateType::Reconnecting); // Connected by now: it goes at once, unseen.
    EXPECT_THAT(Stack(view), ElementsAre("Profile"));
    EXPECT_TRUE(view.IsTabsVisible());
    // Half a second shown leaves 2 - 0.5 = 1.5. Both values are exact in binary, so comparing
    // floats for equality is sound.
    EXPECT_EQ(Reconnecting::RemainingDelay(0.5f), 1.5f);
}

// Consoles have only the controller: the error screen takes its back and select and focuses OK, the
// reconnecting screen lets the player return to the game, and the new profile's name is not typed.
TEST_F(HubProfileScreens, OnConsolesTheControllerDrivesTheErrorReconnectingAndNewProfile) {
    // A named local, so it lasts until the test ends and is in place before any screen is opened.
    const ConsoleEdition console;
    RecordingControllerSupport controller;
    Project().BindInstance<ILumoraControllerInputSupport>(controller);
    HubViewManager& view = OpenOn(HubViewStateType::CreateProfile);
    ASSERT_EQ(TopType(), "CreateProfile");
    EXPECT_FALSE(User.FindTarget("EditAvatarButton"));
    EXPECT_FALSE(User.FindTarget("NameInputField")->IsEnabled);

    view.PushState(HubViewStateType::HubError);
    Step(2);
    EXPECT_TRUE(Shows("No connection to the internet."));
    EXPECT_EQ(controller.Selected, User.FindTarget("OKButton")->Object);
    // An ASSERT, because at() would throw if the screen had registered no such action.
    ASSERT_TRUE(controller.Callbacks.contains("HubError_Select"));
    controller.Callbacks.at("HubError_Select")({InputAction{.Name = "HubError_Select"}, {1, 0}});
    EXPECT_EQ(TopType(), "CreateProfile");
    // The closed screen has to take its callbacks back, or a later press would still reach it.
    EXPECT_FALSE(controller.Callbacks.contains("HubError_Back"));

    view.PushState(HubViewStateType::Reconnecting);
    ASSERT_TRUE(controller.Callbacks.contains("Reconnecting_ReturnToGame"));
    controller.Callbacks.at("Reconnecting_ReturnToGame")(
        {InputAction{.Name = "Reconnecting_ReturnToGame"}, {1, 0}});
    // Returning to the game closes the whole hub, including the new-profile screen underneath, and
    // not just the overlay.
    EXPECT_FALSE(Hub.IsHubOpen());
    EXPECT_FALSE(controller.Callbacks.contains("Reconnecting_ReturnToGame"));
}

} // namespace
} // namespace Corvanta

namespace Corvanta {
namespace {

// Reports success without opening anything, so a link that is followed shows up in the list and
// has no other effect.
class OpenedUrls : public Lumora::Infrastructure::IUrlOpener {
public:
    std::vector<std::string> Opened;
    Task<bool> TryOpenUrlAsync(std::string url) override {
        Opened.push_back(url);
        return CompletedTask(true);
    }
};

// A household's game has no maker's pages to follow, and its policy comes with it: the account panel
// offers no "Follow us", and its privacy policy opens in the hub, as every other link to it does.
TEST_F(HubProfileScreens, TheAccountPanelLeadsNowhereOutsideTheGame) {
    OpenedUrls urls;
    Project().BindInstance<Lumora::Infrastructure::IUrlOpener>(urls);
    // Gives the policy a screen inside the hub, which is where the button is expected to lead.
    BindHubScreen<PrivacyPolicy>(Project());
    OpenOn(HubViewStateType::Profile);
    User.Press("ManageAccountButton");
    Step();
    // Checked with the panel open, so these links are truly absent and not just folded away.
    EXPECT_FALSE(Shows("Follow us"));
    for (const char* page : {"FacebookButton", "InstagramButton", "TwitterButton", "DiscordButton"})
        EXPECT_FALSE(User.FindTarget(page)) << page;

    User.Press("PrivacyPolicyButton");
    Step();
    EXPECT_EQ(TopType(), "PrivacyPolicyPopup");
    // Despite its type's name, the policy is a screen on the stack: the shared popup stays closed.
    EXPECT_FALSE(Popups.LumoraPopup()->IsOpen());
    EXPECT_TRUE(urls.Opened.empty());
}

} // namespace
} // namespace Corvanta
