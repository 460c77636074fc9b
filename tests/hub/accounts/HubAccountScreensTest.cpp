/*
 * Walks through the account screens as a player would, pressing buttons and typing into fields,
 * then compares the view stack, the visible texts and the requests sent. The fixture binds the
 * screens and builds the hub from fake accounts, a fake profile store and a scripted service, so
 * each test chooses the answers and the moment they come. Sign-ins wait until the test completes
 * or refuses them, while other hub calls are answered from the replies set beforehand. Small fakes
 * for avatars, push permission and the notification switch record what the screens ask of them.
 */
#include "app/switches/Edition.h"
#include "core/ScopeExit.h"
#include "engine/system/Application.h"
#include "hub/accounts/profile/AvatarGroupPanel.h"
#include "hub/accounts/profile/ChangeName.h"
#include "hub/accounts/profile/PickAvatar.h"
#include "hub/accounts/settings/AccountSettings.h"
#include "hub/accounts/settings/DeleteAccountFlow.h"
#include "hub/accounts/settings/NotificationToggleController.h"
#include "hub/accounts/settings/SettingsTab.h"
#include "hub/accounts/signin/CheckEmail.h"
#include "hub/accounts/signin/ContinueWithEmail_CreateAccount.h"
#include "hub/accounts/signin/ContinueWithEmail_Login.h"
#include "hub/accounts/signin/ForgotPassword.h"
#include "hub/core/push/IPushNotificationManager.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "support/hub/SignInUITest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;

/// A catalogue of four avatars, one hidden, whose pictures come at once.
class ListedAvatars : public IHubAvatarManager {
public:
    // The order here is the order in which the tests expect the cells, with the hidden entry left
    // out.
    std::vector<HubAvatarData> Avatars{{"Stoker", "", "", false},
                                       {"Guard", "", "", false},
                                       {"Retired", "", "", true},
                                       {"Porter", "", "", false}};
    VLW::Hub::Event<> Loaded{"ListedAvatars.OnAvatarMetadataDownloadComplete"};

    const std::vector<HubAvatarData>& AvatarList() const override { return Avatars; }
    IEvent<>& OnAvatarMetadataDownloadComplete() override { return Loaded; }
    void Initialise() override {}
    void ClearCache() override {}
    // Calls back before returning, so a picture is there without waiting, and the error callback
    // is never used.
    void GetAvatarImage(std::string avatarId, OnAvatar onComplete, Action) override {
        onComplete(avatarId, Sprite::FromPixels(1, 1, {Colour{0, 0, 1, 1}}));
    }
    void GetAvatarSprite(std::string avatarId, OnAvatar onComplete, Action onError) override {
        GetAvatarImage(std::move(avatarId), std::move(onComplete), std::move(onError));
    }
};

std::string HubErrorReply(HubErrorType type) {
    // The doubled braces are how fmt writes single ones. The error type travels as its number, as
    // it does in the service's replies.
    return fmt::format(R"({{"Status":"Error","HubErrorCode":{0},"ErrorMessage":"refused"}})", int(type));
}

/// The account screens over the fake accounts, a scripted hub service, and the test profile screen.
struct AccountScreens : SignInUITest {
    AccountScreens() {
        Consent.SetConsent(true);
        BindHubScreen<ContinueWithEmail_Login>(Project());
        BindHubScreen<ForgotPassword>(Project());
        BindHubScreen<PasswordEmailSent>(Project());
        BindHubScreen<CheckEmail>(Project());
        BindHubScreen<CreateAccount_ThankYou>(Project());
        BindHubScreen<ContinueWithEmail_CreateAccount>(Project());
        BindHubScreen<PickAvatar>(Project());
        BindHubScreen<FTUEPickAvatar>(Project());
        BindHubScreen<ChangeName>(Project());
        BindHubScreen<AccountSettings>(Project());
        BindHubScreen<DeleteAccount_Confirmation>(Project());
        BindHubScreen<HubErrorViewState>(Project());
        // The managers go in by position, with null for those these screens do without. The ninth
        // place is the push manager's, which the notification test fills by constructing the hub
        // again.
        Hub.Construct(nullptr, &Analytics, nullptr, &Logins, &Profiles, nullptr, &Avatars, &Chat, nullptr,
                      nullptr, nullptr, &Popups, &Cloud);
        HubAPIManager::Initialise(Environments, Tokens, Tokens, Checked);
    }

    // Counts the calls of one hub function that the service has seen. A result of 0 is how the
    // tests show that a screen refused by itself.
    int Sent(std::string_view function) const {
        return int(std::ranges::count(Service.Functions(), function));
    }

    // Both flags matter: a sign-in without a verified address leads to CheckEmail, and one without
    // the seen flag leads to CreateProfile, so a profile lacking either would never rest on
    // Profile.
    static HubPlayerProfile Ada(std::string name = "Ada", std::string avatar = "Guard") {
        return {.VellowayId = "ada",
                .IsEmailVerified = true,
                .HasUserSeenCreateProfileScreen = true,
                .PublicProfile = {{"ada", std::move(avatar), std::move(name)}}};
    }

