/*
 * Covers the small helpers under the hub: turning tasks into callbacks, cutting lists into chunks,
 * reading JSON members with a fallback, and reusing list rows from a pool. The tests concentrate
 * on the edges: missing callbacks, a size of zero, null against absent, and the order in which
 * rows come back. Only the pool needs the engine, since its rows are scene objects.
 */
#include "hub/core/extensions/JTokenExtensions.h"
#include "hub/core/extensions/ListExtensions.h"
#include "hub/core/extensions/TaskExtensions.h"
#include "hub/core/ui/TemplatePool.h"
#include "hub/core/values/HubError.h"
#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;

// Rethrowing is the way to learn the type behind the pointer, which must not be null. The two
// specific types are caught ahead of std::exception so that they keep names of their own.
std::string ErrorName(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const HubErrorException& hub) {
        return "hub " + std::to_string(int(hub.HubError.HubErrorCode));
    } catch (const OperationCancelledException&) {
        return "cancelled";
    } catch (const std::exception& other) {
        return other.what();
    }
}

TEST(ToCallbacks, GivesTheFailureItselfWhetherTheTaskHasEndedOrNot) {
    std::vector<std::string> heard;
    const auto onError = [&](std::exception_ptr error) { heard.push_back(ErrorName(error)); };
    const auto failed = [] {
        Promise<int> promise;
        promise.SetException(std::make_exception_ptr(HubErrorException(HubError::NotLoggedIntoLumora())));
        return promise.GetTask();
    };
    TaskExtensions::ToCallbacks<int>(
        TaskExtensions::AsCompletedTask(4), [&](int value) { heard.push_back(std::to_string(value)); },
        onError);
    // A missing completion does not hide the failure, and in the next call a missing error
    // callback drops it quietly. Together the two add just "hub 11".
    TaskExtensions::ToCallbacks<int>(failed(), {}, onError);
    TaskExtensions::ToCallbacks<int>(failed(), [&](int) { heard.push_back("never"); }, {});

    Promise<int> later;
    // Attached while the task is still pending: the failure set on the next line has to arrive
    // through the same callback.
    TaskExtensions::ToCallbacks<int>(later.GetTask(), {}, onError);
    later.SetException(std::make_exception_ptr(HubErrorException(HubError::InvalidArguments())));

    Promise<> stopped;
    TaskExtensions::ToCallbacks(stopped.GetTask(), [&] { heard.push_back("done"); }, onError);
    stopped.SetCancelled();

    // The task succeeds, but an exception from the completion callback goes to the error callback
    // too.
    TaskExtensions::ToCallbacks<int>(
        TaskExtensions::AsCompletedTask(1), [](int) { throw std::runtime_error("the callback failed"); },
        onError);
    EXPECT_THAT(heard, testing::ElementsAre("4", "hub 11", "hub 1", "cancelled", "the callback failed"));
}

TEST(ChunkBy, CutsRunsAndTakesZeroAsOneChunk) {
    const std::vector<int> seven{1, 2, 3, 4, 5, 6, 7};
    using Chunks = std::vector<std::vector<int>>;
    EXPECT_EQ(ListExtensions::ChunkBy(seven, 3), (Chunks{{1, 2, 3}, {4, 5, 6}, {7}}));
    // The sign of the size is ignored.
    EXPECT_EQ(ListExtensions::ChunkBy(seven, -3), ListExtensions::ChunkBy(seven, 3));
    EXPECT_EQ(ListExtensions::ChunkBy(seven, 0), Chunks{seven});
    // An empty list gives no chunks, not one empty chunk, even with a size of zero.
    EXPECT_EQ(ListExtensions::ChunkBy(std::vector<int>{}, 0), Chunks{});
}

TEST(JTokenAs, AnAbsentMemberGivesTheFallbackAndNullIsAValue) {
    const Json::Object reply = Json::Parse(R"({"Status":"OK","Count":null})").as_object();
    // The lookup gives a null pointer for an absent member and a pointer to a JSON null for
    // "Count". Only the first takes the fallback: the optional becomes empty instead of 3, and a
    // plain int cannot hold null and throws.
    EXPECT_EQ(JTokenExtensions::As<std::string>(reply.if_contains("Status"), ""), "OK");
    EXPECT_EQ(JTokenExtensions::As<int>(reply.if_contains("Missing"), 7), 7);
    EXPECT_EQ(JTokenExtensions::As<std::optional<int>>(reply.if_contains("Count"), 3), std::nullopt);
    EXPECT_ANY_THROW(JTokenExtensions::As<int>(reply.if_contains("Count"), 3));
}

struct Row : Component, ITemplateInstance {
    int Resets = 0, Disposals = 0, Injections = 0;
    void Construct() { ++Injections; }
    void ResetInstance() override { ++Resets; }
    void Dispose() override { ++Disposals; }
};
CORVANTA_COMPONENT(Row)

using TemplatePoolTest = EngineTest;

TEST_F(TemplatePoolTest, ReusesTheRowReleasedFirstResetAndInjectedAnew) {
    const SceneObject list = Make("Item {}");
    TemplatePool<Row> pool(Define("MessageRow", "Item { Script { type: 'Row' } }"), list);
    Row& first = pool.Get();
    Row& second = pool.Get();
    pool.Release(first);
    EXPECT_FALSE(first.Object().IsActive());
    // The released row is used again before a new one is made. Its injections come to 3: one when
    // made, one for the first use and one for this.
    Row& again = pool.Get();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.Object().IsActive());
    EXPECT_EQ(again.Resets, 1);
    EXPECT_EQ(again.Injections, 3); // Once when made, and once for each use.

    // The first row went back into use after the second, so the second is now released first and
    // is the next one out.
    pool.ReleaseAllUsedInstances();
    EXPECT_EQ(&pool.Get(), &second);
    // Reaches the row in use and the idle one alike.
    pool.Dispose();
    EXPECT_EQ(first.Disposals + second.Disposals, 2);
}

} // namespace
} // namespace Corvanta
