#pragma once

#include "core/async/Task.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta {

/// The kinds of asset that a build loads by address and label.
enum class AddressedAssetType { Template, Sprite };

/// Where one labelled asset is found.
struct ResourceLocation {
    std::string PrimaryKey;
};

/// An asset system that finds assets by address and by label, and loads them only asynchronously, as a web
/// page must. This machine has none; the preload is proven against a fake.
class IAddressedAssets : public TaskOwner {
public:
    virtual Task<> Initialise() = 0;
    /// Nothing when the locations could not be loaded.
    virtual Task<std::optional<std::vector<ResourceLocation>>>
    LoadResourceLocations(std::string label, AddressedAssetType type) = 0;
    /// Whether some locator knows the key, as an asset of any kind.
    virtual bool CanLocate(const std::string& key) const = 0;
    virtual Task<std::any> Load(std::string key, AddressedAssetType type) = 0;
};

} // namespace Corvanta