    /// Signed in as Ada, on the profile with `screen` pushed over it.
    HubViewManager& OpenOn(HubViewStateType screen) {
        HubViewManager& view = AttachView();
        // Signing in comes before the hub is shown, so that it opens for a known player, and the
        // screen under test is pushed only after a step has let the profile settle.
        SignIn(Ada());
        Hub.ShowHub(HubTabType::Profile);
        Step();
        view.PushState(screen);
        Step();
        return view;
    }

    void Retype(std::string_view field, std::string_view text) {
        Press(field);
        // The field is emptied by keys, as a player would do it: End puts the caret behind the
        // last character, and the 40 deletions are more than any text here needs. A longer text
        // would keep its beginning.
        User.Key("End");
        for (int key = 0; key < 40; ++key)
            User.Key("Backspace");
        User.Type(text);
        Step();
    }

    bool Shows(std::string_view text) const {
        // Compares whole texts, so a message has to match to the last full stop and a part of it
        // is not enough.
        return std::ranges::any_of(VisibleTexts(), [&](const std::string& shown) { return shown == text; });
    }
    // A target that is not there throws here, so a mistyped id fails the test instead of passing
    // for a disabled button.
    bool IsEnabled(std::string_view id) const { return User.FindTarget(id).value().IsEnabled; }
    std::string PopupName() const { return Popups.LumoraPopup()->PopupName(); }
    bool IsPopupOpen() const { return Popups.LumoraPopup()->IsOpen(); }

    /// The avatar ids whose cells are ticked, in the grid's order.
    std::vector<std::string> Ticked() const {
        std::vector<std::string> ids;
        // Inactive cells are passed over, so only those in use on the screen count.
        for (const AvatarGroupPanel* cell : Root.GetComponentsInChildren<AvatarGroupPanel>())
            if (cell->IsChecked() && cell->Object().IsActiveInHierarchy())
                ids.push_back(cell->AvatarId());
        return ids;
    }
    std::vector<std::string> Cells() const {
        std::vector<std::string> ids;
        for (const AvatarGroupPanel* cell : Root.GetComponentsInChildren<AvatarGroupPanel>())
            if (cell->Object().IsActiveInHierarchy())
                ids.push_back(cell->AvatarId());
        return ids;
    }

    ListedAvatars Avatars;
    // Built from the base's service, which exists by then because bases are constructed before
    // members.
    CheckedCloud Checked{Service};
};

TEST_F(AccountScreens, APasswordSignsInWhereTheAccountWantsAndAWrongOneIsSaidUnderTheField) {
    // Each row holds either an answer or an error, and then the stack it should leave, lowest
    // screen first. The three answers differ only in how far the account has come: address
    // unverified, profile not yet made, or both done.
    const struct {
        std::optional<HubPlayerProfile> Answer;
        std::optional<HubErrorType> Error;
        std::vector<std::string> Stack;
        std::string Message = "refused", Popup = "ServicesDownPopup";
    } cases[] = {
        {std::nullopt, HubErrorType::InvalidPassword, {"Profile", "ContinueWithEmail_Login"}},
        {std::nullopt, HubErrorType::NetworkError, {"Profile", "ContinueWithEmail_Login", "GenericPopup"}},
        // A refusal for now says why, and that the player may try again.
        {std::nullopt,
         HubErrorType::ServerError,
         {"Profile", "ContinueWithEmail_Login", "GenericPopup"},
         "Too many wrong passwords: try again in 4 seconds",
         "TryAgainPopup"},
        {HubPlayerProfile{.VellowayId = "ada"}, std::nullopt, {"CheckEmail"}},
        {Ada(), std::nullopt, {"Profile"}},
        {HubPlayerProfile{.VellowayId = "ada", .IsEmailVerified = true}, std::nullopt, {"CreateProfile"}},
    };
    AttachView();
    Hub.ShowHub(HubTabType::Profile);
    for (const auto& each : cases) {
        // A successful row replaces the screens, so the stack is laid out afresh for the next one.
        Hub.ViewManager()->ClearStack();
        Hub.ViewManager()->PushState(HubViewStateType::Profile);
        Hub.ViewManager()->PushState(HubViewStateType::ContinueWithEmail_Login);
        dynamic_cast<ContinueWithEmail_Login&>(*Hub.ViewManager()->PeekState())
            .SetUserLoginDetails("ada@example.org", "Ada Lovelace", "Guard");
        Step();
        EXPECT_TRUE(Shows("Ada Lovelace"));
        EXPECT_TRUE(Shows("ada@example.org"));
        // Nothing has been typed yet, and without a password there is nothing to send.
        EXPECT_FALSE(IsEnabled("LoginButton"));
        Retype("PasswordInputField", "correct horse 42");
        Press("LoginButton");
        const auto& sent = Logins.Requests.back().ContinueWithEmailArgs;
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->Password, "correct horse 42");
        EXPECT_EQ(sent->Email, "ada@example.org");
        // The request stays open until the test calls one of these, which lets every row choose
        // its own ending for the same steps.
        if (each.Answer)
            Logins.OnRequestComplete(*each.Answer);
        else
            Logins.OnRequestError(HubError{*each.Error, each.Message});
        Step();
        if (each.Stack == std::vector<std::string>{"CheckEmail"})
            EXPECT_EQ(TopType(), "CheckEmail"); // On whatever the sign-in left, without clearing it.
        else
            EXPECT_EQ(Stack(), each.Stack);
        const bool isWrongPassword = each.Error == HubErrorType::InvalidPassword;
        // A wrong password is told in the screen's own words under the field, and the service's
        // "refused" is not used. Every other row must not show this text.
        EXPECT_EQ(Shows("That password is not right. Try again, or reset it."), isWrongPassword);
        if (isWrongPassword) {
            Picture("ContinueWithEmail_Login-wrong");
            Press("PasswordInputField");
            User.Type("!"); // Typing again takes the error away.
            Step();
            EXPECT_FALSE(Shows("That password is not right. Try again, or reset it."));
        }
        if (IsPopupOpen()) {
            EXPECT_EQ(PopupName(), each.Popup);
            if (each.Popup == "TryAgainPopup") {
                // The service's message is set into a sentence of the popup, which adds the
                // opening words and the full stop.
                EXPECT_TRUE(Shows("Not just now. Too many wrong passwords: try again in 4 seconds."));
                Picture("ContinueWithEmail_Login-try-again");
            }
            // Closes the popup so that it does not lie over the login screen of the next row.
            Press("ConfirmButton");
        }
    }
}

