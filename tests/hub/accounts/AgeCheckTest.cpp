/*
 * Runs the age check and the parental consent calls against either a test server or scripted HTTP
 * answers. The fixture turns callbacks and the result event into words in one string, so a single
 * comparison shows which of them ran and in what order. Results are kept in stored state, so later
 * assertions read what earlier calls left behind.
 */
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "support/game/TestServices.h"
#include "support/server/TestServer.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::KWS;

struct AgeCheck : testing::Test, TestServices {
    AgeCheck() {
        KWSExtensions::OnAgeGateResultReturned().Add(nullptr, [this](AgeGateResult) { Heard += "raised "; });
    }

    std::string Check(int day, int month, int year) {
        Await(KWSExtensions::ConductAgeGateCheck(
            day, month, year, [this](AgeGateResult) { Heard += "complete "; },
            [this] { Heard += "error "; }));
        // Handing over the words and emptying the string in one step lets a test call this again
        // from a blank start.
        return std::exchange(Heard, "");
    }

    std::string Heard;
};

TEST_F(AgeCheck, TheServerDecidesAndItsAnswerIsSaved) {
    const TestServer server;
    UseServer(server.Url());
    for (const auto& [year, isMinor] : {std::pair(2010, false), std::pair(2020, true)}) {
        EXPECT_EQ(Check(5, 3, year), "complete raised ");
        // Whatever was not yet saved is dropped before the result is read back, so the check must
        // have saved it by now.
        Store->LoseUnsaved();
        EXPECT_EQ(KWSExtensions::TryGetAgeGateResult().value().IsMinor, isMinor);
    }
}

TEST_F(AgeCheck, AFailureKeepsTheEarlierResult) {
    Http.AlwaysAnswer(200, R"({"age":16})");
    Check(5, 3, 2010);
    // The arguments 5, 3, 2010 come out as 2010-03-05: year first, with day and month padded to
    // two digits.
    EXPECT_EQ(Http.Requests.at(0).Url, "http://server.test/age/v1/countries/child-age?dob=2010-03-05");

    Http.AlwaysAnswer(500, "{}");
    EXPECT_EQ(Check(1, 1, 2020), "error ");
    Http.NeverAnswer();
    EXPECT_EQ(Check(1, 1, 2020), "error ");
    EXPECT_EQ(Http.Requests.back().Timeout, TimeSpan::FromSeconds(5));
    // Still 16 from the first check, since neither the refusal nor the missing answer overwrote
    // it.
    EXPECT_EQ(KWSExtensions::TryGetAgeGateResult().value().Age, 16);

    KWSExtensions::SetAgeGateResultJson("no JSON");
    EXPECT_FALSE(KWSExtensions::TryGetAgeGateResult());
}

TEST_F(AgeCheck, ConsentCallsNeedAnEnvironmentAndOnlyAPlainYesPermits) {
    VLW::Hub::Utils::PersistentDataManager::SetSecretsFolder(Folder.Path);
    Http.AlwaysAnswer(200, R"({"permissions":{"Lumora.TextChat":true,"Lumora.Friends":null}})");
    KWSHelper::Init(KWSEnvironment::Unknown);
    // The refused call sends nothing: below, request 0 is the Live call and request 1 the e-mail
    // update.
    EXPECT_THROW(Await(KWSProvider().GetUserPermissionsAsync({"7"})), std::logic_error);

    KWSHelper::Init(KWSEnvironment::Live);
    const ChildPermissions child{.Permissions =
                                     Await(KWSProvider().GetUserPermissionsAsync({"7"})).Permissions};
    EXPECT_THAT(Http.Requests.at(0).Url, testing::EndsWith("/GetKwsUserPermissions"));
    EXPECT_EQ(Http.Requests.at(0).Body, R"({"KwsRecordId":"7"})");
    // Without the hub token the server cannot tell whose child the call is about.
    EXPECT_EQ(Http.Requests.at(0).Headers.Find("Authorization"), nullptr) << "nobody is signed in";
    Lumora::Infrastructure::Cloud::LumoraCloudTokenProvider().SetToken("hub-token");
    Await(KWSProvider().UpdateParentEmailAsync({7, "parent@example.test"}));
    EXPECT_EQ(*Http.Requests.at(1).Headers.Find("Authorization"), "Bearer hub-token");
    EXPECT_TRUE(ChildPermissionsExtensions::CanTextChat(child));
    EXPECT_FALSE(ChildPermissionsExtensions::CanAcceptFriendInvitesViaPublicLobbies(child));
    EXPECT_FALSE(ChildPermissionsExtensions::CanCreateAccount(child));
}

} // namespace
} // namespace Corvanta
