#pragma once

#include "core/Random.h"
#include "core/data/OrderedMap.h"
#include "core/data/Strings.h"
#include "rules/content/store/MetadataCollection.h"

#include <boost/core/demangle.hpp>

namespace Corvanta::VLW::DataStore {

using Tables = std::vector<std::shared_ptr<const MetadataCollection>>;

/// Holds content tables by kind; the enumerators of `TTypesEnum` are the kinds. It is loaded once and
/// then only read. Look-ups scan: groups in the order they were registered, rows in table order. One row
/// that is not found is null, and a row of another type than was asked for throws `std::bad_cast`.
template <NamedEnum TTypesEnum>
class DataStore {
public:
    virtual ~DataStore() = default;

    void Load() { Init(LoadMetadataCollections()); }

    /// Throws for an unknown kind, and for a kind or group that comes twice.
    virtual void Init(const Tables& datastoreData) {
        for (const auto& table : datastoreData) {
            const TTypesEnum type = ParseKind(table->CollectionType);
            if (const auto grouped = std::dynamic_pointer_cast<const MetadataCollectionGrouped>(table))
                m_MetadataGrouped[type].Add(grouped->Group, grouped);
            else
                m_Metadata.Add(type, table);
        }
    }

    // Whole tables.

    template <typename Table = MetadataCollection>
    const Table* GetMetadataCollection(TTypesEnum type) const {
        const auto* table = m_Metadata.Find(type);
        return table ? &dynamic_cast<const Table&>(**table) : nullptr;
    }

    template <typename Table = MetadataCollectionGrouped>
    const Table* GetMetadataCollection(TTypesEnum type, std::string_view group) const {
        const auto* groups = m_MetadataGrouped.Find(type);
        const auto* table = groups ? groups->Find(group) : nullptr;
        return table ? &dynamic_cast<const Table&>(**table) : nullptr;
    }

    template <typename Row>
    Rows<Row> GetMetadataCollectionArray(TTypesEnum type) const {
        if (!HasKind(type))
            throw std::out_of_range(fmt::format("Could not find collection for type {0}", type));
        return CastRows<Row>(RowsOf(type));
    }

    template <typename Row>
    Rows<Row> GetMetadataCollectionArray(TTypesEnum type, std::string_view group) const {
        const MetadataCollection* table = GetMetadataCollection(type, group);
        if (!table)
            throw std::out_of_range(fmt::format("Could not find group {0} of type {1}", group, type));
        return table->GetCollection<Row>();
    }

    int GetNumMetadatasForType(TTypesEnum type) const { return Count(RowsOf(type)); }
    std::vector<std::string> GetMetadataIds(TTypesEnum type) const {
        return Transform(EveryRowOf(type), &Metadata::UniqueId);
    }

    // Single rows. Without a kind, that is the one named like the row's class.

    template <typename Row>
    const Row* GetMetadata(TTypesEnum type, std::string_view uniqueId) const {
        const Metadata* row = FindRow(EveryRowOf(type), &Metadata::UniqueId, uniqueId);
        return row ? &dynamic_cast<const Row&>(*row) : nullptr;
    }

    template <typename Row>
    const Row* GetMetadata(std::string_view uniqueId) const {
        return GetMetadata<Row>(GetMetadataTypeFromType<Row>(), uniqueId);
    }

    template <typename Row>
    const Row* GetAssetByAssetName(std::string_view assetName) const {
        return FindRow(CastRows<Row>(EveryRowOf(GetMetadataTypeFromType<Row>())), &Asset::AssetName,
                       assetName);
    }

    template <typename Row>
    const Row* GetMetadataSingleton() const {
        const auto* table =
            dynamic_cast<const MetadataSingleton*>(GetMetadataCollection(GetMetadataTypeFromType<Row>()));
        return table ? table->template GetMetadata<Row>() : nullptr;
    }

    /// Of a grouped kind, first a group and then a row. Null if it is of another type.
    template <typename Row>
    const Row* GetMetadataRandom(TTypesEnum type) const {
        const MetadataCollection* table = GetMetadataCollection(type);
        if (!table && HasKind(type))
            table = Pick(m_MetadataGrouped.at(type).Values()).get();
        return table ? dynamic_cast<const Row*>(Pick(table->Collection).get()) : nullptr;
    }

