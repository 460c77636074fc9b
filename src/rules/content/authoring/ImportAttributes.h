#pragma once

#include <string>

// Descriptions of how a column of an authored table becomes a field of a row.

namespace Corvanta::VLW::DataImport {

struct SimpleImportAttribute {
    bool AppendToName = false;
    std::string ColumnNameOverride; ///< Empty if the column is named like the field.
};

struct ColorImportAttribute : SimpleImportAttribute {};
struct FileImportAttribute : SimpleImportAttribute {};
struct LocalisationKeyImportAttribute : SimpleImportAttribute {};
struct RangedImportAttribute : SimpleImportAttribute {};
struct MetadataTypeAttribute : SimpleImportAttribute {};

struct AssetImportAttribute : SimpleImportAttribute {
    bool SerializeAsString = false;
    std::string AssetType;
};

struct MethodImportAttribute : SimpleImportAttribute {
    enum class EMethodPortion { Name, Parameters };
    EMethodPortion MethodPortion = EMethodPortion::Name;
};

struct ClampImportAttribute {
    enum class EClampRules { MustDiffer = 1, MustSpanZero = 2 };
    EClampRules ClampRules{};
};

struct NameOverrideAttribute {};
struct ArrayImportAttribute {};

} // namespace Corvanta::VLW::DataImport
