/*
 * Checks that described structs are written as exact JSON text and read back, and that bad input
 * is refused with the path to the faulty value. Stop and Service supply an enum, a float, an
 * optional, an ordered map of shared pointers and a list of times. Both tests are tables of cases
 * that pass through the same Json calls.
 */
#include "core/data/Json.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

BOOST_DEFINE_ENUM_CLASS(Gauge, Narrow, Broad)

struct Stop {
    static constexpr std::string_view kJsonType = "Test.Stop, Test";
    int Platform = 1;
};
BOOST_DESCRIBE_STRUCT(Stop, (), (Platform))

struct Service {
    Gauge Track = Gauge::Narrow;
    float Fare = 0;
    std::optional<std::string> Name;
    OrderedMap<std::string, std::shared_ptr<Stop>> Stops;
    std::vector<DateTime> Departures;
};
BOOST_DESCRIBE_STRUCT(Service, (), (Track, Fare, Name, Stops, Departures))

TEST(Json, RecordsKeepTheirOrderAndSurviveARoundTrip) {
    // "z" stands before "a" to show that the map keeps insertion order and does not sort. The
    // empty Name is left out of the text, while the null Stop is written as null.
    const Service service{
        Gauge::Broad, 0.1f, {}, {{"z", std::make_shared<Stop>()}, {"a", nullptr}}, {DateTime::Max()}};
    const struct {
        Json::Options options;
        const char* text;
    } cases[] = {
        {{.EnumNames = true},
         R"({"Track":"Broad","Fare":0.1,"Stops":{"z":{"Platform":1},"a":null},)"
         R"("Departures":["9999-12-31T23:59:59.9999999Z"]})"},
        {{.TypeNames = true},
         R"({"Track":1,"Fare":0.1,"Stops":{"$type":"Corvanta.Map, Corvanta",)"
         R"("z":{"$type":"Test.Stop, Test","Platform":1},"a":null},)"
         R"("Departures":{"$type":"Corvanta.List, Corvanta","$values":["9999-12-31T23:59:59.9999999Z"]}})"},
    };
    for (const auto& [options, text] : cases) {
        EXPECT_EQ(Json::Write(service, options), text);
        // Comparing the rewritten text checks the read without needing an equality operator on
        // Service.
        EXPECT_EQ(Json::Write(Json::Read<Service>(text, options), options), text);
    }
}

TEST(Json, BadInputIsRefusedWithItsPlace) {
    // Each message starts with the path, so [1].Track is the Track of the second element.
    // 4294967296 is 2^32, one past what 32 bits hold, and 2023 has no 29 February. The 100,000
    // open brackets must end in an ordinary error and not exhaust the stack.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {R"([{},{"Track":"Wide"}])", "[1].Track: expected a known name"},
        {R"([{"Stops":{"a":{"Platform":2.5}}}])", "[0].Stops.a.Platform: expected a whole number"},
        {R"([{"Stops":{"a":{"Platform":4294967296}}}])", "[0].Stops.a.Platform: expected a whole number"},
        {R"([{"Stops":{"a":{"$type":"Evil"}}}])", "[0].Stops.a: expected the type"},
        {R"([{"Departures":["2023-02-29"]}])", "[0].Departures[0]: expected a time"},
        {R"([{"Name":7}])", "[0].Name: expected a text"},
        {R"([{)", "not valid JSON"},
        {std::string(100'000, '['), "not valid JSON"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Json::Read<std::vector<Service>>(text, {.TypeNames = true}); },
                    testing::ThrowsMessage<Json::Exception>(testing::StartsWith(message)));
}

} // namespace
} // namespace Corvanta