    // Several rows, in table order; absent if the kind has no table. Each key must match one row.

    template <typename Row>
    std::optional<Rows<Row>> GetMetadataByIds(const std::vector<std::string>& uniqueIds) const {
        return Select<Row>(&Metadata::UniqueId, uniqueIds,
                           "GetMetadataByIds: not all metadata was found! ids: ");
    }

    template <typename Row>
    std::optional<Rows<Row>> GetAssetsByNames(const std::vector<std::string>& assetNames) const {
        return Select<Row>(&Asset::AssetName, assetNames,
                           m_Metadata.contains(GetMetadataTypeFromType<Row>())
                               ? "GetAssetsByNames: not all assets were found! names: "
                               : "GetAssetsByNames: not all metadata was found! names: ");
    }

    // Kinds.

    /// The kind of the ungrouped table that holds this very row.
    TTypesEnum GetMetadataType(const Metadata& data) const {
        for (const auto& [type, table] : m_Metadata)
            if (FindIf(table->Collection, [&](const auto& row) { return row.get() == &data; }))
                return type;
        throw std::invalid_argument("DataStore.GetMetadataType: Metadata type was unknown! data: " +
                                    data.UniqueId);
    }

    // This and `LoadMetadataCollections` go without a leading underscore: before a capital, C++ reserves it.
    template <typename Row>
    static TTypesEnum GetMetadataTypeFromType() {
        static const TTypesEnum type =
            ParseKind(Strings::Split(boost::core::demangle(typeid(Row).name()), "::").back());
        return type;
    }

protected:
    virtual Tables LoadMetadataCollections() = 0;

    static TTypesEnum ParseKind(std::string_view name) {
        if (const auto type = TryParseEnum<TTypesEnum>(name))
            return *type;
        throw std::invalid_argument(fmt::format("{0} is not a kind of table", name));
    }

private:
    static auto Pick(const auto& items) {
        if (items.empty())
            throw std::out_of_range("An empty table has no random row");
        return items[Random::Range(0, Count(items))];
    }

    bool HasKind(TTypesEnum type) const {
        return m_Metadata.contains(type) || m_MetadataGrouped.contains(type);
    }

    /// The ungrouped table's rows if there is one, or else those of the groups.
    Rows<Metadata> RowsOf(TTypesEnum type) const {
        return m_Metadata.contains(type) ? m_Metadata.at(type)->Collection : EveryRowOf(type);
    }

    Rows<Metadata> EveryRowOf(TTypesEnum type) const {
        Rows<Metadata> rows;
        if (const auto* table = m_Metadata.Find(type))
            rows = (*table)->Collection;
        if (const auto* groups = m_MetadataGrouped.Find(type))
            for (const auto& [group, table] : *groups)
                Append(rows, table->Collection);
        return rows;
    }

    template <typename Row>
    std::optional<Rows<Row>> Select(auto column, const std::vector<std::string>& keys,
                                    std::string_view failure) const {
        const TTypesEnum type = GetMetadataTypeFromType<Row>();
        if (!HasKind(type))
            return std::nullopt;
        const auto rows = Filter(CastRows<Row>(RowsOf(type)),
                                 [&](const auto& row) { return Contains(keys, (*row).*column); });
        const bool hasEveryKey =
            std::ranges::all_of(keys, [&](const auto& key) { return FindRow(rows, column, key) != nullptr; });
        if (!hasEveryKey || rows.size() != keys.size())
            throw std::invalid_argument(
                fmt::format("{0}{1} (DataStore)", failure, Strings::Join(keys, ", ")));
        return rows;
    }

    OrderedMap<TTypesEnum, std::shared_ptr<const MetadataCollection>> m_Metadata;
    OrderedMap<TTypesEnum, OrderedMap<std::string, std::shared_ptr<const MetadataCollectionGrouped>>>
        m_MetadataGrouped;
};

} // namespace Corvanta::VLW::DataStore
