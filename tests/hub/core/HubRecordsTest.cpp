/*
 * Pins the text form of the hub's records and the values computed from them. Records are written
 * with enumerations by name, compared with the exact text and in places read back, so a renamed
 * field or a changed order fails here. The later tests check fallbacks for unknown or missing
 * values, and the codes and messages of hub errors.
 */
#include "hub/core/values/HubError.h"
#include "hub/core/values/Profiles.h"
#include "hub/core/values/UseCases.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace Lumora::Cloud::Shared::Application::UseCases;
using ReportReasonsExtensions::GetReportedReasonDescription;

// Writes enumerations by name, so the text does not depend on the order of their values.
constexpr Json::Options kWire{.EnumNames = true};

TEST(HubRecords, TravelByNameWithTheirIdAsIdAndNothingComputed) {
    OAuthResponse response{
        .DocumentId = "d1", .State = "s", .Error = "denied", .Provider = LoginProviderOption::Google};
    EXPECT_FALSE(response.Success());
    // DocumentId travels as "id" while the other fields keep their names. Unset fields are written
    // as well, the expiry as the first day of year 1, but the computed Success is left out.
    EXPECT_EQ(Json::Write(response, kWire),
              R"({"id":"d1","State":"s","Expiry":"0001-01-01T00:00:00Z","AuthCode":"","Error":"denied",)"
              R"("Provider":"Google"})");
    EXPECT_EQ(Json::Read<OAuthResponse>(R"({"id":"d2","Provider":"Apple"})").DocumentId, "d2");

    // The status is OK even for a failure, so a reader has to look at EmailSent.
    EXPECT_EQ(Json::Write(PlayerRequestsEmailRemoteLoginCodeResult::Failure(), kWire),
              R"({"Status":"OK","EmailSent":false})");
    EXPECT_EQ(
        Json::Write(PlayerReportsFriendArgs{"a", "b", {ReportReasons::Cheating, ReportReasons::Other}},
                    kWire),
        R"({"ReporterVellowayId":"a","OffenderVellowayId":"b","ReportedReasons":["Cheating","Other"]})");

    CloudSave save{.VellowayId = "v",
                   .Data = Json::Parse(R"({"b":1,"a":2})").as_object(),
                   .Game = VellowayHubGame::Corvanta};
    // Read is given no options and still understands the game written by name.
    const CloudSave back = Json::Read<CloudSave>(Json::Write(save, kWire));
    EXPECT_EQ(Json::Serialize(back.Data), R"({"b":1,"a":2})"); // The game's own order.
    EXPECT_EQ(back.Game, VellowayHubGame::Corvanta);
}

TEST(HubRecords, ComputedValuesAndDescriptions) {
    // An expiry of this very moment does not count as passed yet.
    RemoteLoginCode code{.Expiry = Clock::UtcNow()};
    EXPECT_FALSE(code.HasExpired());
    // Equal reports get different ids, so a second one does not take the place of the first.
    EXPECT_NE(UserReport::Make("a", "b", {}).DocumentId, UserReport::Make("a", "b", {}).DocumentId);
    EXPECT_EQ(GetReportedReasonDescription(ReportReasons::LeavingFromGameOrAfk),
              "Leaving the game or was AFK.");
    // 6 and -1 have no text of their own and share the fallback, so an unexpected number still
    // gives a readable sentence.
    EXPECT_EQ(GetReportedReasonDescription(ReportReasons(6)), "Reason not provided.");
    EXPECT_EQ(GetReportedReasonDescription(ReportReasons(-1)), "Reason not provided.");

    // Null counts as not granted. The absent ChildId does not count as -1, so the parent's address
    // is taken as submitted.
    const auto child =
        Json::Read<ChildPermissions>(R"({"Permissions":{"Lumora.Chat":null,"Lumora.Friends":true}})");
    EXPECT_TRUE(child.HasParentEmailBeenSubmitted()); // Only -1 says that no parent was asked.
    EXPECT_FALSE(child.HasPermission("Lumora.Chat"));
    EXPECT_TRUE(child.HasPermission("Lumora.Friends"));
    EXPECT_FALSE(Json::Read<ChildPermissions>(R"({"ChildId":-1})").HasParentEmailBeenSubmitted());
}

TEST(HubErrors, FactoriesGiveTheirCodesAndTexts) {
    const auto unavailable = VLW::Hub::HubError::LoginProviderNotAvailable(LoginProviderOption::Google);
    EXPECT_EQ(unavailable.HubErrorCode, VLW::Hub::HubErrorType::LoginProviderNotAvailable);
    EXPECT_EQ(unavailable.ErrorMessage, "LoginProvider [Google] not currently available");
    // Two different failures share one code, so the code alone does not tell them apart.
    EXPECT_EQ(VLW::Hub::HubError::LoginWithGoogleOAuthError().HubErrorCode,
              VLW::Hub::HubError::LoginWithGoogleUserNotAuthenticated().HubErrorCode);
    // Compared as numbers, because a type inserted earlier in the enumeration would shift these
    // while the names still compiled.
    EXPECT_EQ(int(VLW::Hub::HubError::LoginWithGoogleOAuthPollingTimeoutError().HubErrorCode), 39);
    EXPECT_EQ(int(VLW::Hub::HubError::LoginWithAppleOAuthPollingTimeoutError().HubErrorCode), 46);
    EXPECT_EQ((VLW::Hub::HubError{VLW::Hub::HubErrorType::InvalidToken, "gone"}.ToString()),
              "[InvalidToken] gone");
    const VLW::Hub::HubErrorException exception(VLW::Hub::HubError::NotLoggedIntoLumora());
    // The exception gives the bare message, without the bracketed code that ToString puts in
    // front.
    EXPECT_STREQ(exception.what(), "Not logged into Lumora");
    EXPECT_STREQ(Exceptions::AppleOAuth::GoogleOAuthPollingTimeoutException().what(),
                 "GoogleOAuth timed out whilst polling the server");
}

} // namespace
} // namespace Corvanta
