/*
 * Signs players in to the hub over HTTP as a device or browser would, and reads from the server's
 * store the mails that a player would read in an inbox. A mailed code or link goes into the next
 * request, and the reply that signs in yields the account's id and token. The password path asks,
 * confirms on the linked page with the form's hidden fields and asks again, since the first
 * request brings only a mail. Each helper makes its own client, except where the caller hands in a
 * device. The form fields once found are shared by the whole process, under a mutex.
 */
#include "support/server/HubSignIn.h"

#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "server/hub/HubAccounts.h"
#include "server/hub/Outbox.h"
#include "server/hub/Passwords.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <regex>

namespace Corvanta {

namespace {

/// The version of the choices that the parent's page shows now, which its form sends back; empty for a page
/// without one.
std::string ShownChoices(const TestServer& server, const std::string& link) {
    // Cutting at "/account/" takes a full link as well as the bare path that MailedLink returns;
    // the request goes to this server either way.
    const std::string page = WireClient(server.Url()).Send("GET", link.substr(link.find("/account/"))).Body;
    std::smatch version;
    if (!std::regex_search(page, version, std::regex(R"re(name="v" value="([0-9a-f]+)")re")))
        return "";
    // The leading "&" lets callers append the result to the form's fields as it is.
    return "&v=" + version[1].str();
}

} // namespace

// Callers add their own fields to the result, as SignUpByPassword does with "&password=", so it
// has no trailing "&".
std::string FormKeyOf(const TestServer& server, const std::string& link) {
    // A form's token never changes for its link, so the page is read once, while it has the form. The
    // parent's form also says which choices its page showed, which change with each save: that is read as a
    // browser would have the page just before sending it.
    static std::mutex mutex;
    // Keyed by the link's code, so the token stays at hand after the page has stopped showing its
    // form.
    static std::map<std::string, std::string> known;
    // The code is the 64 characters after "c=", the same length that MailedLink's pattern demands;
    // parameters behind it are cut off.
    const std::string code = link.substr(link.find("c=") + 2, 64);
    // Read before the cache is looked at, so that a cached token still goes out with the current
    // version. Links to other pages skip this extra request.
    const std::string shown = link.find("/account/consent") != link.npos ? ShownChoices(server, link) : "";
    {
        // Held for the lookup only, so no thread waits for another's page request. Two threads may
        // both read the same page, but they then store the same fields.
        const std::lock_guard lock(mutex);
        if (const auto found = known.find(code); found != known.end())
            return found->second + shown;
    }
    const std::string page = WireClient(server.Url()).Send("GET", link.substr(link.find("/account/"))).Body;
    std::smatch token;
    // A page without a form is not remembered, so a later call looks again.
    if (!std::regex_search(page, token, std::regex(R"re(name="t" value="([0-9a-f]+)")re")))
        return "c=" + code;
    const std::string fields = "c=" + code + "&t=" + token[1].str();
    const std::lock_guard lock(mutex);
    // Only the code and token are stored; the version is added to the returned copy, or it would
    // go stale in the map.
    return (known[code] = fields) + shown;
}

bool AskCodeFrom(WireClient& device, const std::string& address, const std::string& network) {
    // Both headers stay on the caller's client after this call. The installation is new each time,
    // 16 random bytes as 32 hex digits, so one client can pose as many devices.
    device.Headers["X-Forwarded-For"] = network;
    device.Headers["LumoraInstallationId"] = Bytes::ToHex(Bytes::Random(16));
    const Json::Object args{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}};
    // Looks for the flag in the raw body, so a refusal or an error page counts as false and does
    // not throw.
    return device
               .Send("POST", "/api/PlayerRequestsEmailRemoteLoginCode",
                     Json::Serialize(Json::Object{{"PlayerRequestsEmailRemoteLoginCodeArgs", args}}))
               .Body.find("\"EmailSent\":true") != std::string::npos;
}

Json::Object CallFrom(const TestServer& server, const std::string& network, const std::string& function,
                      const Json::Object& body) {
    WireClient client(server.Url());
    client.Headers["X-Forwarded-For"] = network;
    const WireReply reply = client.Send("POST", "/api/" + function, Json::Serialize(body));
    // A wrong status marks the test as failed but does not leave the function; the body is still
    // parsed.
    EXPECT_EQ(reply.Status, 200) << function << ": " << reply.Body;
    return reply.Parsed().as_object();
}

Json::Object AskRemoteCode(const TestServer& server, const std::string& network,
                           const std::string& installation) {
    WireClient client(server.Url());
    client.Headers["X-Forwarded-For"] = network;
    client.Headers["LumoraInstallationId"] = installation;
    return client
        .Send("POST", "/api/AppRequestsRemoteLoginCode",
              Json::Serialize(Json::Object{
                  {"AppRequestsRemoteLoginCodeArgs", Json::Object{{"RemoteLoginCodeLength", 6}}}}))
        .Parsed()
        .as_object();
}

// The address must have at least one mail, since the last one listed is taken without a check.
std::string MailedCode(const TestServer& server, const std::string& address) {
    Server::Database database(server.Store(), {});
    const std::string text = Server::Outbox(database, true).List(address).back().Text;
    // Takes six characters after the first "is ", to match the code length of 6 that the sign-in
    // requests ask for. In "Your code is 482913" the match is at 10, so the code starts at 13.
    return text.substr(text.find("is ") + 3, 6);
}

