#include "server/multiplayer/Lobby.h"

#include "core/data/Lists.h"

namespace Corvanta::Server {

bool Lobby::IsFull() const {
    return PlayerLimit && Count(Info.UserIds) >= *PlayerLimit;
}

bool Lobby::HasBlockWith(std::string_view userId, const std::vector<std::string>& blockedByUser) const {
    return std::ranges::any_of(blockedByUser, [&](const auto& blocked) { return IsMember(blocked); }) ||
           std::ranges::any_of(BlockedByMember,
                               [&](const auto& entry) { return Contains(entry.second, userId); });
}

void Lobby::Replace(const std::string& userId, const std::string& aiId, Json::Value aiData) {
    std::ranges::replace(Info.UserIds, userId, aiId);
    *FindIf(Info.UserData, [&](const auto& entry) { return entry.first == userId; }) = {aiId,
                                                                                        std::move(aiData)};
    Remove(userId);
}

void Lobby::Remove(const std::string& userId) {
    Info.RemoveUser(userId);
    BlockedByMember.erase(userId);
    if (Info.LobbyOwnerId == userId) {
        const auto* heir = FindIf(Info.UserIds, std::not_fn(IsComputerId));
        Info.LobbyOwnerId = heir ? *heir : "";
    }
}

} // namespace Corvanta::Server
