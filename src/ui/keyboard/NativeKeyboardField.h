#pragma once

#include "core/data/Colour.h"
#include "core/data/Enum.h"
#include "engine/widgets/InputField.h"
#include "ui/keyboard/NativeKeyboard.h"

namespace Corvanta::VLW::MobileSoftwareKeyboard {

/// The game's field, as the native text box sees it.
class IInputFieldDataProvider {
public:
    /// What kind of text and keyboard to offer, in the plugin's words.
    struct Format {
        std::string ContentType = "Standard", InputType = "Standard", KeyboardType = "Default";
        bool Multiline = false;
        float FontSize = 28;
    };

    virtual ~IInputFieldDataProvider() = default;

    virtual InputField& Field() = 0;
    virtual const Format& TextFormat() const = 0;
};

/// Mirrors one field, while it is edited, into an invisible native text box and back.
class NativeKeyboardField : public NativeKeyboardReceiver {
public:
    /// How the native box shows its text.
    struct NativeKeyboardConfig {
        bool Multiline = false;
        Colour TextColor, BackgroundColor;
        std::string ContentType, InputType, KeyboardType;
        float FontSize = 0;
        std::string Align, Placeholder;
        Colour PlaceholderColor;
        int CharacterLimit = 0;
    };

    enum class ReturnKeyType { Default, Next, Done, Search, Send };
    BOOST_DESCRIBE_NESTED_ENUM(ReturnKeyType, Default, Next, Done, Search, Send)

    Action OnKeyboardClosed, OnReturnPressed;
    bool IsWithDoneButton = false, IsWithClearButton = false;
    ReturnKeyType ReturnKey = ReturnKeyType::Default;

    static NativeKeyboardField& Create(SceneObject object, IInputFieldDataProvider& provider);
    void Dispose() { Destroy(); }

    /// Does not echo what the plugin has just reported.
    void SetTextNative(const std::string& text);
    void SyncCaretPos();

    // These do nothing until the plugin has made the box.
    void SetFocus(bool isFocused);
    void SetVisible(bool isVisible);
    void Hide() override { SetFocus(false); }

    void Send(const Json::Value& message) override;
    void OnKeyboardHidden();

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    InputField& Field() const { return m_InputFieldDataProvider->Field(); }
    void Execute(std::string_view name, Json::Value arguments);

    Task<> CreateNative();
    void PrepareNativeEdit();
    void CreateNativeEdit();
    Task<> Handle(Json::Value message);
    void OnReady();
    void OnTextChange(const std::string& text, int caret);
    void OnTextEditEnd(const std::string& text);
    Task<> TrySetEmptyText();
    void UpdateForceKeyEventForAndroid();

    Weak<IInputFieldDataProvider> m_InputFieldDataProvider;
    NativeKeyboardConfig m_Config;
    bool m_IsNativeKeyboardCreated = false;
    std::string m_LastReceivedNativeText;
    Task<> m_Emptying;
};

} // namespace Corvanta::VLW::MobileSoftwareKeyboard