WirePlayer::HubAccount SignInByMail(const TestServer& server, const std::string& address,
                                    const std::string& name) {
    WireClient client(server.Url());
    client.Headers["VellowayHubGame"] = "Corvanta";
    // From the player's own network: one network asks codes for only a few new addresses at once.
    client.Headers["X-Forwarded-For"] = PlayersNetwork(address);
    // Both steps share one connection and one set of headers. A failure throws instead of marking
    // the test, because the next step needs what this one returns.
    const auto call = [&](const std::string& function, Json::Object body) {
        const WireReply reply = client.Send("POST", "/api/" + function, Json::Serialize(body));
        if (reply.Status != 200)
            throw std::runtime_error(function + " failed: " + reply.Body);
        return reply.Parsed().as_object();
    };
    call("PlayerRequestsEmailRemoteLoginCode",
         {{"PlayerRequestsEmailRemoteLoginCodeArgs",
           Json::Object{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}}}});
    // Read only after the hub has answered the request, when its mail is the last one to this
    // address.
    const std::string code = MailedCode(server, address);
    const Json::Object login =
        call("PlayerEntersEmailRemoteLoginCode",
             {{"PlayerEntersEmailRemoteLoginCodeArgs",
               Json::Object{{"Email", address}, {"RemoteLoginCode", code}, {"DisplayName", name}}}});
    return {std::string(login.at("VellowayId").as_string()), std::string(login.at("Token").as_string())};
}

namespace {

// One request serves both sign-up and sign-in; the reply tells which happened, so it is returned
// unchecked.
WireReply ContinueWithPassword(const TestServer& server, const std::string& address,
                               const std::string& password, const std::string& name) {
    const Json::Object args{
        {"LoginProviderOption", "Email"},
        {"ContinueWithEmailArgs", Json::Object{{"Email", address}, {"Password", password}}},
        {"DisplayName", name}};
    WireClient client(server.Url());
    client.Headers["X-Forwarded-For"] = PlayersNetwork(address);
    return client.Send("POST", "/api/PlayerContinuesWithProvider",
                       Json::Serialize(Json::Object{{"PlayerContinuesWithProviderArgs", args}}));
}

WirePlayer::HubAccount SignedIn(const WireReply& reply) {
    const Json::Object made = reply.Parsed().as_object();
    // The verdict is the Status field in the body; the HTTP status is not looked at.
    if (made.at("Status") != "OK")
        throw std::runtime_error("The sign-in failed: " + reply.Body);
    return {std::string(made.at("VellowayId").as_string()), std::string(made.at("Token").as_string())};
}

} // namespace

std::string MailedLink(const TestServer& server, const std::string& address) {
    Server::Database database(server.Store(), {});
    const std::string text = Server::Outbox(database, true).List(address).back().Text;
    std::smatch found;
    // The group leaves out the scheme and host, so the result begins at "/account/" and can be
    // sent to the test's server as a target.
    if (!std::regex_search(text, found, std::regex(R"(http://[^/\s]+(/account/\w+\?c=[0-9a-f]{64}))")))
        throw std::runtime_error("The last mail holds no link: " + text);
    return found[1];
}

WirePlayer::HubAccount SignUpByPassword(const TestServer& server, const std::string& address,
                                        const std::string& password, const std::string& name) {
    const WireReply asked = ContinueWithPassword(server, address, password, name);
    // A new address gets the request to open the link, not a token. Other text means that no mail
    // can be counted on, so the sign-up stops here.
    if (asked.Body.find("Open the link") == std::string::npos)
        throw std::runtime_error("The sign-up failed: " + asked.Body);
    const std::string link = MailedLink(server, address);
    const std::string key = FormKeyOf(server, link);
    WireClient browser(server.Url());
    browser.Headers["Content-Type"] = "application/x-www-form-urlencoded";
    browser.Headers["X-Forwarded-For"] = PlayersNetwork(address);
    // The password goes in a form body, where an unescaped "&" or "+" would change its meaning.
    // The client does not follow redirects, so the 303 itself is seen.
    const WireReply confirmed =
        browser.Send("POST", "/account/verify", key + "&password=" + Strings::UrlEncode(password));
    if (confirmed.Status != 303)
        throw std::runtime_error("The confirmation failed: " + confirmed.Body);
    // The same request as at first now finds a confirmed account and returns its token.
    return SignedIn(ContinueWithPassword(server, address, password, name));
}

WirePlayer::HubAccount SignInByPassword(const TestServer& server, const std::string& address,
                                        const std::string& password) {
    return SignedIn(ContinueWithPassword(server, address, password, ""));
}

WirePlayer::HubAccount UnconfirmedAccount(const TestServer& server, const std::string& address,
                                          const std::string& password, const std::string& name) {
    {
        // The callback drops the actions handed to it, so the writes are finished by the Flush at
        // the end of this block. The block also closes this handle before the server is asked to
        // sign in.
        Server::Database database(server.Store(), [](const std::function<void()>&) {});
        Server::HubAccounts accounts(database);
        Server::PlayerProfile profile = accounts.Create(address, name, false);
        profile.IsEmailVerified = false;
        accounts.Save(profile);
        // The password is filed under the id that Create gave the profile, so the profile has to
        // come first.
        Server::Passwords(database).Set(profile.VellowayId, password);
        database.Flush();
    }
    return SignedIn(ContinueWithPassword(server, address, password, name));
}

} // namespace Corvanta
