/*
 * Drives the e-mail sign-in screens against canned service replies. A test sets the replies by
 * function name first, then walks to the code screen and checks the screen, the calls and the
 * text.
 */
#include "support/hub/SignInUITest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* kNoAccount = R"({"Status":"OK","AccountExists":false})";
constexpr const char* kMailSent = R"({"Status":"OK","EmailSent":true})";

struct SignInEmail : SignInUITest {
    // Consent is set at construction, so it is in place before a test opens the first screen.
    SignInEmail() { Consent.SetConsent(true); }

    /// From the welcome screen to the code screen of a new account for the address.
    void ReachCreateAccountCode(std::string_view email = "ada@example.org") {
        OpenSignedOut();
        Press("ContinueWithEmailButton");
        Press("EmailInputField");
        User.Type(email);
        Step();
        Press("NextButton");
    }
};

TEST_F(SignInEmail, ANewAddressGetsTheCreateAccountCodeScreenAndAMailedCode) {
    Service.Replies["AppChecksEmailState"] = kNoAccount;
    Service.Replies["PlayerRequestsEmailRemoteLoginCode"] = kMailSent;
    ReachCreateAccountCode();
    EXPECT_EQ(TopType(), "ContinueWithEmail_EnterRemoteLoginCode_CreateAccount");
    // The match is exact and ordered: one check of the address, then one request for a code.
    EXPECT_THAT(Service.Functions(),
                ElementsAre("AppChecksEmailState", "PlayerRequestsEmailRemoteLoginCode"));
    EXPECT_THAT(VisibleTexts(), Contains(testing::HasSubstr("ada@example.org")));
}

} // namespace
} // namespace Corvanta
