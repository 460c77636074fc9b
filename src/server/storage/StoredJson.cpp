#include "server/storage/StoredJson.h"

#include "server/http/Router.h"

namespace Corvanta::Server {
namespace {

// How deep the JSON reader goes, less two levels for a reply that lists a record in an object of its
// own.
constexpr int kMaxStoredDepth = 64 - 2;

/// A plain value is 0 deep; a list or object is one deeper than the deepest thing in it.
int DepthOf(const Json::Value& value) {
    int deepest = 0;
    if (value.is_object())
        for (const auto& member : value.get_object())
            deepest = std::max(deepest, DepthOf(member.value()));
    else if (value.is_array())
        for (const auto& item : value.get_array())
            deepest = std::max(deepest, DepthOf(item));
    else
        return 0;
    return deepest + 1;
}

} // namespace

std::string StoredJson::Write(const Json::Value& value) {
    if (DepthOf(value) > kMaxStoredDepth)
        throw Refusal(Status::BadRequest, "This is nested too deeply to be kept");
    return Json::Serialize(value);
}

} // namespace Corvanta::Server
