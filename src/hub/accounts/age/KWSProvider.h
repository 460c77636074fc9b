#pragma once

#include "core/async/Task.h"
#include "hub/accounts/age/KWSRecords.h"

namespace Corvanta::VLW::KWS {

enum class KWSEnvironment { Unknown = -1, Live, Dev };
BOOST_DESCRIBE_ENUM(KWSEnvironment, Unknown, Live, Dev)

namespace KWSHelper {

/// The consent functions fail until this is called; the age check does not need it. Both environments
/// lie on the one server.
void Init(KWSEnvironment environment);
void Reset();

} // namespace KWSHelper

/// A call fails on an error status, on a reply that is no JSON, and after five seconds.
class IKWSProvider {
public:
    virtual ~IKWSProvider() = default;

    virtual Task<AgeGateResult> AgeGateAsync(AgeGateArgs args) = 0;
    virtual Task<CreateKWSAccountResult> CreateKWSAccountAsync(CreateKWSAccountArgs args) = 0;
    virtual Task<ResendParentPermissionsEmailResult>
    ResendParentPermissionsEmailAsync(ResendParentPermissionEmailArgs args) = 0;
    virtual Task<UpdateParentEmailResult> UpdateParentEmailAsync(UpdateParentEmailArgs args) = 0;
};

/// It has no state, and its tasks outlive it.
class KWSProvider : public IKWSProvider {
public:
    Task<AgeGateResult> AgeGateAsync(AgeGateArgs args) override;
    Task<CreateKWSAccountResult> CreateKWSAccountAsync(CreateKWSAccountArgs args) override;
    Task<ResendParentPermissionsEmailResult>
    ResendParentPermissionsEmailAsync(ResendParentPermissionEmailArgs args) override;
    Task<UpdateParentEmailResult> UpdateParentEmailAsync(UpdateParentEmailArgs args) override;
    Task<GetUserPermissionsResult> GetUserPermissionsAsync(GetUserPermissionsArgs args);
};

} // namespace Corvanta::VLW::KWS
