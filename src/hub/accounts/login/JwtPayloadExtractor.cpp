/*
 * Splits an identity token at its dots and decodes the second piece into JSON claims.
 */
#include "hub/accounts/login/JwtPayloadExtractor.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "hub/core/utils/Base64.h"

namespace Corvanta::VLW::Hub::JwtPayloadExtractor {

boost::json::object Extract(std::string_view token) {
    if (token.empty())
        return {};
    std::vector<std::string> pieces;
    // Empty pieces are not counted: "abc." leaves one piece and gives an empty object.
    for (const std::string& piece : Strings::Split(token, "."))
        if (!piece.empty())
            pieces.push_back(piece);
    if (pieces.size() < 2) {
        Log::Info("JwtPayloadExtractor: Returning new JObject. JwtToken cannot be split");
        return {};
    }
    const Json::Value claims = Json::Parse(HubBase64::Decode(pieces[1]));
    // An array or a number parses too, so the type is checked before `as_object`.
    if (!claims.is_object())
        throw std::invalid_argument("The token's claims are not a JSON object");
    return claims.as_object();
}

} // namespace Corvanta::VLW::Hub::JwtPayloadExtractor