TEST_F(AccountScreens, AResetMailIsAskedForTheAddressInTheFieldAndEachRefusalIsSaid) {
    HubViewManager& view = AttachView();
    Hub.ShowHub(HubTabType::Profile);
    Step();
    // The address screen is put underneath first, because the way home at the end leads back to
    // it.
    view.PushState(HubViewStateType::ContinueWithEmail_Address);
    view.PushState(HubViewStateType::ForgotPassword);
    dynamic_cast<ForgotPassword&>(*view.PeekState()).SetEmail("ada@example.org");
    Step();
    EXPECT_EQ(User.FindTarget("EmailInputField")->Text, "ada@example.org");

    // An address whose domain has no dot is refused on the device, so the service is not asked.
    Retype("EmailInputField", "ada@example");
    Press("SubmitButton");
    EXPECT_TRUE(Shows("That does not look like an e-mail address."));
    EXPECT_EQ(Sent("SendForgotPasswordEmail"), 0);

    const struct {
        HubErrorType Error;
        const char* Shown;
    } refusals[] = {
        {HubErrorType::ProfileNotFound, "We know no account with that e-mail address."},
        {HubErrorType::ErrorSendingEmail,
         "We could not send the e-mail to reset your password. Try again in a moment."},
    };
    for (const auto& [error, shown] : refusals) {
        Service.Replies["SendForgotPasswordEmail"] = HubErrorReply(error);
        // This address passes the device's own check, so the refusal that follows is the
        // service's. The button must stay usable for another try.
        Retype("EmailInputField", "bea@example.org");
        Press("SubmitButton");
        EXPECT_TRUE(Shows(shown));
        EXPECT_TRUE(IsEnabled("SubmitButton"));
    }
    Picture("ForgotPassword-unknown");
    // Looks for the retyped address in the body, since sending the one filled in at the start
    // would go unnoticed otherwise.
    EXPECT_NE(Json::Serialize(*Service.Requests.back().Body).find("bea@example.org"), std::string::npos);

    // Any other refusal is the error screen's; closing it brings back the address that was given.
    Service.Replies["SendForgotPasswordEmail"] = HubErrorReply(HubErrorType::InvalidArguments);
    Press("SubmitButton");
    EXPECT_EQ(TopType(), "HubError");
    Press("OKButton");
    EXPECT_EQ(TopType(), "ForgotPassword");
    EXPECT_EQ(User.FindTarget("EmailInputField")->Text, "ada@example.org");

    Service.Replies["SendForgotPasswordEmail"] = kOk;
    Press("SubmitButton");
    EXPECT_EQ(TopType(), "PasswordEmailSent");
    Picture("PasswordEmailSent");
    Press("HomeButton"); // Signed out, back to the address.
    EXPECT_THAT(Stack(), ElementsAre("Welcome", "ContinueWithEmail_Address"));
}

