/*
 * Turns a deep link into key and value arguments, and those arguments into one of the hub's
 * screen, friend, chat or game events. A link is split by its kind, its payload decoded from
 * Base64 and read as a flat JSON object, and the result handed to the entry point manager, which
 * picks the event by route. A link that cannot be read this way goes unchanged to the subscribers
 * of `OnDeepLinkReceived` instead. `Construct` has to come before `Initialise`, which handles the
 * link the app was launched with; later links arrive through the controller's event.
 */
#include "hub/core/deeplinks/LumoraDeepLinkingManager.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "hub/core/HubHost.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/utils/Base64.h"
#include "ui/platforms/DeepLinkController.h"

#include <regex>

namespace Corvanta::VLW::Hub {

// Built from the current service addresses on each call, so a link is made and recognised with the
// address then in force.
std::string HubWebAddresses::Invite() {
    return HubServiceAddresses::Current().ServerUrl + "/invite";
}

std::string HubWebAddresses::Account() {
    return HubServiceAddresses::Current().ServerUrl + "/account";
}

namespace {

struct LinkParts {
    std::string Scheme, Destination, Payload;
};

/// A web link: the base, "/", the destination segment, "/", then the payload, which may itself hold "/"
/// (standard Base64 does). Every part is empty for a link that is not so made.
LinkParts SplitWebLink(std::string_view link, std::string_view base) {
    // The caller has already checked that the link starts with the base; `substr` would throw for
    // a link shorter than it.
    std::string_view rest = link.substr(base.size());
    // Refuses a longer word that merely begins like the base, such as "/invited/x" for "/invite".
    if (!rest.starts_with('/'))
        return {};
    rest.remove_prefix(1);
    // Only the first slash separates. With the base taken off, "/Lumora/ab/c" gives the
    // destination "Lumora" and the payload "ab/c". An empty destination, an empty payload or white
    // space in the destination refuses the link.
    const size_t slash = rest.find('/');
    if (slash == 0 || slash == rest.npos || slash + 1 == rest.size() ||
        rest.substr(0, slash).find_first_of(" \t\r\n") != rest.npos)
        return {};
    return {std::string(base) + "/", std::string(rest.substr(0, slash)), std::string(rest.substr(slash + 1))};
}

/// An app-scheme link: the payload is all that follows the last "://".
LinkParts SplitAppSchemeLink(const std::string& link) {
    static const std::regex pattern(R"(^(\S+:\/\/)(.+))");
    std::smatch match;
    if (!std::regex_search(link, match, pattern))
        return {};
    return {match[1].str(), "", match[2].str()};
}

} // namespace

void LumoraDeepLinkingManager::Construct(IExternalEntryPointManager& externalEntryPointManager,
                                         DeepLinkController* deepLinks) {
    Log::Info("LumoraDeepLinkingManager: Created");
    m_ExternalEntryPointManager = &externalEntryPointManager;
    m_DeepLinks = deepLinks;
    if (m_DeepLinks)
        m_DeepLinks->OnDeepLinkActivated.Add(this, &LumoraDeepLinkingManager::ProcessDeepLinkEvent);
}

LumoraDeepLinkingManager::~LumoraDeepLinkingManager() {
    m_OnDeepLinkReceived.Dispose();
}

// Does nothing without a controller or a launch link. Subscribers of `OnDeepLinkReceived` must be
// in place by now to hear of a launch link that is not for the hub.
void LumoraDeepLinkingManager::Initialise() {
    if (m_DeepLinks && !m_DeepLinks->LaunchLink().empty())
        ProcessDeepLinkEvent(m_DeepLinks->LaunchLink());
}

std::string LumoraDeepLinkingManager::ExternalScheme() {
    return HubWebAddresses::Invite() + "/" + std::string(kDestination) + "/";
}

// The counterpart of `ProcessDeepLinkEvent`: the prefix is the invite address and a destination,
// so the result splits back into the same payload and decodes to the same keys and values, apart
// from the entry point key, which is set on arrival.
std::string LumoraDeepLinkingManager::CreateGenericExternalURL(const EntryArgs& args) const {
    Json::Object json;
    for (const auto& [key, value] : args)
        json[key] = value;
    return ExternalScheme() + HubBase64::Encode(Json::Serialize(json));
}

void LumoraDeepLinkingManager::ProcessDeepLinkEvent(const std::string& link) {
    // Kept before any check, so `DeepLinkUrl` gives the latest link even if it was empty or not
    // for the hub.
    m_DeepLinkUrl = link;
    if (link.empty()) {
        Log::Info("LumoraDeepLinkingManager: No Deep Link URL Received");
        return;
    }
    Log::Info("LumoraDeepLinkingManager: Received Deep Link URL: [" + link + "]");

    LinkParts parts;
    bool isForHub = true;
    // The kinds are tried in turn, and the first matching prefix decides. A link that matches but
    // splits badly leaves `parts` empty and is caught below by its empty payload.
    if (const std::string account = HubWebAddresses::Account(); link.starts_with(account))
        parts = SplitWebLink(link, account);
    else if (const std::string invite = HubWebAddresses::Invite(); link.starts_with(invite))
        parts = SplitWebLink(link, invite);
    else if (link.starts_with("vlw-"))
        parts = SplitAppSchemeLink(link);
    else
        isForHub = false;

    // Run on the spot, so that each way to fail is a plain return of nothing and they all meet in
    // the one check after it. Decoding and parsing have separate handlers, which lets the log tell
    // bad Base64 from bad JSON.
    const auto parsed = [&]() -> std::optional<EntryArgs> {
        if (!isForHub)
            return std::nullopt;
        Log::Info("LumoraDeepLinkingManager: scheme: " + parts.Scheme);
        if (!parts.Destination.empty())
            Log::Info("LumoraDeepLinkingManager: destination: " + parts.Destination);
        if (parts.Payload.empty()) {
            Log::Info(
                "LumoraDeepLinkingManager: base64Json is null. This deep link may be intended for the app");
            return std::nullopt;
        }
        Log::Info("LumoraDeepLinkingManager: base64Json: " + parts.Payload);
        std::string text;
        try {
            text = HubBase64::Decode(parts.Payload);
        } catch (const std::exception& error) {
            Log::Info(std::string(
                          "Deep Linking: Failed to decode base64 string. This deep link may be intended for "
                          "the app.\r\n") +
                      error.what());
            return std::nullopt;
        }
        try {
            const Json::Value json = Json::Parse(text);
            if (!json.is_object())
                throw std::invalid_argument("The entry is no JSON object");
            EntryArgs args;
            for (const auto& [key, value] : json.get_object()) {
                // One value that is not text rejects the whole entry: {"a":"x","b":1} gives no
                // arguments, not just "a". The throw lands in the handler below.
                if (!value.is_string())
                    throw std::invalid_argument("The entry's \"" + std::string(key) + "\" is no text");
                args[std::string(key)] = std::string(value.get_string());
            }
            return args;
        } catch (const std::exception& error) {
            Log::Info(
                std::string("Deep Linking: Failed to deserialize deep link. This deep link may be intended "
                            "for the app.\r\n") +
                error.what());
            return std::nullopt;
        }
    }();
    // Covers both a foreign link and a hub link whose payload could not be read; either way the
    // listener gets the full original link.
    if (!parsed) {
        m_OnDeepLinkReceived.Invoke(link);
        return;
    }
    EntryArgs args = *parsed;
    int index = 0;
    for (const auto& [key, value] : args)
        Log::Info(fmt::format("Deep Linking: Arg [{0}] Key: [{1}] Value: [{2}]", index++, key, value));
    // The link says how it came only in this key: whatever the payload put there is replaced.
    args[ExternalEntryPointManager::Keys::ExternalEntryPoint] = "Deep Link";
    // The answer is not used: once decoded, a link is not offered to `OnDeepLinkReceived`, even if
    // no route takes it.
    if (m_ExternalEntryPointManager)
        m_ExternalEntryPointManager->TryProcessExternalArgs(args);
}

ExternalEntryPointManager::~ExternalEntryPointManager() {
    SocialScreenRequested.Dispose();
    ProfileScreenRequested.Dispose();
    FriendRequestScreenRequested.Dispose();
    AddFriendRequested.Dispose();
    OpenChatChannelRequested.Dispose();
    JoinGameRequested.Dispose();
}

// True means that the route was known, its argument present and its event raised; it does not tell
// whether anyone was subscribed. Arguments without a route are refused before anything is logged
// or counted.
bool ExternalEntryPointManager::TryProcessExternalArgs(const EntryArgs& args) {
    const std::string* route = args.Find(Keys::Route);
    if (!route)
        return false;
    // Comes before the route is matched, so an opening with an unknown route is reported too.
    // Without an entry point key nothing is reported, but the route is still followed.
    if (const std::string* entryPoint = args.Find(Keys::ExternalEntryPoint); entryPoint && m_LumoraAnalytics)
        m_LumoraAnalytics->AppOpenedExternally(*entryPoint, *route);
    Log::Info("ExternalEntryPointManager: TryProcessExternalArgs: App Open Args Route: [" + *route + "]");

    if (*route == EntryPoints::LumoraSocial) {
        SocialScreenRequested.Invoke();
        return true;
    }
    if (*route == EntryPoints::LumoraProfile) {
        ProfileScreenRequested.Invoke();
        return true;
    }
    if (*route == EntryPoints::OpenFriendRequests) {
        FriendRequestScreenRequested.Invoke();
        return true;
    }
    if (*route == EntryPoints::AddFriend) {
        // A route that needs an argument raises no event without it and returns false.
        const std::string* code = args.Find(Keys::FriendCode);
        if (code)
            AddFriendRequested.Invoke(*code);
        return code != nullptr;
    }
    if (*route == EntryPoints::JoinChatChannel) {
        const std::string* channel = args.Find(Keys::ChatChannelId);
        if (channel)
            OpenChatChannelRequested.Invoke(*channel);
        return channel != nullptr;
    }
    if (*route == EntryPoints::JoinGame) {
        const std::string* inviteJson = args.Find(Keys::GameInviteJson);
        if (!inviteJson)
            return false;
        // The invite's "GameInviteIsFor" picks its record, read as invites travel on the wire.
        std::shared_ptr<const BaseGameInvite> invite;
        if (!BaseGameInvite::TryCastFromString(*inviteJson, invite) || !invite)
            return false;
        JoinGameRequested.Invoke(*invite);
        return true;
    }
    return false;
}

} // namespace Corvanta::VLW::Hub
