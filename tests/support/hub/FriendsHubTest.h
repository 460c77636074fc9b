#pragma once

#include "core/async/Wait.h"
#include "core/data/Json.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/screens/HubPopupBase.h"
#include "hub/core/ui/UILayer.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "support/hub/HubUITest.h"
#include "ui/bindings/BindingManager.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

namespace Corvanta::VLW::Hub {

/// The hub's cloud as a script: each function answers from its queue first, then with its standing reply,
/// else a bare "OK". A queued failure is given as it would arrive from the transport.
class ScriptedHubCloud : public IHubAPIClient, public TaskOwner {
public:
    /// Replies come a frame later, as over a network, so that calls can meet a request still out.
    bool IsAnsweringNextFrame = false;
    struct Call {
        std::string Function;
        Json::Value Body;
    };
    std::vector<Call> Calls;
    std::map<std::string, std::deque<std::variant<std::string, std::exception_ptr>>> Queued;
    std::map<std::string, std::string> Standing;

    void Queue(const std::string& function, std::string reply) {
        Queued[function].emplace_back(std::move(reply));
    }
    void QueueFailure(const std::string& function, std::exception_ptr failure) {
        Queued[function].emplace_back(std::move(failure));
    }
    int CountOf(std::string_view function) const {
        return static_cast<int>(std::ranges::count(Calls, function, &Call::Function));
    }
    const Call* Last(std::string_view function) const {
        const auto found = std::ranges::find(Calls.rbegin(), Calls.rend(), function, &Call::Function);
        return found == Calls.rend() ? nullptr : &*found;
    }

    Task<std::string> SendRequestAsync(HubAPIClientArgs args, int, CancellationToken) override {
        Calls.push_back({args.FunctionName, args.Body.value_or(Json::Value())});
        if (auto queue = Queued.find(args.FunctionName); queue != Queued.end() && !queue->second.empty()) {
            auto reply = std::move(queue->second.front());
            queue->second.pop_front();
            return Answer(std::move(reply));
        }
        const auto standing = Standing.find(args.FunctionName);
        return Answer(standing != Standing.end() ? standing->second : R"({"Status":"OK"})");
    }

private:
    Task<std::string> Answer(std::variant<std::string, std::exception_ptr> reply) {
        if (IsAnsweringNextFrame)
            co_await NextFrame();
        if (auto* failure = std::get_if<std::exception_ptr>(&reply))
            std::rethrow_exception(*failure);
        co_return std::get<std::string>(reply);
    }
};

/// Profiles named after their accounts ("Player bo"), except those the test leaves out.
class NamedProfiles : public IPublicProfileProvider {
public:
    std::set<std::string> Unknown;
    std::map<std::string, std::string> Names;
    /// While set, lists of profiles come only once it is kept, as over a slow network.
    std::optional<Promise<>> Hold;

    PublicProfileSummaryData ProfileOf(const std::string& id) const {
        const auto name = Names.find(id);
        return {.VellowayId = id,
                .Avatar = "avatar-" + id,
                .DisplayName = name != Names.end() ? name->second : "Player " + id};
    }
    Task<std::optional<PublicProfileSummaryData>> GetPublicProfileAsync(std::string id, bool) override {
        return CompletedTask(Unknown.contains(id) ? std::nullopt : std::optional(ProfileOf(id)));
    }
    Task<OrderedMap<std::string, PublicProfileSummaryData>>
    GetPublicProfilesAsync(std::vector<std::string> ids, bool) override {
        OrderedMap<std::string, PublicProfileSummaryData> profiles;
        for (const std::string& id : ids)
            if (!Unknown.contains(id))
                profiles[id] = ProfileOf(id);
        if (Hold)
            return AfterHold(Hold->GetTask(), std::move(profiles));
        return CompletedTask(std::move(profiles));
    }
    void ClearCache() override {}

private:
    static Task<OrderedMap<std::string, PublicProfileSummaryData>>
    AfterHold(Task<> hold, OrderedMap<std::string, PublicProfileSummaryData> profiles) {
        co_await hold;
        co_return profiles;
    }
};

/// Refuses exactly the words it is given, and keeps what it was asked and in which context.
class RefusedWords : public Lumora::Infrastructure::IProfanityFilter {
public:
    std::set<std::string> BadWords;
    std::vector<std::pair<std::string, Lumora::Infrastructure::ProfanityFilteringContext>> Asked;
    Task<bool> IsBadWordAsync(std::string word,
                              Lumora::Infrastructure::ProfanityFilteringContext context) override {
        Asked.emplace_back(word, context);
        return CompletedTask(BadWords.contains(word));
    }
    Task<std::string> FilterWordAsync(std::string word,
                                      Lumora::Infrastructure::ProfanityFilteringContext) override {
        return CompletedTask(std::move(word));
    }
};

/// Keeps what the friends manager tells the chat.
class RecordingFriendsChat : public RecordingChat {
public:
    std::vector<std::pair<std::string, ChatStatusMessageType>> StatusMessages;
    std::vector<std::pair<std::string, ChatMessage>> Messages;
    std::vector<std::string> Subscriptions;

