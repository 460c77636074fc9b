#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

class DeveloperConsole;

/// Offers the console a file that says which build is running, "BuildMetadata.json", in development builds.
/// Without the logging switch it removes its object as it is created.
class SaveFileDebugManager : public Component {
public:
    /// The build's record as compact JSON, its members in a fixed order.
    static std::string GenerateBuildMetadata();

    void Construct(DeveloperConsole& console) { m_Console = &console; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DeveloperConsole* m_Console = nullptr;
    bool m_IsRegistered = false;
};

} // namespace Corvanta
