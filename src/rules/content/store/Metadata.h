#pragma once

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Corvanta::VLW::DataStore {

/// The base of every row of a content table.
struct Metadata {
    std::string UniqueId;

    explicit Metadata(std::string uniqueId = "") : UniqueId(std::move(uniqueId)) {}
    virtual ~Metadata() = default;

    virtual std::string ToString() const { return UniqueId; }
    virtual void Init(std::string uniqueId) { UniqueId = std::move(uniqueId); }

protected:
    Metadata(const Metadata&) = default;
    Metadata& operator=(const Metadata&) = default;
};
BOOST_DESCRIBE_STRUCT(Metadata, (), (UniqueId))

/// A row that names a packaged asset.
struct Asset : Metadata {
    std::string AssetName, AssetType;
};
BOOST_DESCRIBE_STRUCT(Asset, (Metadata), (AssetName, AssetType))

/// Rows are shared and never change, so any thread may read them.
template <typename Row>
using Rows = std::vector<std::shared_ptr<const Row>>;

/// The first row that has this value in the column, or null.
template <typename Row, typename Column>
const Row* FindRow(const Rows<Row>& rows, Column column, const auto& value) {
    for (const auto& row : rows)
        if ((*row).*column == value)
            return row.get();
    return nullptr;
}

} // namespace Corvanta::VLW::DataStore

namespace Corvanta {
using VLW::DataStore::FindRow;
using VLW::DataStore::Metadata;
using VLW::DataStore::Rows;
} // namespace Corvanta