    void SendChatStatusMessage(const std::string& id, ChatStatusMessageType type,
                               const std::string&) override {
        StatusMessages.emplace_back(id, type);
    }
    void SendChatMessage(const std::string& channel, const ChatMessage& message) override {
        Messages.emplace_back(channel, message);
    }
    void SubscribeToChat(const std::string& channel) override { Subscriptions.push_back(channel); }
};

class RecordingFriendAnalytics : public RecordingAnalytics {
public:
    std::vector<std::string> Events;
    void FriendRequestAccepted() override { Events.push_back("FriendRequestAccepted"); }
    void FriendRequestIgnored() override { Events.push_back("FriendRequestIgnored"); }
    void FriendInviteSent() override { Events.push_back("FriendInviteSent"); }
};

/// The facade over a scripted cloud, signed in as "ada" (Ada), with named profiles.
class FriendsHubTest : public HubUITest {
protected:
    explicit FriendsHubTest(EngineOptions options = {}) : HubUITest(options) {
        HubAPIManager::Initialise(Environments, Tokens, Tokens, Scripted);
        Cloud.Client = &Scripted;
        Hub.Construct(nullptr, &FriendAnalytics, nullptr, &Logins, &Profiles, &People, nullptr, &FriendsChat,
                      nullptr, nullptr, nullptr, &Popups, &Cloud);
        Scripted.Standing["GetFriends"] = R"({"Status":"OK","FriendList":[]})";
        Scripted.Standing["PlayerRequestsFriendRequests"] = R"({"Status":"OK","FriendRequests":[]})";
        Scripted.Standing["GetGroups"] = R"({"Status":"OK","Groups":[]})";
    }
    // The UI goes while the chat and the cloud below are still there: it unsubscribes from them.
    ~FriendsHubTest() override {
        if (Root) {
            Root.Destroy();
            Step();
        }
    }

    HubFriendsManager& Friends() { return Hub.FriendsManager(); }

    void SignInAsAda() {
        HubPlayerProfile ada{.VellowayId = "ada"};
        ada.SetPublicDisplayName("Ada");
        SignIn(ada);
        Step();
    }

    /// One record as the server writes it.
    static std::string Record(std::string_view id, std::string_view kind, std::string_view friendId,
                              std::string_view state = "Pending", bool isSeen = false) {
        return Json::Serialize(Json::Object{{"id", id},
                                            {"VellowayId", "ada"},
                                            {"RecordType", kind},
                                            {"FriendId", friendId},
                                            {"FriendRequestState", state},
                                            {"RequestMessage", "Hello from " + std::string(friendId)},
                                            {"IsRequestSeen", isSeen},
                                            {"ChatChannelId", "chat-" + std::string(friendId)}});
    }
    static std::string RequestsReply(const std::vector<std::string>& records) {
        return R"({"Status":"OK","FriendRequests":[)" + Join(records) + "]}";
    }
    static std::string FriendsReply(const std::vector<std::string>& friendIds) {
        std::vector<std::string> records;
        for (const std::string& id : friendIds)
            records.push_back(Record("f-" + id, "Friend", id, "Accepted", true));
        return R"({"Status":"OK","FriendList":[)" + Join(records) + "]}";
    }
    static std::string Join(const std::vector<std::string>& parts) {
        std::string joined;
        for (const std::string& part : parts)
            joined += (joined.empty() ? "" : ",") + part;
        return joined;
    }

    std::vector<std::string> FriendIds() { return Hub.GetFriendVellowayIds(); }

    /// Where the hub's sheet lies in the window.
    static Rect SheetRect() {
        return SceneObject::FindInScenes(SafeAreaHelper::RootPathOf(UILayer::SafeArea)).ScreenRect();
    }
    /// Where the dialog of the popup on top of the hub's stack lies in the window: the box inside the popup's
    /// dimmed cover. None when the top is no popup.
    std::optional<Rect> TopPopupDialogRect() {
        auto* popup = dynamic_cast<HubPopupBase*>(Hub.ViewManager()->PeekState());
        if (!popup)
            return std::nullopt;
        const SceneObject cover = popup->Object().GetComponent<UITools::BindingManager>()->GetObject("Panel");
        for (const SceneObject& child : cover.Children())
            if (const Rect box = child.ScreenRect(); child.IsActive() && box.Size().x > 0 && box.Size().y > 0)
                return box;
        return std::nullopt;
    }
    /// On a desktop the popup's dialog lies within the sheet, centred across it.
    void ExpectTheTopPopupOverTheSheet(std::string_view what) {
        const std::optional<Rect> dialog = TopPopupDialogRect();
        ASSERT_TRUE(dialog) << what << ": no popup on top";
        const Rect sheet = SheetRect();
        EXPECT_TRUE(sheet.Contains(*dialog))
            << what << ": the dialog "
            << fmt::format("({0},{1})-({2},{3})", dialog->Min.x, dialog->Min.y, dialog->Max.x, dialog->Max.y)
            << " straddles the sheet "
            << fmt::format("({0},{1})-({2},{3})", sheet.Min.x, sheet.Min.y, sheet.Max.x, sheet.Max.y);
        EXPECT_NEAR(dialog->Centre().x, sheet.Centre().x, 1) << what;
    }

    /// The window as a picture for a person to look at, named with its size: only when CORVANTA_TEST_PICTURES
    /// names a folder.
    void Picture(std::string_view name, glm::ivec2 size) {
        Step(2);
        HubUITest::Picture(fmt::format("{0}-{1}x{2}", name, size.x, size.y));
    }

    ScriptedHubCloud Scripted;
    NamedProfiles People;
    RecordingFriendsChat FriendsChat;
    RecordingFriendAnalytics FriendAnalytics;
};

} // namespace Corvanta::VLW::Hub
