#include "hub/accounts/age/ParentVerification.h"

#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/age/LumoraAgeGateHelper.h"
#include "hub/accounts/signin/CheckEmail.h"
#include "hub/core/ui/FullscreenSpinner.h"
#include "support/hub/SignInUITest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;

/// The consent service as the screens use it: answers as scripted, and what was asked.
class ScriptedConsent : public VLW::KWS::IKWSProvider {
public:
    std::vector<std::string> Calls;
    std::optional<bool> UpdateSucceeds = true; ///< Absent: the call fails.

    Task<AgeGateResult> AgeGateAsync(VLW::KWS::AgeGateArgs) override {
        return CompletedTask(AgeGateResult());
    }
    Task<VLW::KWS::CreateKWSAccountResult> CreateKWSAccountAsync(VLW::KWS::CreateKWSAccountArgs) override {
        return CompletedTask(VLW::KWS::CreateKWSAccountResult());
    }
    Task<VLW::KWS::ResendParentPermissionsEmailResult>
    ResendParentPermissionsEmailAsync(VLW::KWS::ResendParentPermissionEmailArgs args) override {
        Calls.push_back(fmt::format("Resend {0}", args.ChildId));
        return CompletedTask(VLW::KWS::ResendParentPermissionsEmailResult{true});
    }
    Task<VLW::KWS::UpdateParentEmailResult>
    UpdateParentEmailAsync(VLW::KWS::UpdateParentEmailArgs args) override {
        Calls.push_back(fmt::format("UpdateParentEmail {0} {1}", args.ChildId, args.ParentEmail));
        if (!UpdateSucceeds)
            return FailedTask<VLW::KWS::UpdateParentEmailResult>(std::runtime_error("unreachable"));
        return CompletedTask(VLW::KWS::UpdateParentEmailResult{*UpdateSucceeds});
    }
};

constexpr const char* kVerificationReply =
    R"({"Status":"OK","PlayerProfile":{"VellowayId":"kid","IsEmailVerified":true,)"
    R"("ChildPermissions":{"ChildId":31,"Permissions":{"Lumora.AccountCreation":false}}}})";

struct ParentScreens : SignInUITest {
    ParentScreens() {
        BindHubScreen<ParentVerification>(Project());
        BindHubScreen<ParentVerificationEmailAddress>(Project());
        BindHubScreen<CheckEmail>(Project());
        Project().BindInstance<VLW::KWS::IKWSProvider>(Consent);
        LumoraAgeGateHelper::SetDateOfBirth(DateTime::FromDate(2015, 4, 2));
    }

    static HubPlayerProfile Kid(int childId) {
        return {.VellowayId = "kid",
                .IsEmailVerified = true,
                .ChildPermissions =
                    ChildPermissions{.ChildId = childId, .Permissions = {{"Lumora.AccountCreation", false}}}};
    }

    /// Signed in with `profile`, on `type` alone.
    void Open(HubViewStateType type, HubPlayerProfile profile) {
        if (!Root)
            AttachView();
        SignIn(profile);
        Hub.ShowHub(HubTabType::Profile);
        Step();
        ShowParentVerificationScreen(*Hub.ViewManager(), type, std::move(profile));
        Step();
    }

    void Submit(std::string_view address) {
        Press("ParentEmailInputField");
        User.Type(address);
        Step();
        Press("NextButton");
    }

    bool IsEnabled(std::string_view id) const { return User.FindTarget(id).value().IsEnabled; }
    bool Shows(std::string_view text) const {
        return std::ranges::any_of(VisibleTexts(), [&](const std::string& shown) { return shown == text; });
    }
    int Sent(std::string_view function) const {
        return int(std::ranges::count(Service.Functions(), function));
    }

    ScriptedConsent Consent;
};

