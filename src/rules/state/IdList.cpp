/*
 * Stores an `IdList` as JSON by handing its base, a plain vector of `Name`, to the generic helpers
 * in both directions.
 */
#include "rules/state/IdList.h"

#include "core/data/Json.h"

namespace Corvanta {

Json::Value IdList::ToJson(const Json::Options& options) const {
    return Json::ToValue(static_cast<const std::vector<Name>&>(*this), options);
}

IdList IdList::FromJson(const Json::Value& value, const Json::Options& options) {
    IdList ids;
    static_cast<std::vector<Name>&>(ids) = Json::FromValue<std::vector<Name>>(value, options);
    return ids;
}

} // namespace Corvanta
