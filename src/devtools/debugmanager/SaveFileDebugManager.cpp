#include "devtools/debugmanager/SaveFileDebugManager.h"

#include "app/switches/Edition.h"
#include "core/data/Json.h"
#include "devtools/console/DeveloperConsole.h"

namespace Corvanta {

CORVANTA_COMPONENT(SaveFileDebugManager)

namespace {

// Fixed when the application is built. The console editions' application id is theirs to set.
const std::pair<std::string_view, std::string_view> kBuildMetadata[] = {
    {"BUILD_CHANGELIST", "100001"}, {"BUILD_BRANCH", "main"}, {"BUILD_VERSION", "1.7.1"},
    {"BUILD_MACHINE", ""},          {"GAME_VERSION", ""},     {"SWITCH_RELEASE_VERSION", "4"},
    {"SWITCH_APPLICATION_ID", ""},  {"PS4_REGION", ""},
};

} // namespace

std::string SaveFileDebugManager::GenerateBuildMetadata() {
    Json::Object record;
    for (const auto& [member, value] : kBuildMetadata)
        record[member] = value;
    return Json::Serialize(record);
}

void SaveFileDebugManager::OnCreated() {
    if (!Edition::Current().IsLoggingEnabled) {
        Object().Destroy();
        return;
    }
    m_Console->Register(this, {});
    m_Console->AddSaveFileProvider(this, [] {
        return std::vector<DeveloperConsole::SaveFile>{{"BuildMetadata.json", GenerateBuildMetadata(), true}};
    });
    m_IsRegistered = true;
}

void SaveFileDebugManager::OnDestroyed() {
    if (!m_IsRegistered)
        return;
    m_Console->Unregister(this);
    m_Console->RemoveSaveFileProvider(this);
}

} // namespace Corvanta
