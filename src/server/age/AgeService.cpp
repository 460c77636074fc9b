/*
 * Works out an age in whole years from the `dob` query value and compares it with the consent age
 * fixed when the route is added.
 */
#include "server/age/AgeService.h"

#include "core/data/Json.h"
#include "core/time/Clock.h"

namespace Corvanta::Server {
namespace {

int AgeOf(const std::string& dateOfBirth) {
    // East of Greenwich it may already be tomorrow.
    const DateTime today = Clock::UtcNow().Date();
    const auto born = DateTime::TryParse(dateOfBirth);
    if (!born || *born > today + TimeSpan::FromDays(1))
        throw Refusal(Status::BadRequest, "dob must be a past date, as yyyy-mm-dd");

    // Month and day are compared as a pair, so someone born on 29 February turns a year older on 1
    // March in a common year.
    const bool hasHadBirthday =
        std::pair(today.Month(), today.Day()) >= std::pair(born->Month(), born->Day());
    // On 31 December, a birth date of 1 January, one day ahead, would otherwise give -1.
    return std::max(today.Year() - born->Year() - (hasHadBirthday ? 0 : 1), 0);
}

} // namespace

void AddAgeRoutes(Router& router, std::string country, int consentAge) {
    router.Add("GET", "/age/v1/countries/child-age", [=](const Request& request) {
        const int age = AgeOf(request.QueryValue("dob"));
        const Json::Object result{{"Country", country},
                                  {"ConsentAgeForCountry", consentAge},
                                  {"Age", age},
                                  {"IsMinor", age < consentAge}};
        return Response{.Body = Json::Serialize(result)};
    });
}

} // namespace Corvanta::Server
