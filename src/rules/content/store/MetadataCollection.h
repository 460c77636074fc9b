#pragma once

#include "core/data/Lists.h"
#include "rules/content/store/Metadata.h"

#include <stdexcept>
#include <string_view>

namespace Corvanta::VLW::DataStore {

/// Throws `std::bad_cast` for a row of another type. Null stays null.
template <typename Row>
std::shared_ptr<const Row> CastRow(const std::shared_ptr<const Metadata>& row) {
    return row ? std::shared_ptr<const Row>(row, &dynamic_cast<const Row&>(*row)) : nullptr;
}

template <typename Row>
Rows<Row> CastRows(const Rows<Metadata>& rows) {
    return Transform(rows, CastRow<Row>);
}

struct ImportableDataAsset {
    virtual ~ImportableDataAsset() = default;
};

/// One table.
struct MetadataCollection : ImportableDataAsset {
    std::string CollectionType; ///< The name of its kind.
    Rows<Metadata> Collection;

    /// Null if no row has the id.
    template <typename Row>
    const Row* GetMetadata(std::string_view uniqueId) const {
        const Metadata* row = Find(uniqueId);
        return !row || IsSingleton() ? dynamic_cast<const Row*>(row) : &dynamic_cast<const Row&>(*row);
    }

    template <typename Row>
    Rows<Row> GetCollection() const {
        return CastRows<Row>(Collection);
    }
    void SetCollection(Rows<Metadata> collection) { Collection = std::move(collection); }

protected:
    virtual bool IsSingleton() const { return false; }
    virtual const Metadata* Find(std::string_view uniqueId) const {
        return FindRow(Collection, &Metadata::UniqueId, uniqueId);
    }
};

/// One group of a kind that is split up, for example by map.
struct MetadataCollectionGrouped : MetadataCollection {
    std::string Group;
};

/// A table of exactly one row, which answers to every id; null if it is of another type.
struct MetadataSingleton : MetadataCollection {
    template <typename Row>
    const Row* GetMetadata(std::string_view uniqueId = "") const {
        return MetadataCollection::GetMetadata<Row>(uniqueId);
    }

protected:
    bool IsSingleton() const override { return true; }
    const Metadata* Find(std::string_view) const override {
        if (Collection.size() != 1)
            throw std::runtime_error("MetadataSingleton: Collection did not contain exactly one record");
        return Collection.front().get();
    }
};

} // namespace Corvanta::VLW::DataStore
