#include "core/time/Clock.h"
#include "engine/automation/Targets.h"
#include "hub/core/HubManager.h"
#include "rules/state/RandomNumberGenerator.h"
#include "server/hub/Outbox.h"
#include "support/SoakPlan.h"
#include "support/game/AppTest.h"
#include "support/server/TestServer.h"

namespace Corvanta {
namespace {

using HubRandomPresser = AppTest;

/// The code of the newest mail that the server wrote, as its reader would type it: in lower case.
std::string NewestCode(const Files::Path& serverData) {
    Server::Database database(serverData / "server.sqlite", {});
    const auto mails = Server::Outbox(database, true).List();
    if (mails.empty())
        return "";
    const std::string& text = mails.back().Text;
    const size_t at = text.find("is ");
    return at == text.npos ? "" : Strings::ToLower(text.substr(at + 3, 6));
}

/// Presses whatever the hub's sheet offers, types now and then into its fields (at times the code that the
/// server mailed, so that it signs in and reaches the screens beyond), and now and then presses the back key,
/// against a real server. When the sheet closes, the main menu's hub button opens it again. Every hub screen
/// must offer a way on, and nothing may go wrong.
TEST_F(HubRandomPresser, AlwaysFindsAWayOnInTheHubAndNeverMakesAMistake) {
    constexpr int kFramesToWaitForAWayOut = 600;
    const SoakPlan plan = SoakPlan::FromEnvironment(2000, 2029);
    const TestServer server;
    Launch(Edition::Desktop(), server.Url());
    PassTheFirstRun();
    RandomNumberGenerator chance(int(plan.Seed));
    // What a person might type: an address the service mails, a malformed one, a code, a name.
    const std::string typings[] = {"ada@example.org", "ada@", "ABC123", "Ada", "   "};
    auto& hub = Get<VLW::Hub::HubManager>();
    int presses = 0;
    while (!plan.IsDone(presses)) {
        if (!hub.IsHubOpen()) {
            if (!User.FindTarget("LumoraButton")) {
                User.Key("Escape");
                Step(10);
                continue;
            }
            User.Press("LumoraButton");
            Step(10);
            continue;
        }
        std::vector<Target> targets = FindTargets();
        for (int waited = 0; targets.empty() && waited < kFramesToWaitForAWayOut; waited += 10) {
            Step(10);
            targets = FindTargets();
        }
        ASSERT_FALSE(targets.empty()) << "No way out of " << User.CurrentScreen() << " after " << presses;
        // A grown-up's year of birth is not found by chance, and leads on to the name and the profile.
        // (Only while its list is closed: an open list covers it.)
        if (User.CurrentScreen() == "AgeGate" && chance.Range(0, 2) == 0 &&
            std::ranges::any_of(targets, [](const Target& each) { return each.Id == "yearInput"; }))
            Choose("yearInput", Clock::UtcNow().Year() - 1990);
        const Target& target = targets.at(chance.Range(0, int(targets.size())));
        if (chance.Range(0, 12) == 0) {
            User.Key("Escape");
        } else if (target.Kind == "field") {
            User.Click(target.Bounds.Centre());
            const bool isCode = target.Id == "CodeInputField" && chance.Range(0, 2) == 0;
            User.Type(isCode ? NewestCode(server.Folder.Path)
                             : typings[chance.Range(0, int(std::size(typings)))]);
            if (chance.Range(0, 2) == 0)
                User.Key("Return");
        } else {
            User.Click(target.Bounds.Centre());
        }
        ++presses;
        fmt::print("SCREEN {0}\n", User.CurrentScreen());
        Step(chance.Range(1, 30));
    }
}

} // namespace
} // namespace Corvanta
