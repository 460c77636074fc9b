#pragma once

#include "core/io/Files.h"

#include <string>
#include <vector>

namespace Corvanta {

struct TableText {
    /// The table's kind ("MapData"), or the group of a grouped kind ("RouteRawData_Kettrim").
    std::string Name;

    /// An array of rows.
    std::string Json;
};

/// Where the content tables come from.
class ITableSource {
public:
    virtual ~ITableSource() = default;

    /// In name order.
    virtual std::vector<TableText> ReadTables() const = 0;
};

/// The files NAME.json of one folder.
class TableFolder : public ITableSource {
public:
    explicit TableFolder(Files::Path folder) : m_Folder(std::move(folder)) {}

    std::vector<TableText> ReadTables() const override;

private:
    Files::Path m_Folder;
};

} // namespace Corvanta
