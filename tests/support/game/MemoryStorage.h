#pragma once

#include "app/libs/storage/InMemoryStorage.h"

namespace Corvanta {

/// A store that never touches the disk, but knows what was saved.
class MemoryStorage : public InMemoryStorage {
public:
    decltype(Values) Saved;

    /// As if the process had been killed and started again.
    void LoseUnsaved() { Values = Saved; }

protected:
    void WriteToStorage() override { Saved = Values; }
};

} // namespace Corvanta