// A failed update must leave nothing behind that makes the next choice of the same avatar a repeat.
TEST_F(AccountScreens, AnAvatarChoiceIsSentOnceAndAFailedOneTicksTheKeptAvatarAgain) {
    OpenOn(HubViewStateType::PickAvatar);
    // With the hidden avatar left out, the first button is Stoker, #2 is Guard and #3 is Porter.
    // The presses below rely on these numbers.
    EXPECT_THAT(Cells(), ElementsAre("Stoker", "Guard", "Porter"));
    EXPECT_THAT(Ticked(), ElementsAre("Guard"));
    Picture("PickAvatar");

    Press("AvatarButton#2"); // The one already held.
    EXPECT_TRUE(Profiles.Updates.empty());

    Profiles.UpdateFailure = std::make_exception_ptr(std::runtime_error("timed out"));
    Press("AvatarButton#3");
    ASSERT_EQ(Profiles.Updates.size(), 1u);
    // The update carries Porter while the held profile still says Guard: the choice is sent as a
    // changed copy, and the held profile follows only when the update succeeds.
    EXPECT_EQ(Profiles.Updates[0].first.PublicProfile->Avatar, "Porter");
    EXPECT_FALSE(Profiles.Updates[0].second);
    EXPECT_EQ(TopType(), "HubError");
    EXPECT_EQ(Profiles.Profile->PublicProfile->Avatar, "Guard");
    Press("OKButton");
    EXPECT_EQ(TopType(), "PickAvatar");
    EXPECT_THAT(Ticked(), ElementsAre("Guard"));

    Profiles.UpdateFailure = nullptr;
    Press("AvatarButton#3");
    // The same press counts as a new choice because the failed one was not remembered.
    EXPECT_EQ(Profiles.Updates.size(), 2u);
    EXPECT_EQ(Profiles.Profile->PublicProfile->Avatar, "Porter");
    EXPECT_THAT(Ticked(), ElementsAre("Porter"));
    EXPECT_EQ(TopType(), "PickAvatar"); // It stays until the player goes back.

    Avatars.Avatars.push_back({"Driver", "", "", false}); // A reload rebuilds the grid.
    // A new entry in the list is not noticed by itself; this event is what makes the screen read
    // the catalogue again. The tick has to survive the rebuild.
    Avatars.Loaded.Invoke();
    Step();
    EXPECT_THAT(Cells(), ElementsAre("Stoker", "Guard", "Porter", "Driver"));
    EXPECT_THAT(Ticked(), ElementsAre("Porter"));
}

TEST_F(AccountScreens, AFirstAvatarIsKeptHereOnlyUntilTheProfileIsMade) {
    HubViewManager& view = OpenOn(HubViewStateType::CreateProfile);
    view.PushState(HubViewStateType::FTUEPickAvatar);
    Step();
    Press("AvatarButton");
    EXPECT_TRUE(Profiles.Updates.empty());
    EXPECT_EQ(Sent("UpdateProfile"), 0);
    // Here the pick goes straight into the held profile, from Guard to Stoker, and the screen
    // closes itself. Neither the profile store nor the service hears of it yet.
    EXPECT_EQ(Profiles.Profile->PublicProfile->Avatar, "Stoker");
    EXPECT_EQ(TopType(), "CreateProfile");
}

TEST_F(AccountScreens, ANewNameIsCheckedSentAndAFailedSaveKeepsTheOldOne) {
    OpenOn(HubViewStateType::ChangeName);
    EXPECT_EQ(User.FindTarget("NameInputField")->Text, "Ada");
    // The screen notes the program losing its focus and being paused, each with its new value.
    Logged.Lines.clear();
    Application::Events().OnFocusChanged(false);
    Application::Events().OnPauseChanged(true);
    EXPECT_THAT(Logged.Lines, testing::IsSupersetOf(
                                  {testing::HasSubstr("ChangeDisplayNameUI: OnApplicationFocus [false]"),
                                   testing::HasSubstr("ChangeDisplayNameUI: OnApplicationPause [true]")}));
    Press("SaveButton"); // Unchanged: the same as going back.
    EXPECT_EQ(TopType(), "Profile");
    EXPECT_TRUE(Profiles.Updates.empty());

    // Saving the unchanged name closed the screen, so it has to be opened again.
    Hub.ViewManager()->PushState(HubViewStateType::ChangeName);
    Step();
    Retype("NameInputField", "");
    EXPECT_FALSE(IsEnabled("SaveButton"));
    Profanity.BadWords = {"Scoundrel"};
    Retype("NameInputField", "Scoundrel");
    Press("SaveButton");
    EXPECT_TRUE(Shows("That name cannot be used. Try another."));
    // A refused name does not stay in the field: the kept one comes back, so a second press would
    // not send the bad word.
    EXPECT_EQ(User.FindTarget("NameInputField")->Text, "Ada");
    EXPECT_TRUE(Profiles.Updates.empty());
    Picture("ChangeName-refused");

    // A refusal and a lost connection alike keep the name the server has, so the same save goes again.
    for (const std::exception_ptr& failure :
         {std::make_exception_ptr(HubErrorException(HubError::InvalidArguments())),
          std::make_exception_ptr(std::runtime_error("unreachable"))}) {
        // One failure is the hub's own exception and the other a plain runtime error. Both must
        // end on the error screen, so handling only the hub's type would not be enough.
        Profiles.UpdateFailure = failure;
        Retype("NameInputField", "Ada Lovelace");
        Press("SaveButton");
        EXPECT_EQ(TopType(), "HubError");
        EXPECT_EQ(Profiles.Profile->PublicProfile->DisplayName, "Ada");
        Press("OKButton");
        // Stops the test if the screen is not back, since the next round types into its field.
        ASSERT_EQ(TopType(), "ChangeName");
        EXPECT_EQ(User.FindTarget("NameInputField")->Text, "Ada");
        // The player must be able to leave after a failed save.
        EXPECT_TRUE(IsEnabled("BackButton#2"));
    }
    Profiles.UpdateFailure = nullptr;
    Retype("NameInputField", "Ada Lovelace");
    Press("SaveButton");
    // Two failed saves and the good one. The unchanged, empty and forbidden names have added
    // nothing.
    EXPECT_EQ(Profiles.Updates.size(), 3u);
    EXPECT_EQ(Profiles.Profile->PublicProfile->DisplayName, "Ada Lovelace");
    EXPECT_EQ(TopType(), "Profile");
}

