#pragma once

#include "core/data/Guid.h"

#include <string>

namespace Corvanta::Plexor::Client::Providers {

class IAIUserIdProvider {
public:
    virtual ~IAIUserIdProvider() = default;

    /// A new user id for a computer player.
    virtual std::string GenerateUserId() = 0;
};

class AIUserIdProvider : public IAIUserIdProvider {
public:
    static constexpr const char* AI_USER_ID_PREFIX = "AI_";

    std::string GenerateUserId() override { return AI_USER_ID_PREFIX + Guid::New(); }
};

} // namespace Corvanta::Plexor::Client::Providers
