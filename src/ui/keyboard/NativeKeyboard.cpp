/*
 * Carries messages between the native keyboard plugin and the fields that use it.
 * Plugins::EnsureExists creates one object that is kept across scenes, and its NativeKeyboard
 * component starts the plugin. A receiver registers for a number, which Execute puts on outgoing
 * messages. Incoming ones pass from OnDataReceive to OnData, then to the receiver with that number
 * or, for KEYBOARD_ACTION, to OnKeyboardAction.
 */
#include "ui/keyboard/NativeKeyboard.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "engine/system/Application.h"
#include "engine/system/StoredSettings.h"
#include "ui/keyboard/NativeKeyboardField.h"

namespace Corvanta::VLW::MobileSoftwareKeyboard {
namespace {

constexpr std::string_view kReadyKey = "native_keyboard_ready";

/// The plugin cannot read from the package.
void PrepareFontsAssets() {
    // With an error code a missing folder does not throw; the loop just has nothing to visit.
    std::error_code noFolder;
    for (const auto& file :
         std::filesystem::directory_iterator(Files::AssetsFolder() / "StreamingAssets", noFolder))
        if (file.path().extension() == ".ttf")
            Files::WriteAtomically(Application::DataFolder() / file.path().filename(),
                                   Files::Read(file.path()));
}

} // namespace

void NativeKeyboard::OnCreated() {
    // A second component neither starts the plugin again nor subscribes to the events.
    if (s_Instance)
        return;
    s_Instance = this;
    Init();

    Application::Events().OnFocusChanged.Add(this, [this](bool hasFocus) {
        for (const auto& receiver : Receivers())
            if (receiver && !hasFocus)
                receiver->Hide();
    });
    Application::Events().OnPauseChanged.Add(this, [this](bool isPaused) {
        // A message is still held here only if handling it threw; it is tried again on resuming.
        if (!isPaused && m_Data)
            OnData(*m_Data);
    });
}

void NativeKeyboard::Init() {
    // The flag is saved after the copying, so a copy cut short by an exception is repeated at the
    // next start. The plugin's own Init runs either way.
    if (auto& settings = Object().Services().Resolve<StoredSettings>(); settings.GetInt(kReadyKey) == 0) {
        PrepareFontsAssets();
        settings.SetInt(kReadyKey, 1);
        settings.Save();
    }
    m_Plugin->Init();
}

int NativeKeyboard::Register(NativeKeyboardReceiver& receiver) {
    m_Inputs[m_Counter] = &receiver;
    return m_Counter++;
}

NativeKeyboardReceiver* NativeKeyboard::GetReceiver(int id) const {
    // Null stands both for an unknown number and for a receiver that is gone.
    return m_Inputs.contains(id) ? m_Inputs.at(id).Get() : nullptr;
}

// Returns a copy, so a receiver called from a loop over it may change m_Inputs. Entries can be
// null and have to be checked.
std::vector<Weak<NativeKeyboardReceiver>> NativeKeyboard::Receivers() const {
    std::vector<Weak<NativeKeyboardReceiver>> receivers;
    for (const auto& [id, receiver] : m_Inputs)
        receivers.push_back(receiver);
    return receivers;
}

void NativeKeyboard::Execute(int id, Json::Value message) {
    message.as_object()["id"] = id;
    m_Plugin->Execute(id, Json::Serialize(message));
}

void NativeKeyboard::OnData(std::string envelope) {
    // Kept until the handling succeeds; a newer message replaces it.
    m_Data = envelope;
    try {
        // Parsed twice because the envelope's "data" is a string that itself holds JSON.
        const Json::Value message = Json::Parse(Json::Parse(envelope).at("data").as_string());
        if (message.at("msg") == "KEYBOARD_ACTION")
            OnKeyboardAction(message.at("show").as_bool(), Json::FromValue<int>(message.at("height")));
        else if (auto* receiver = GetReceiver(Json::FromValue<int>(message.at("id"))))
            receiver->Send(message);
        m_Data.reset();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("NativeKeyboard plugin OnData error: {0}", error.what()));
    }
}

void NativeKeyboard::OnKeyboardAction(bool isShown, int height) {
    OnShowKeyboard(isShown, height);
    if (isShown)
        return;
    for (const auto& receiver : Receivers()) {
        if (auto* field = dynamic_cast<NativeKeyboardField*>(receiver.Get()))
            field->OnKeyboardHidden();
        else if (receiver)
            Log::Info("NativeKeyboard: value is null when cast to NativeKeyboardField: [" +
                      receiver->Object().Name() + "]");
    }
}

Plugins& Plugins::EnsureExists() {
    if (!s_Instance) {
        const SceneObject object = SceneObject::Create("Plugins");
        object.KeepAcrossScenes();
        s_Instance = &object.AddComponent<Plugins>();
    }
    return *s_Instance;
}

void Plugins::OnCreated() {
    m_NativeKeyboard = &Object().AddComponent<NativeKeyboard>();
    Log::Info("Plugins init");
}

void Plugins::OnDataReceive(const std::string& json) {
    try {
        // A message with an "error" member is dropped without reaching any receiver.
        if (!Json::Read<Json::Object>(json).contains("error"))
            m_NativeKeyboard->OnData(json);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Plugins receive error: {0}", error.what()));
    }
}

} // namespace Corvanta::VLW::MobileSoftwareKeyboard