TEST_F(AccountScreens, DeletingAsksTwiceAndAnUnconfirmedDeletionSaysSo) {
    OpenOn(HubViewStateType::AccountSettings);
    // Cancelling either question sends nothing.
    for (int questions = 1; questions <= 2; ++questions) {
        // The first round cancels the first question; the second confirms that one and cancels the
        // one after it.
        Press("DeleteAccountButton");
        if (questions == 2)
            Press("ConfirmButton");
        EXPECT_EQ(PopupName(), questions == 1 ? "OpenLoseFriendsAndChatsPopup" : "AccountWillBeDeletedPopup");
        // The first says what goes with the account, the stars too.
        if (questions == 1) {
            EXPECT_TRUE(Shows("You will lose your friends, your groups and the stars you have won."));
            Picture("DeleteAccount-WhatGoes");
        }
        Press("CancelButton");
        EXPECT_EQ(Sent("PlayerDeletesAccount"), 0);
    }

    for (const char* reply : {R"({"Status":"OK","AccountDeleted":false})", "unreachable"}) {
        // Two ways to fail: the service answers OK but says the account was not deleted, or it has
        // no reply at all, which is made by erasing the scripted one. An OK status alone is
        // therefore no proof of deletion.
        if (std::string_view(reply) == "unreachable")
            Service.Replies.erase("PlayerDeletesAccount");
        else
            Service.Replies["PlayerDeletesAccount"] = reply;
        Press("DeleteAccountButton");
        // The first press answers what will be lost, the second the final question. The request
        // goes out only after both.
        Press("ConfirmButton");
        Press("ConfirmButton");
        ASSERT_TRUE(IsPopupOpen()) << reply;
        EXPECT_EQ(PopupName(), "ErrorPopup");
        EXPECT_TRUE(Shows("We could not delete your account. Try again in a moment."));
        // There is nothing left to choose, so confirming is the only way out of this popup.
        EXPECT_FALSE(User.FindTarget("CancelButton"));
        Press("ConfirmButton");
        EXPECT_EQ(TopType(), "AccountSettings");
        // The account still exists, so the player must stay signed in and can try again from the
        // same screen.
        EXPECT_TRUE(Profiles.Profile);
    }
    Picture("DeleteAccount-ErrorPopup");

    int logouts = 0;
    const Tracked listener;
    Hub.OnLogout.Add(&listener, [&] { ++logouts; });
    Service.Replies["PlayerDeletesAccount"] = R"({"Status":"OK","AccountDeleted":true})";
    Press("DeleteAccountButton");
    Press("ConfirmButton");
    Press("ConfirmButton");
    EXPECT_THAT(Stack(), ElementsAre("Welcome", "DeleteAccount_Confirmation"));
    EXPECT_FALSE(Profiles.Profile);
    // Deleting counts as one logout for the listeners, so whatever clears its data on that event
    // does so here too.
    EXPECT_EQ(logouts, 1);
    // The account is gone, so going back from here would lead to screens without a player. The
    // device's back button is off until the confirmation is pressed and must work again
    // afterwards.
    EXPECT_FALSE(Hub.ViewManager()->IsHardwareBackButtonEnabled());
    Picture("DeleteAccount_Confirmation");
    Press("ConfirmButton");
    EXPECT_FALSE(Hub.IsHubOpen());
    EXPECT_TRUE(Hub.ViewManager()->IsHardwareBackButtonEnabled());
}

TEST_F(AccountScreens, SigningOutFromTheSettingsForgetsThePlayerAndLeavesTheHub) {
    OpenOn(HubViewStateType::AccountSettings);
    int logouts = 0;
    const Tracked listener;
    Hub.OnLogout.Add(&listener, [&] { ++logouts; });
    Picture("AccountSettings");
    Press("LogoutButton");
    EXPECT_EQ(logouts, 1);
    // Exactly one: the login fake counts every logout, so a second call from another part of the
    // clean-up would show.
    EXPECT_EQ(Logins.Logouts, 1);
    EXPECT_FALSE(Profiles.Profile);
    // The friends belong to the player who left, and the next one to sign in must not see them.
    EXPECT_FALSE(Hub.FriendsManager().GetFriendsList());
    EXPECT_FALSE(Hub.IsHubOpen());
}

// A game's profile screen has the code from another device already, so its account settings do not.
TEST_F(AccountScreens, TheSettingsOfAGameOfferNoCodeFromAnotherDevice) {
    OpenOn(HubViewStateType::AccountSettings);
    for (const char* shown : {"ChangePasswordButton", "LogoutButton", "DeleteAccountButton"})
        EXPECT_TRUE(User.FindTarget(shown)) << shown;
    EXPECT_FALSE(User.FindTarget("EnterRemoteLoginCodeButton"));
}

