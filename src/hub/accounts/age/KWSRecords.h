/*
 * Plain records that carry the arguments and replies of the age and consent calls. The
 * BOOST_DESCRIBE_STRUCT lines name the members for reflection, so a new field has to be added to
 * its line as well.
 */
#pragma once

#include "core/data/Enum.h"
#include "core/data/OrderedMap.h"

// The requests and replies of the age service and of the parental-consent functions.

namespace Corvanta::VLW::KWS {

// Has no description line, as it is not sent as JSON: its parts go into the address, as in
// dob=2010-03-05.
struct AgeGateArgs {
    std::string Year, Month, Day; ///< Month and day have two digits.
};

// A default one has an empty country, which CreateKwsAccountArgs falls back on.
struct AgeGateResult {
    std::string Country;
    int ConsentAgeForCountry = 0, Age = 0;
    bool IsMinor = false;
};
BOOST_DESCRIBE_STRUCT(AgeGateResult, (), (Country, ConsentAgeForCountry, Age, IsMinor))

struct CreateKWSAccountArgs {
    std::string DateOfBirth, ParentEmail, Country, Language;
    std::vector<std::string> Permissions;
};
BOOST_DESCRIBE_STRUCT(CreateKWSAccountArgs, (), (DateOfBirth, ParentEmail, Country, Language, Permissions))

struct CreateKWSAccountResult {
    int ID = 0;
};
BOOST_DESCRIBE_STRUCT(CreateKWSAccountResult, (), (ID))

struct GetUserPermissionsArgs {
    std::string KwsRecordId;
};
BOOST_DESCRIBE_STRUCT(GetUserPermissionsArgs, (), (KwsRecordId))

struct GetUserPermissionsResult {
    // The optional lets a permission be true, false or without a value.
    OrderedMap<std::string, std::optional<bool>> Permissions;
};
BOOST_DESCRIBE_STRUCT(GetUserPermissionsResult, (), (Permissions))

struct ResendParentPermissionEmailArgs {
    int ChildId = 0;
};
BOOST_DESCRIBE_STRUCT(ResendParentPermissionEmailArgs, (), (ChildId))

struct UpdateParentEmailArgs {
    int ChildId = 0;
    std::string ParentEmail;
};
BOOST_DESCRIBE_STRUCT(UpdateParentEmailArgs, (), (ChildId, ParentEmail))

struct UpdateParentEmailResult {
    bool Success = false;
};
BOOST_DESCRIBE_STRUCT(UpdateParentEmailResult, (), (Success))

using ResendParentPermissionsEmailResult = UpdateParentEmailResult;

} // namespace Corvanta::VLW::KWS
