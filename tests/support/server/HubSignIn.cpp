#include "support/server/HubSignIn.h"

#include "server/hub/Outbox.h"

#include <map>
#include <mutex>
#include <regex>

namespace Corvanta {

std::string FormKeyOf(const TestServer& server, const std::string& link) {
    // A form's token never changes for its link, so the page is read once, while it has the form.
    static std::mutex mutex;
    static std::map<std::string, std::string> known;
    const std::string code = link.substr(link.find("c=") + 2);
    {
        const std::lock_guard lock(mutex);
        if (const auto found = known.find(code); found != known.end())
            return found->second;
    }
    const std::string page = WireClient(server.Url()).Send("GET", link.substr(link.find("/account/"))).Body;
    std::smatch token;
    if (!std::regex_search(page, token, std::regex(R"re(name="t" value="([0-9a-f]+)")re")))
        return "c=" + code;
    const std::string fields = "c=" + code + "&t=" + token[1].str();
    const std::lock_guard lock(mutex);
    return known[code] = fields;
}

std::string MailedCode(const TestServer& server, const std::string& address) {
    Server::Database database(server.Store(), {});
    const std::string text = Server::Outbox(database, true).List(address).back().Text;
    return text.substr(text.find("is ") + 3, 6);
}

WirePlayer::HubAccount SignInByMail(const TestServer& server, const std::string& address,
                                    const std::string& name) {
    WireClient client(server.Url());
    client.Headers["VellowayHubGame"] = "Corvanta";
    const auto call = [&](const std::string& function, Json::Object body) {
        const WireReply reply = client.Send("POST", "/api/" + function, Json::Serialize(body));
        if (reply.Status != 200)
            throw std::runtime_error(function + " failed: " + reply.Body);
        return reply.Parsed().as_object();
    };
    call("PlayerRequestsEmailRemoteLoginCode",
         {{"PlayerRequestsEmailRemoteLoginCodeArgs",
           Json::Object{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}}}});
    const std::string code = MailedCode(server, address);
    const Json::Object login =
        call("PlayerEntersEmailRemoteLoginCode",
             {{"PlayerEntersEmailRemoteLoginCodeArgs",
               Json::Object{{"Email", address}, {"RemoteLoginCode", code}, {"DisplayName", name}}}});
    return {std::string(login.at("VellowayId").as_string()), std::string(login.at("Token").as_string())};
}

WirePlayer::HubAccount SignUpByPassword(const TestServer& server, const std::string& address,
                                        const std::string& password, const std::string& name) {
    WireClient client(server.Url());
    const Json::Object args{
        {"LoginProviderOption", "Email"},
        {"ContinueWithEmailArgs", Json::Object{{"Email", address}, {"Password", password}}},
        {"DisplayName", name}};
    const WireReply reply =
        client.Send("POST", "/api/PlayerContinuesWithProvider",
                    Json::Serialize(Json::Object{{"PlayerContinuesWithProviderArgs", args}}));
    const Json::Object made = reply.Parsed().as_object();
    if (made.at("Status") != "OK")
        throw std::runtime_error("The sign-up failed: " + reply.Body);
    return {std::string(made.at("VellowayId").as_string()), std::string(made.at("Token").as_string())};
}

} // namespace Corvanta
