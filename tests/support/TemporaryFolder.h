#pragma once

#include "core/data/Guid.h"
#include "core/io/Files.h"

namespace Corvanta {

/// An empty folder that is deleted with this object.
struct TemporaryFolder {
    const Files::Path Path = std::filesystem::temp_directory_path() / ("corvanta-" + Guid::New());

    TemporaryFolder() { Files::CreatePrivateFolder(Path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(Path); }
};

} // namespace Corvanta