// Only the address's confirmation ends the wait; the error screen over it is no reason to sign out.
TEST_F(AccountScreens, CheckingTheAddressPollsUntilItIsConfirmedAndSurvivesTheErrorScreen) {
    HubViewManager& view = AttachView();
    SignIn({.VellowayId = "ada"});
    Hub.ShowHub(HubTabType::Profile);
    Step();
    view.ClearStack();
    view.PushState(HubViewStateType::CheckEmail);
    Step();
    // This player holds a token, so each look at the address is one LoginWithToken call.
    const auto polls = [&] { return std::ranges::count(Service.Functions(), "LoginWithToken"); };
    // The first poll goes out as soon as the screen opens, without waiting for the interval.
    EXPECT_EQ(polls(), 1);
    // Just over the five seconds between polls, so exactly one more is due.
    StepSeconds(5.1);
    EXPECT_EQ(polls(), 2);
    Picture("CheckEmail");

    // A mail that could not be sent is answered with a popup on this screen, while any other
    // refusal opens the error screen over it. The two replies take the two ways in turn.
    Service.Replies["ResendVerificationEmail"] = HubErrorReply(HubErrorType::ErrorSendingEmail);
    Press("ResendButton");
    EXPECT_EQ(PopupName(), "VerificationEmailNotSentPopup");
    Press("CancelButton");
    Service.Replies["ResendVerificationEmail"] = HubErrorReply(HubErrorType::InvalidArguments);
    Press("ResendButton");
    EXPECT_EQ(TopType(), "HubError");
    // Covering the screen must not be taken for leaving it, which would sign the player out and
    // drop the token.
    EXPECT_EQ(Logins.Logouts, 0);
    EXPECT_EQ(Tokens.Token(), "token");
    Press("OKButton");
    EXPECT_EQ(TopType(), "CheckEmail");
    const auto before = polls();
    StepSeconds(5.1);
    // Only growth is asked for, because what matters is that polling runs again after the error
    // screen has closed.
    EXPECT_GT(polls(), before);

    // From here on the poll finds a verified address. The seen flag is set too, which is why the
    // way ends at Profile and not at CreateProfile.
    Service.Replies["LoginWithToken"] =
        R"({"Status":"OK","Token":"token","PlayerProfile":{"VellowayId":"ada",)"
        R"("IsEmailVerified":true,"HasUserSeenCreateProfileScreen":true}})";
    StepSeconds(5.1);
    EXPECT_EQ(TopType(), "CreateAccount_ThankYou");
    EXPECT_EQ(Logins.Logouts, 0);
    EXPECT_TRUE(Profiles.Profile->IsEmailVerified);
    // The thank-you screen moves on by itself within this time.
    StepSeconds(5.1);
    EXPECT_THAT(Stack(), ElementsAre("Profile"));
}

TEST_F(AccountScreens, LeavingTheCheckOfAnUnconfirmedAddressSignsOut) {
    HubViewManager& view = AttachView();
    SignIn({.VellowayId = "ada"});
    Hub.ShowHub(HubTabType::Profile);
    Step();
    view.PushState(HubViewStateType::CheckEmail);
    Step();
    // Popping the screen while the address is still unverified is a real departure, unlike being
    // covered by another screen, and ends the login.
    view.PopState();
    EXPECT_EQ(Logins.Logouts, 1);
    EXPECT_FALSE(Profiles.Profile);
}

TEST_F(AccountScreens, ANewPasswordMustBeLongEnoughAndTypedTwiceAlike) {
    // The length is judged before the comparison: "short" with "longer1" breaks both rules and
    // gets the message about length. Case counts, so "Secret1" and "secret1" differ. A null error
    // marks a password that is sent.
    const struct {
        const char *First, *Second, *Error;
    } cases[] = {
        {"short", "short", "A password needs at least six characters."},
        {"short", "longer1", "A password needs at least six characters."},
        {"Secret1", "secret1", "The two passwords are not the same."},
        {"😀😀xy", "😀😀xy", nullptr}, // Four characters, but six units of UTF-16.
        {"secret", "secret", nullptr},
    };
    HubViewManager& view = AttachView();
    Hub.ShowHub(HubTabType::Profile);
    view.PushState(HubViewStateType::ContinueWithEmail_CreateAccount);
    dynamic_cast<ContinueWithEmail_CreateAccount&>(*view.PeekState()).SetEmailAddress("bea@example.org");
    Step();
    EXPECT_TRUE(Shows("bea@example.org"));
    EXPECT_FALSE(IsEnabled("CreateAccountButton"));
    for (const auto& [first, second, error] : cases) {
        // The count is taken before each attempt, because earlier rows may already have sent
        // requests.
        const size_t sent = Logins.Requests.size();
        Retype("Password1InputField", first);
        Retype("Password2InputField", second);
        Press("CreateAccountButton");
        if (error) {
            EXPECT_TRUE(Shows(error)) << first;
            EXPECT_EQ(Logins.Requests.size(), sent);
        } else {
            ASSERT_EQ(Logins.Requests.size(), sent + 1) << first;
            EXPECT_EQ(Logins.Requests.back().ContinueWithEmailArgs->Password, first);
            // The player has typed no name on this screen, so the sign-up supplies one.
            EXPECT_EQ(Logins.Requests.back().DisplayName, "SwiftTender042");
            // Refusing the accepted passwords keeps the screen open for the next row.
            Logins.OnRequestError(HubError::InvalidArguments());
            Step();
            EXPECT_EQ(PopupName(), "ServicesDownPopup");
            Press("ConfirmButton");
        }
    }
    // The handler of the last request is called once more, now with a profile, to see where a
    // success leads. Its address is unverified, so the check follows.
    Logins.OnRequestComplete({.VellowayId = "bea"});
    Step();
    EXPECT_THAT(Stack(), ElementsAre("CheckEmail"));
}

