/*
 * Reads the .json files directly inside one folder into memory, named without their extension.
 */
#include "rules/content/ITableSource.h"

#include <algorithm>

namespace Corvanta {

std::vector<TableText> TableFolder::ReadTables() const {
    std::vector<TableText> tables;
    for (const Files::Path& file : std::filesystem::directory_iterator(m_Folder))
        if (file.extension() == ".json")
            tables.push_back({file.stem().string(), Files::Read(file)});
    // A directory is listed in no fixed order, so sorting supplies the promised one.
    std::ranges::sort(tables, {}, &TableText::Name);
    return tables;
}

} // namespace Corvanta