TEST_F(ParentScreens, TheFirstAddressAsksForConsentWithTheBirthDateAndLeadsToTheWaitingScreen) {
    Open(HubViewStateType::ParentVerificationEmailAddress, Kid(-1));
    EXPECT_FALSE(IsEnabled("NextButton"));
    Picture("ParentVerificationEmailAddress");

    Submit("mum@example");
    EXPECT_TRUE(Shows("That does not look like an e-mail address."));
    EXPECT_EQ(Sent("PlayerRequestsParentalVerification"), 0);
    Picture("ParentVerificationEmailAddress-invalid");
    Press("ParentEmailInputField");
    User.Key("End");
    User.Type(".org");
    Step();
    EXPECT_FALSE(Shows("That does not look like an e-mail address."));

    Service.Replies["PlayerRequestsParentalVerification"] = kVerificationReply;
    Press("NextButton");
    ASSERT_EQ(Sent("PlayerRequestsParentalVerification"), 1);
    // The waiting screen asks after the answer at once, so the request is not the last one.
    const auto request = std::ranges::find(
        Service.Requests, std::string("PlayerRequestsParentalVerification"), &HubAPIClientArgs::FunctionName);
    ASSERT_NE(request, Service.Requests.end());
    const std::string body = Json::Serialize(*request->Body);
    EXPECT_NE(body.find("mum@example.org"), std::string::npos) << body;
    EXPECT_NE(body.find("2015-04-02"), std::string::npos) << body;
    EXPECT_NE(body.find("SwiftTender042"), std::string::npos) << body;
    // The language of the culture, and without a stored age check the country of its region.
    EXPECT_NE(body.find(R"("Language":"en")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("Country":"GB")"), std::string::npos) << body;
    EXPECT_TRUE(Consent.Calls.empty());
    EXPECT_EQ(TopType(), "ParentVerification");
    EXPECT_EQ(Hub.ViewManager()->StackCount(), 1);
    EXPECT_EQ(dynamic_cast<ParentVerification&>(*Hub.ViewManager()->PeekState())
                  .Profile()
                  .ChildPermissions->ChildId,
              31);
    Picture("ParentVerification");

    // Another address goes to the consent service, for that child.
    Press("DifferentEmailButton");
    EXPECT_EQ(TopType(), "ParentVerificationEmailAddress");
    Submit("dad@example.org");
    EXPECT_THAT(Consent.Calls, ElementsAre("UpdateParentEmail 31 dad@example.org"));
    EXPECT_EQ(Sent("PlayerRequestsParentalVerification"), 1);
    EXPECT_EQ(TopType(), "ParentVerification");
}

// Whatever stops a submission, the player stays with the address, can try again, and is told.
TEST_F(ParentScreens, AFailedSubmissionStaysOnTheAddressUnlockedWithThePopup) {
    const struct {
        const char* Case;
        int ChildId;
        std::optional<bool> UpdateSucceeds;
        bool HasBirthDate;
    } cases[] = {
        {"the hub is unreachable", -1, true, true},
        {"no date of birth is stored", -1, true, false},
        {"the consent service refuses the new address", 31, false, true},
        {"the consent service is unreachable", 31, std::nullopt, true},
    };
    for (const auto& [name, childId, updateSucceeds, hasBirthDate] : cases) {
        SCOPED_TRACE(name);
        Consent.UpdateSucceeds = updateSucceeds;
        if (!hasBirthDate)
            PersistentDataManager::DeleteKey(LumoraAgeGateHelper::LUMORA_AGE_GATE_DATE_OF_BIRTH);
        Open(HubViewStateType::ParentVerificationEmailAddress, Kid(childId));
        Submit("mum@example.org");
        StepSeconds(1);
        EXPECT_EQ(Popups.LumoraPopup()->PopupName(), "ServicesDownPopup");
        Picture("ParentVerificationEmailAddress-failed");
        Press("ConfirmButton");
        EXPECT_EQ(TopType(), "ParentVerificationEmailAddress");
        EXPECT_TRUE(IsEnabled("NextButton"));
        EXPECT_TRUE(IsEnabled("BackButton"));
        for (const FullscreenSpinner* spinner : Root.GetComponentsInChildren<FullscreenSpinner>())
            EXPECT_FALSE(spinner->IsVisible());
        LumoraAgeGateHelper::SetDateOfBirth(DateTime::FromDate(2015, 4, 2));
    }
}

TEST_F(ParentScreens, LeavingTheAddressRestoresTheTabsAndTheWaitingScreenSignsOut) {
    Open(HubViewStateType::ParentVerificationEmailAddress, Kid(-1));
    EXPECT_FALSE(Hub.ViewManager()->IsTabsVisible());
    Press("BackButton");
    EXPECT_TRUE(Hub.ViewManager()->IsTabsVisible() || !Hub.IsHubOpen());

    Open(HubViewStateType::ParentVerification, HubPlayerProfile{.VellowayId = "kid"});
    Press("CloseLumoraButton");
    EXPECT_EQ(Logins.Logouts, 1);
    EXPECT_FALSE(Profiles.Profile);
}

// A child's confirmed address leads to the parent's screens still signed in: their calls need the token.
TEST_F(ParentScreens, TheCheckOfAChildsAddressHandsOverWithoutSigningOut) {
    HubViewManager& view = AttachView();
    SignIn({.VellowayId = "kid"});
    Hub.ShowHub(HubTabType::Profile);
    Step();
    view.ClearStack();
    Service.Replies["LoginWithToken"] =
        R"({"Status":"OK","Token":"token","PlayerProfile":{"VellowayId":"kid","IsEmailVerified":true,)"
        R"("ChildPermissions":{"ChildId":-1,"Permissions":{"Lumora.AccountCreation":false}}}})";
    view.PushState(HubViewStateType::CheckEmail);
    StepSeconds(0.1);
    EXPECT_EQ(TopType(), "ParentVerificationEmailAddress");
    EXPECT_EQ(Logins.Logouts, 0);
    EXPECT_EQ(Tokens.Token(), "token");
}

} // namespace
} // namespace Corvanta
