#pragma once

#include <string_view>

namespace Corvanta {

class StorageManager;

/// Remembers the player's age check and whether they have accepted the terms. Every change is saved.
class GDPRManager {
public:
    static constexpr int kADULT_AGE = 13;

    explicit GDPRManager(StorageManager& storageManager) : m_StorageManager(storageManager) {}

    bool IsAgeChecked() const;
    bool IsTermsAccepted() const;
    bool IsAdult() const;

    /// Throws `std::out_of_range` for a date that does not exist.
    void SetAge(int day, int month, int year);
    void SetTermsAccepted();
    void DEBUG_ResetGDPR();

private:
    bool HasPassed(std::string_view key) const;

    StorageManager& m_StorageManager;
};

} // namespace Corvanta
