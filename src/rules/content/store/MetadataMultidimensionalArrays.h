/*
 * Converts the nested lists of a row to JSON texts before it is stored and back after it is read.
 * Both directions walk the described members of `Row`, so a list that is not described is silently
 * skipped. The texts and field names are parallel lists, matched by index.
 */
#pragma once

#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "rules/content/store/Metadata.h"

namespace Corvanta::VLW::DataStore {

template <typename T>
constexpr bool kIsNestedList = false;
template <typename T>
constexpr bool kIsNestedList<std::vector<std::vector<T>>> = true;

/// The base of a `Row` with lists of lists, for stores that can hold those only as JSON texts.
template <typename Row>
struct MetadataMultidimensionalArrays : Metadata {
    std::vector<std::string> m_ArrayData, m_ArrayFieldNames;

    void OnBeforeSerialize() {
        // Cleared first, so that storing a row twice does not append each list a second time.
        m_ArrayData.clear();
        m_ArrayFieldNames.clear();
        ForEachNestedList([&](const char* name, const auto& field) {
            m_ArrayData.push_back(Json::Write(field));
            m_ArrayFieldNames.push_back(name);
        });
    }

    /// Throws if a stored field no longer exists.
    void OnAfterDeserialize() {
        size_t restored = 0;
        ForEachNestedList([&]<typename Field>(const char* name, Field& field) {
            // Matching by name lets fields be reordered. A field without a stored text keeps its
            // present value.
            if (const int index = IndexOf(m_ArrayFieldNames, name); index >= 0) {
                field = Json::Read<Field>(m_ArrayData.at(index));
                ++restored;
            }
        });
        // With three stored names of which two match fields, `restored` is 2 and the row is
        // refused, though those two fields are already overwritten.
        if (restored != m_ArrayFieldNames.size())
            throw std::runtime_error("The row " + UniqueId + " holds a list for an unknown field");
    }

private:
    void ForEachNestedList(auto visit) {
        using Members = boost::describe::describe_members<Row, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            auto& field = static_cast<Row&>(*this).*member.pointer;
            if constexpr (kIsNestedList<std::decay_t<decltype(field)>>)
                visit(member.name, field);
        });
    }
};

} // namespace Corvanta::VLW::DataStore
