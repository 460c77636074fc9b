#include "hub/accounts/login/SignedInEmail.h"

#include "hub/core/utils/PersistentDataManager.h"

namespace Corvanta::VLW::Hub::SignedInEmail {
namespace {

constexpr const char* kKey = "Hub.SignedInEmail";

} // namespace

std::string Get() {
    return PersistentDataManager::GetString(kKey, "");
}

void Set(std::string email) {
    PersistentDataManager::SetString(kKey, std::move(email));
}

// Emptied rather than deleted, so that the store's next save writes it.
void Forget() {
    PersistentDataManager::SetString(kKey, "");
}

} // namespace Corvanta::VLW::Hub::SignedInEmail
