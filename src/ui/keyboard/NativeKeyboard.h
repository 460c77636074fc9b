#pragma once

#include "core/data/JsonFwd.h"
#include "engine/scene/Component.h"

#include <map>

namespace Corvanta::VLW::MobileSoftwareKeyboard {

/// The phone's side: it makes invisible text boxes, opens the system keyboard for them, and answers through
/// `Plugins::OnDataReceive`. A platform that has one binds it in the project container.
class INativeKeyboardPlugin {
public:
    virtual ~INativeKeyboardPlugin() = default;

    virtual void Init() = 0;
    virtual void Execute(int receiverId, const std::string& json) = 0;
    virtual void Destroy() = 0;
};

class NativeKeyboardReceiver : public Component {
public:
    /// Hands it one message of the plugin.
    virtual void Send(const Json::Value& message) = 0;
    virtual void Hide() = 0;

protected:
    int m_Id = -1;
};

/// Sends commands to the plugin, and delivers its replies by the receiver's id.
class NativeKeyboard : public Component {
public:
    /// With whether it is shown, and its height.
    static inline Event<bool, int> OnShowKeyboard;

    /// Null before `Plugins::EnsureExists`.
    static NativeKeyboard* Plugin() { return s_Instance.Get(); }

    void Construct(INativeKeyboardPlugin& plugin) { m_Plugin = &plugin; }

    int Register(NativeKeyboardReceiver& receiver);
    void RemoveReceiver(int id) { m_Inputs.erase(id); }
    NativeKeyboardReceiver* GetReceiver(int id) const;

    void Execute(int id, Json::Value message);
    void DestroyPlugin() { m_Plugin->Destroy(); }

    /// `envelope` has the message, as JSON text, under "data".
    void OnData(std::string envelope);

protected:
    void OnCreated() override;

private:
    void Init();
    void OnKeyboardAction(bool isShown, int height);
    std::vector<Weak<NativeKeyboardReceiver>> Receivers() const;

    static inline Weak<NativeKeyboard> s_Instance;

    INativeKeyboardPlugin* m_Plugin = nullptr;
    std::map<int, Weak<NativeKeyboardReceiver>> m_Inputs;
    std::optional<std::string> m_Data; ///< A message whose handling failed; it is tried again after a pause.
    int m_Counter = 0;
};

/// The object, alive for the whole run, to which the plugin's messages come.
class Plugins : public Component {
public:
    static Plugins& EnsureExists();

    void OnDataReceive(const std::string& json);

protected:
    void OnCreated() override;

private:
    static inline Weak<Plugins> s_Instance;

    Weak<NativeKeyboard> m_NativeKeyboard;
};

} // namespace Corvanta::VLW::MobileSoftwareKeyboard
