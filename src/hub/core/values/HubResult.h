#pragma once

#include "core/data/Enum.h"

#include <string>

/// What every reply of the hub's cloud derives from. Client and service share these records.
namespace Corvanta::Lumora::Cloud::Shared {

enum class HubResultStatus { Unknown = -1, OK = 0, Error = 1 };
BOOST_DESCRIBE_ENUM(HubResultStatus, Unknown, OK, Error)

/// A reply that reports success; the records of each function add their members after `Status`.
struct HubResult {
    HubResultStatus Status = HubResultStatus::OK;
};
BOOST_DESCRIBE_STRUCT(HubResult, (), (Status))

/// The service's error reply: a `HubErrorType` number and a text.
struct HubError {
    HubResultStatus Status = HubResultStatus::Error;
    int HubErrorCode = 0;
    std::string ErrorMessage;
};
BOOST_DESCRIBE_STRUCT(HubError, (), (Status, HubErrorCode, ErrorMessage))

} // namespace Corvanta::Lumora::Cloud::Shared
