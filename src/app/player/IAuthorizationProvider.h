#pragma once

#include <string>

namespace Corvanta {

/// Proves to the multiplayer service that this device's user is who a request says.
class IAuthorizationProvider {
public:
    virtual ~IAuthorizationProvider() = default;

    /// The value of the "Authorization" header. It is a secret: keep it out of logs and exceptions.
    virtual std::string GetAuthorization() = 0;

    /// The service refused `authorization`, a value this provider gave, as no proof of anyone.
    virtual void OnAuthorizationRefused(const std::string& authorization) { (void)authorization; }
};

} // namespace Corvanta
