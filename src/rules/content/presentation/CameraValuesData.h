/*
 * Turns rows of camera settings into a map from key to number. The values are copied, so the rows
 * are not needed after loading.
 */
#pragma once

#include "core/data/OrderedMap.h"
#include "rules/content/store/Metadata.h"

#include <string_view>

namespace Corvanta {

struct CameraValuesRawData : Metadata {
    std::string Key;
    float Value = 0;
};
BOOST_DESCRIBE_STRUCT(CameraValuesRawData, (Metadata), (Key, Value))

class CameraValuesData {
public:
    /// Throws for a repeated key.
    void ProcessCameraValuesRawData(const Rows<CameraValuesRawData>& cameraValuesRawData) {
        // Without this, a second load would meet its own earlier keys and throw. If a key repeats,
        // the rows before it have already been added.
        m_RawData.clear();
        for (const auto& row : cameraValuesRawData)
            m_RawData.Add(row->Key, row->Value);
    }

    const OrderedMap<std::string, float>& GetCameraData() const { return m_RawData; }
    bool IsValidKey(std::string_view key) const { return m_RawData.contains(key); }

private:
    OrderedMap<std::string, float> m_RawData;
};

} // namespace Corvanta