// The hub holds a new password until its mailed link confirms it, and signs nobody in meanwhile: the check
// asks again with the same password, mails the link again with it, and signs in once the hub lets it.
TEST_F(AccountScreens, ANewPasswordWaitsForItsLinkAndTheCheckAsksWithItUntilItSignsIn) {
    HubViewManager& view = AttachView();
    Hub.ShowHub(HubTabType::Profile);
    view.PushState(HubViewStateType::ContinueWithEmail_CreateAccount);
    dynamic_cast<ContinueWithEmail_CreateAccount&>(*view.PeekState()).SetEmailAddress("bea@example.org");
    Step();
    Retype("Password1InputField", "secret 42");
    Retype("Password2InputField", "secret 42");
    Press("CreateAccountButton");
    ASSERT_EQ(Logins.Requests.size(), 1u);
    // This error is the hub's way of saying that the link has not been opened yet. It must lead to
    // the check and not to an error popup.
    const HubError waiting{HubErrorType::UserNotFound, "Open the link that was mailed to this address"};
    Logins.OnRequestError(waiting);
    Step();
    EXPECT_THAT(Stack(), ElementsAre("CheckEmail"));
    // No token has been given out yet, so the check cannot poll with one and repeats the sign-in
    // with address and password instead.
    EXPECT_EQ(Sent("LoginWithToken"), 0);
    // Returns a copy of the newest request's credentials, so later requests do not change what was
    // read.
    const auto lastAsked = [&] { return *Logins.Requests.back().ContinueWithEmailArgs; };
    ASSERT_EQ(Logins.Requests.size(), 2u);
    EXPECT_EQ(lastAsked().Email, "bea@example.org");
    EXPECT_EQ(lastAsked().Password, "secret 42");
    EXPECT_EQ(lastAsked().Trace, "CheckEmail");
    // The next ask waits for the answer, and then five seconds.
    StepSeconds(5.1);
    EXPECT_EQ(Logins.Requests.size(), 2u);
    Logins.OnRequestError(waiting);
    StepSeconds(5.1);
    EXPECT_EQ(Logins.Requests.size(), 3u);
    Picture("CheckEmailForANewPassword");

    // The resend asks for the sign-up again, which mails a new link.
    Service.Replies["PlayerContinuesWithProvider"] = HubErrorReply(HubErrorType::UserNotFound);
    Press("ResendButton");
    EXPECT_EQ(PopupName(), "ResendVerificationEmailPopup");
    EXPECT_EQ(Sent("ResendVerificationEmail"), 0);
    Press("ConfirmButton");
    Service.Replies["PlayerContinuesWithProvider"] = HubErrorReply(HubErrorType::ErrorSendingEmail);
    Press("ResendButton");
    EXPECT_EQ(PopupName(), "VerificationEmailNotSentPopup");
    Press("CancelButton");

    // Confirmed: the sign-in clears the screens for the age gate, which signs nobody out, and comes back
    // with the profile.
    const auto onSignedIn = Logins.OnRequestComplete;
    view.ClearStack();
    EXPECT_EQ(Logins.Logouts, 0);
    onSignedIn({.VellowayId = "bea", .IsEmailVerified = true});
    Step();
    EXPECT_EQ(TopType(), "CreateAccount_ThankYou");
    ASSERT_TRUE(Profiles.Profile);
    EXPECT_EQ(Profiles.Profile->VellowayId, "bea");
    const size_t asked = Logins.Requests.size();
    // Long enough for two more asks, had they gone on, and for the thank-you screen to pass. This
    // profile lacks the seen flag, so the player ends at CreateProfile.
    StepSeconds(10.2);
    EXPECT_EQ(Logins.Requests.size(), asked); // No more asking once signed in.
    EXPECT_THAT(Stack(), ElementsAre("CreateProfile"));
}

// The settings tab is the consoles': there the controller also leaves, goes back and turns to Social.
TEST_F(AccountScreens, OnConsolesTheSettingsTabStartsAtSignOutAndTheControllerMovesOn) {
    // The edition and the controller are set up before the tab is bound and opened, as the tab
    // depends on both.
    const ConsoleEdition console;
    RecordingControllerSupport controller;
    Project().BindInstance<ILumoraControllerInputSupport>(controller);
    BindHubScreen<SettingsTab>(Project());
    BindHubScreen<TestScreen<HubViewStateType::SocialConsoles>>(Project());
    OpenOn(HubViewStateType::Settings);
    ASSERT_EQ(TopType(), "Settings");
    EXPECT_TRUE(Shows("[Version: v1.0.0]"));
    // A controller has no pointer, so one button has to be selected from the start.
    EXPECT_EQ(controller.Selected, User.FindTarget("LogoutButton")->Object);
    for (const char* action : {"Settings_Back", "Settings_ReturnToGame", "Settings_SwitchTabPrev"})
        EXPECT_TRUE(controller.Callbacks.contains(action)) << action;
    controller.Perform("Settings_SwitchTabNext");
    Step();
    EXPECT_EQ(TopType(), "SocialConsoles");
    // Leaving the tab must take its actions away again, or they would still answer while another
    // screen is on top.
    EXPECT_FALSE(controller.Callbacks.contains("Settings_Back"));

    Hub.ViewManager()->PushState(HubViewStateType::Settings);
    Step();
    Press("PrivacyPolicyButton");
    EXPECT_EQ(TopType(), "PrivacyPolicyPopup");
}

