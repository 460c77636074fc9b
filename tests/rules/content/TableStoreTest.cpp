/*
 * Exercises the table store on a small set of tables built in memory, so no packaged file is
 * needed. Two picture tables in different groups and one singleton give the lookups something to
 * find, to repeat and to refuse. The last test sends nested lists and a matrix through their
 * stored form and back.
 */
#include "rules/content/store/TableStore.h"

#include "rules/content/store/MatrixMetadata.h"
#include "rules/content/store/MetadataMultidimensionalArrays.h"

#include <gmock/gmock.h>

namespace Corvanta::VLW::DataStore {
namespace {

using testing::ElementsAre;

BOOST_DEFINE_ENUM_CLASS(Kind, Picture, Settings, Unused)

struct Picture : Asset {};
struct Settings : Metadata {};

struct Grid : MetadataMultidimensionalArrays<Grid> {
    std::vector<int> Line;
    std::vector<std::vector<int>> Cells;
};
// `Cells` must be listed here to be found by reflection; a field left out would not be described.
BOOST_DESCRIBE_STRUCT(Grid, (), (Line, Cells))

template <typename Table, typename Row>
std::shared_ptr<Table> MakeTable(const char* kind, const std::vector<std::string>& ids) {
    const auto table = std::make_shared<Table>();
    table->CollectionType = kind;
    for (const auto& id : ids) {
        const auto row = std::make_shared<Row>();
        row->Init(id);
        // Only rows derived from `Asset` have this field, so the check has to happen at compile
        // time for `Settings` to build.
        if constexpr (std::is_base_of_v<Asset, Row>)
            row->AssetName = id + ".svg";
        table->Collection.push_back(row);
    }
    return table;
}

struct Store : DataStore<Kind> {
    // Loading from this constructor's body lets the virtual call reach the override below.
    Store() { Load(); }

    Tables LoadMetadataCollections() override {
        const auto first = MakeTable<MetadataCollectionGrouped, Picture>("Picture", {"a", "b"});
        // The id b is repeated from the first group on purpose; the tests for order and for
        // repeats depend on it.
        const auto second = MakeTable<MetadataCollectionGrouped, Picture>("Picture", {"c", "b"});
        second->Group = "Second";
        return {first, second, MakeTable<MetadataSingleton, Settings>("Settings", {"only"})};
    }
};

TEST(TableStore, FindsRowsAcrossGroupsInTableOrder) {
    Store store;
    EXPECT_THAT(store.GetMetadataIds(Kind::Picture), ElementsAre("a", "b", "c", "b"));
    // Asked for c before a, the store answers in table order.
    EXPECT_THAT(Transform(*store.GetMetadataByIds<Picture>({"c", "a"}), &Metadata::UniqueId),
                ElementsAre("a", "c"));
    EXPECT_EQ(store.GetAssetByAssetName<Picture>("c.svg"), store.GetMetadata<Picture>("c"));
    EXPECT_TRUE(store.GetMetadataRandom<Picture>(Kind::Picture));
    EXPECT_EQ(store.GetMetadataType(*store.GetMetadataSingleton<Settings>()), Kind::Settings);
    EXPECT_FALSE(store.GetMetadata<Picture>("z"));
    EXPECT_EQ(store.GetNumMetadatasForType(Kind::Unused), 0);
}

TEST(TableStore, RefusesWhatIsMissingRepeatedOrOfAnotherType) {
    Store store;
    EXPECT_THROW(store.GetMetadataByIds<Picture>({"b", "z"}), std::invalid_argument);
    EXPECT_THROW(store.GetAssetsByNames<Picture>({"b.svg"}), std::invalid_argument);
    EXPECT_THROW(store.GetMetadata<Settings>(Kind::Picture, "a"), std::bad_cast);
    EXPECT_THROW(store.GetMetadataCollectionArray<Picture>(Kind::Picture, "Third"), std::out_of_range);
    // The constructor has already loaded the store, so this second load meets a store that is
    // full.
    EXPECT_THROW(store.Load(), std::invalid_argument);
    const auto two = MakeTable<MetadataSingleton, Settings>("Settings", {"a", "b"});
    EXPECT_THROW(two->GetMetadata<Settings>(), std::runtime_error);
}

TEST(TableStore, NestedListsAndMatricesSurviveStorage) {
    Grid grid;
    grid.Cells = {{1, 2}, {3}};
    grid.OnBeforeSerialize();
    // Emptying the field proves that the values compared below were rebuilt from the stored form.
    const auto cells = std::exchange(grid.Cells, {});
    grid.OnAfterDeserialize();
    EXPECT_EQ(grid.Cells, cells);
    // `Line` is a flat list and is not recorded; only the nested one is.
    EXPECT_THAT(grid.m_ArrayFieldNames, ElementsAre("Cells"));

    MatrixMetadata<int, char, std::vector<int>> matrix;
    matrix.ValuesDict = {{1, {{'x', {1}}, {'y', {2}}}}, {2, {}}, {3, {{'y', {4, 5}}, {'x', {3}}}}};
    matrix.Serialize();
    matrix.m_MatrixData.clear();
    matrix.Deserialize();
    // Row 2 has no cells, so it does not come back.
    EXPECT_THAT(matrix.ValuesDict.Keys(), ElementsAre(1, 3));
    EXPECT_THAT(matrix.ValuesDict.at(3).at('y'), ElementsAre(4, 5));
}

} // namespace

} // namespace Corvanta::VLW::DataStore
