#pragma once

#include "core/data/Json.h"
#include "rules/content/store/MetadataCollection.h"

namespace Corvanta::VLW::DataStore {

template <typename T>
struct Matrixvalues {
    std::vector<T> Values;

    BOOST_DESCRIBE_CLASS(Matrixvalues, (), (Values), (), ())
};

/// Values by two keys. It is stored as the two lists of keys and a list of values for each row.
// A stored row is always a `Matrixvalues` of the values, so its type is no parameter of its own.
template <typename TKey1, typename TKey2, typename TValue>
struct MatrixMetadata : ImportableDataAsset {
    OrderedMap<TKey1, OrderedMap<TKey2, TValue>> ValuesDict;

    std::vector<TKey1> m_Keys1;
    std::vector<TKey2> m_Keys2;
    std::vector<Matrixvalues<TValue>> m_MatrixData;
    std::string m_MatrixDataJson; ///< Stands in for the above when the values are lists themselves.

    /// Throws unless every row is empty or has exactly the columns of the first.
    void Serialize() {
        m_Keys1 = ValuesDict.Keys();
        m_Keys2 = ValuesDict.empty() ? std::vector<TKey2>() : ValuesDict.begin()->second.Keys();
        m_MatrixData = Transform(ValuesDict, [&](const auto& row) { return StoreRow(row.second); });
        if constexpr (kHoldsLists)
            m_MatrixDataJson = Json::Write(m_MatrixData);
    }

    /// Leaves out the rows that have no values.
    void Deserialize() {
        if constexpr (kHoldsLists)
            m_MatrixData = Json::Read<decltype(m_MatrixData)>(m_MatrixDataJson);
        ValuesDict.clear();
        for (size_t row = 0; row < m_MatrixData.size(); ++row)
            for (size_t column = 0; column < m_MatrixData[row].Values.size(); ++column)
                ValuesDict[m_Keys1.at(row)][m_Keys2.at(column)] = m_MatrixData[row].Values[column];
    }

private:
    static constexpr bool kHoldsLists = Json::Detail::kIs<TValue, std::vector>;

    Matrixvalues<TValue> StoreRow(const OrderedMap<TKey2, TValue>& row) const {
        if (row.empty())
            return {};
        if (row.size() != m_Keys2.size())
            throw std::out_of_range("A matrix row must have the columns of the first row");
        return {Transform(m_Keys2, [&](const TKey2& key) { return row.at(key); })};
    }
};

} // namespace Corvanta::VLW::DataStore