/// The device's permission, which it grants or withdraws as the test says.
class GrantingPush : public NullPushNotificationManager {
public:
    // The first is what the device holds now, the second what it will answer when asked next.
    bool Permission = false, Grants = true;
    // Counts requests and withdrawals alike, so one number shows how often the device was
    // troubled.
    int Asked = 0;
    bool HasNotificationPermission() const override { return Permission; }
    void RequestPermission(PermissionCallback onComplete) override {
        ++Asked;
        // Set before the callback runs, so that code asking for the permission from inside it
        // already sees the new state.
        Permission = Grants;
        onComplete(Permission);
    }
    void RevokePermission(PermissionCallback onComplete) override {
        ++Asked;
        Permission = false;
        onComplete(Permission);
    }
    /// The question that a phone asks by itself after the sign-in has been answered already.
    void AutoRequestPermission(PermissionCallback onComplete) override { Invoke(onComplete, Permission); }
};

/// A switch that, like the real one, reports every move, the controller's own included.
class RecordedSwitch : public INotificationToggleHolder {
public:
    VLW::Hub::Event<bool> Changed{"RecordedSwitch.OnNotificationSettingsChanged"};
    // Holds the controller's moves only. The test plays the player by raising the event directly,
    // which adds nothing here.
    std::vector<bool> Shown;
    VLW::Hub::Event<bool>& OnNotificationSettingsChanged() override { return Changed; }
    void SetNotificationToggle(bool isOn) override {
        Shown.push_back(isOn);
        // Raised even for the controller's own moves, so the controller has to tell them from the
        // player's or it would ask the device again.
        Changed.Invoke(isOn);
    }
};

TEST_F(AccountScreens, TheNotificationSwitchShowsThePermissionAndTellsTheProfileOnlyOfChanges) {
    GrantingPush push;
    const auto constructWith = [&](IPushNotificationManager* pushManager) {
        // The same managers as in the fixture, with the push manager in its place.
        Hub.Construct(nullptr, &Analytics, nullptr, &Logins, &Profiles, nullptr, &Avatars, &Chat, pushManager,
                      nullptr, nullptr, &Popups, &Cloud);
    };
    constructWith(&push);
    const ScopeExit forget([&] { constructWith(nullptr); }); // The facade outlives this test's device.
    OpenOn(HubViewStateType::AccountSettings);
    // Declared before the controller that takes it, so it is destroyed after it.
    RecordedSwitch toggle;
    NotificationToggleController controller(Hub, toggle);
    controller.Setup();
    // Setting up shows the device's present state. The event this raises must not pass for a
    // player's choice, and the single question counted below shows that it does not.
    EXPECT_THAT(toggle.Shown, ElementsAre(false));

    toggle.Changed.Invoke(true); // The player turns it on.
    EXPECT_EQ(push.Asked, 1);    // Once: the controller's own move is not the player's.
    EXPECT_THAT(toggle.Shown, ElementsAre(false, true));
    ASSERT_EQ(Profiles.Updates.size(), 1u);
    EXPECT_TRUE(Profiles.Profile->PushNotificationsOptIn);

    toggle.Changed.Invoke(true); // The same answer again sends nothing.
    EXPECT_EQ(Profiles.Updates.size(), 1u);

    Profiles.UpdateFailure = std::make_exception_ptr(HubErrorException(HubError::InvalidArguments()));
    // Starts the count again, so that the next figure belongs to this one move.
    push.Asked = 0;
    toggle.Changed.Invoke(false);
    EXPECT_EQ(push.Asked, 1);
    // The device has already withdrawn the permission, so the switch shows off although the
    // profile could not be updated. Switch and profile may differ after a failure.
    EXPECT_EQ(toggle.Shown.back(), false);
    EXPECT_EQ(TopType(), "HubError");
    EXPECT_TRUE(Profiles.Profile->PushNotificationsOptIn); // Kept as the server has it.

    // A change made outside the app arrives through this event, and the switch has to follow it
    // without the player touching it.
    push.OnPermissionNotificationChanged(true); // Granted in the device's settings.
    EXPECT_EQ(toggle.Shown.back(), true);

    // The switch outlives the controller's use of it, so disposing has to end the subscription.
    // The move that follows must no longer reach the device.
    controller.Dispose();
    push.Asked = 0;
    toggle.Changed.Invoke(false);
    EXPECT_EQ(push.Asked, 0);
}

} // namespace
} // namespace Corvanta
