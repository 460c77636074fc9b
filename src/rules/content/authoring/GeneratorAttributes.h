#pragma once

#include "rules/content/authoring/StringUtils.h"

// Descriptions of source code that is generated from the values of a column.

namespace Corvanta::VLW::DataImport {

struct GeneratorAttribute {
    std::string FilePath; ///< The output, relative to the content's root.
    std::string CallerFilename;
    int CallerLineNumber = 0;
    bool SkipNullOrEmptyEntries = false;
};

/// A class with one text constant for each value.
struct CreateConstantsAttribute : GeneratorAttribute {
    std::string ClassNamespace, ClassName;
};

struct CreateLocalizationKeyConstantsAttribute : CreateConstantsAttribute {
    std::string CharsToReplaceWithUnderscores, CharsToStripFromClassNames;

    // "MainMenu/Button/NewGame" is BUTTON_NEW_GAME in the class MainMenu.
    std::string ClassNameOf(std::string_view key) const;
    std::string ConstantNameOf(std::string_view key) const;
};

/// An enumeration with one enumerator for each value.
struct CreateEnumAttribute : GeneratorAttribute {
    std::string EnumNamespace, EnumName;
    bool AddCount = false, IgnoreDuplicates = false, StringEnumConverter = false;
    std::string DefaultValueKey;
    StringUtils::EStringCase EnumTextCase = StringUtils::EStringCase::Retain;
    StringUtils::EStringStyle EnumTextStyle = StringUtils::EStringStyle::Retain;
    bool Flags = false;
};

} // namespace Corvanta::VLW::DataImport
