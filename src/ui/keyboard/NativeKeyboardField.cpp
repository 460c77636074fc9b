/*
 * Keeps a text field of the game and an invisible native text box in step, by commands sent and
 * replies received as JSON. Start registers for an id, and a frame later the box is asked for; its
 * READY reply sets m_IsNativeKeyboardCreated, before which focus and visibility commands are
 * dropped. Replies come in through Send and are handled one frame later, when reported text is
 * written to the field. m_LastReceivedNativeText remembers that text, so that it is not sent
 * straight back.
 */
#include "ui/keyboard/NativeKeyboardField.h"

#include "core/async/Wait.h"
#include "core/data/Json.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"

namespace Corvanta::VLW::MobileSoftwareKeyboard {
namespace {

constexpr float kNativeFontScale = 1.1f;

/// The plugin wants most numbers as texts.
std::string AsText(auto number) {
    return fmt::format("{0}", number);
}

} // namespace

// The provider is set only after AddComponent has returned, so nothing that runs during creation
// may call Field(). It is held weakly: the caller keeps it alive.
NativeKeyboardField& NativeKeyboardField::Create(SceneObject object, IInputFieldDataProvider& provider) {
    auto& field = object.AddComponent<NativeKeyboardField>();
    field.m_InputFieldDataProvider = &provider;
    return field;
}

void NativeKeyboardField::Start() {
    // Plugin() is null before Plugins::EnsureExists, so that must have run before this component
    // starts.
    m_Id = NativeKeyboard::Plugin()->Register(*this);
    CreateNative();
}

void NativeKeyboardField::Update() {
    UpdateForceKeyEventForAndroid();
    // A click can move the caret without changing the text, and then no other command would tell
    // the box.
    if (Input::WasPressed(PointerButton::Left) && Field().IsEditing())
        SyncCaretPos();
}

void NativeKeyboardField::OnDestroyed() {
    // The flag is cleared as it is read, so the box is removed once at most and later focus
    // commands do nothing.
    if (std::exchange(m_IsNativeKeyboardCreated, false))
        Execute("REMOVE_EDIT", Json::Object());
    if (auto* keyboard = NativeKeyboard::Plugin())
        keyboard->RemoveReceiver(m_Id);
}

// The command's name is added under "msg", so the arguments must be a JSON object. Without a
// keyboard, or with the id still at -1, the command is dropped silently.
void NativeKeyboardField::Execute(std::string_view name, Json::Value arguments) {
    arguments.as_object()["msg"] = name;
    if (auto* keyboard = NativeKeyboard::Plugin(); keyboard && m_Id >= 0)
        keyboard->Execute(m_Id, std::move(arguments));
}

Task<> NativeKeyboardField::CreateNative() {
    // The size, format and public options are read only after this wait, so a caller can still set
    // ReturnKey or IsWithDoneButton right after Create.
    co_await NextFrame();
    PrepareNativeEdit();
    CreateNativeEdit();
}

// The box is transparent: only its keyboard is meant to show.
void NativeKeyboardField::PrepareNativeEdit() {
    const auto& format = m_InputFieldDataProvider->TextFormat();
    constexpr Colour kClear{0, 0, 0, 0};
    // The font size is scaled from the object's units to the screen: a field 40 units high that
    // covers 60 pixels, with a format size of 28, gets 60 / 40 * 28 * 1.1 = 46.2.
    m_Config = {
        .Multiline = format.Multiline,
        .TextColor = kClear,
        .BackgroundColor = kClear,
        .ContentType = format.ContentType,
        .InputType = format.InputType,
        .KeyboardType = format.KeyboardType,
        .FontSize = Object().ScreenRect().Size().y / Object().Size().y * format.FontSize * kNativeFontScale,
        .Align = "MiddleLeft",
        .Placeholder = Field().Placeholder(),
        .PlaceholderColor = kClear,
        .CharacterLimit = Field().CharacterLimit(),
    };
}

// Far off the screen, as the box is.
void NativeKeyboardField::CreateNativeEdit() {
    const Vector2 size = Object().ScreenRect().Size();
    const NativeKeyboardConfig& config = m_Config;
    // Width and height go over as shares of the screen: a field 540 pixels wide on a screen of
    // 1080 sends "0.5".
    Json::Object box{
        {"x", "0"},
        {"y", "-1000"},
        {"width", AsText(size.x / float(Screen::Width()))},
        {"height", AsText(size.y / float(Screen::Height()))},
        {"character_limit", config.CharacterLimit},
        {"text_color_r", AsText(config.TextColor.R)},
        {"text_color_g", AsText(config.TextColor.G)},
        {"text_color_b", AsText(config.TextColor.B)},
        {"text_color_a", AsText(config.TextColor.A)},
        {"back_color_r", AsText(config.BackgroundColor.R)},
        {"back_color_g", AsText(config.BackgroundColor.G)},
        {"back_color_b", AsText(config.BackgroundColor.B)},
        {"back_color_a", AsText(config.BackgroundColor.A)},
        {"font_size", AsText(config.FontSize)},
        {"content_type", config.ContentType},
        {"align", config.Align},
        {"with_done_button", IsWithDoneButton},
        {"with_clear_button", IsWithClearButton},
        {"placeholder", config.Placeholder},
        {"placeholder_color_r", AsText(config.PlaceholderColor.R)},
        {"placeholder_color_g", AsText(config.PlaceholderColor.G)},
        {"placeholder_color_b", AsText(config.PlaceholderColor.B)},
        {"placeholder_color_a", AsText(config.PlaceholderColor.A)},
        {"multiline", config.Multiline},
        {"font", "default"},
        {"input_type", config.InputType},
        {"keyboard_type", config.KeyboardType},
        {"return_key_type", ToString(ReturnKey)},
    };
    Execute("CREATE_EDIT", box);
}

// After the box has reported "cat", a call with "cat" sends nothing, while "cats" goes over
// together with the caret.
void NativeKeyboardField::SetTextNative(const std::string& text) {
    if (text != m_LastReceivedNativeText)
        Execute("SET_TEXT", Json::Object{{"caretPos", AsText(Field().CaretPosition())}, {"text", text}});
}

void NativeKeyboardField::SyncCaretPos() {
    Execute("SYNC_CARET", Json::Object{{"caretPos", AsText(Field().CaretPosition())}});
}

void NativeKeyboardField::SetFocus(bool isFocused) {
    if (m_IsNativeKeyboardCreated)
        Execute("SET_FOCUS", Json::Object{{"is_focus", isFocused}});
}

void NativeKeyboardField::SetVisible(bool isVisible) {
    if (m_IsNativeKeyboardCreated)
        Execute("SET_VISIBLE", Json::Object{{"is_visible", isVisible}});
}

void NativeKeyboardField::Send(const Json::Value& message) {
    Handle(message);
}

// The message is taken by value because the coroutine waits before it reads it, when the caller's
// object may be gone.
Task<> NativeKeyboardField::Handle(Json::Value message) {
    co_await NextFrame();
    const Json::Value& name = message.at("msg");
    const auto text = [&] {
        // A missing or null "text" reads as empty. The lookup adds a null entry for a missing key,
        // so it needs a message that it may change.
        return Json::FromValue<std::optional<std::string>>(message.as_object()["text"]).value_or("");
    };
    if (name == "READY") {
        OnReady();
    } else if (name == "TEXT_CHANGE") {
        // Unlike the text, caretPos is required: at() throws without it.
        OnTextChange(text(), Json::FromValue<int>(message.at("caretPos")));
    } else if (name == "TEXT_END_EDIT") {
        OnTextEditEnd(text());
    } else if (name == "RETURN_PRESSED") {
        Invoke(OnReturnPressed);
        Field().OnSubmitted(Field().Value());
    }
}

void NativeKeyboardField::OnReady() {
    // The flag comes first, since SetVisible and SetFocus do nothing while it is false. The text
    // follows, so that the box has it before it gets the focus.
    m_IsNativeKeyboardCreated = true;
    if (!Field().Value().empty())
        SetTextNative(Field().Value());
    SetVisible(true);
    SetFocus(true);
}

void NativeKeyboardField::OnTextChange(const std::string& text, int caret) {
    // Stored before the field changes, so that a listener which passes the new text on to
    // SetTextNative does not send it back.
    m_LastReceivedNativeText = text;
    // Any report after an empty one cancels the emptying, even one that brings back the field's own text:
    // that empty report was only a passing one.
    m_Emptying.Stop();
    if (text == Field().Value())
        return;
    if (text.empty())
        m_Emptying = TrySetEmptyText();
    else
        Field().SetValue(text, false);
    // The caret counts in the new text, so a non-empty text is set before it: position 5 would lie
    // beyond an old "cat".
    Field().SetCaretPosition(caret);
    Field().OnValueChanged(text);
}

// Keyboards report an empty text for a moment while they replace a word.
Task<> NativeKeyboardField::TrySetEmptyText() {
    // If "cat" is replaced by way of "" and then "dog", the second report stops this task during
    // the wait, and the field goes from "cat" to "dog" without being emptied.
    co_await NextFrame();
    co_await NextFrame();
    Field().SetValue("");
}

void NativeKeyboardField::OnTextEditEnd(const std::string& text) {
    // The final text is in the field before the listeners of OnEndEdit, and after them those of
    // OnKeyboardClosed, are called.
    Field().SetValue(text);
    Field().OnEndEdit(text);
    OnKeyboardHidden();
}

void NativeKeyboardField::OnKeyboardHidden() {
    SetFocus(false);
    Invoke(OnKeyboardClosed);
}

void NativeKeyboardField::UpdateForceKeyEventForAndroid() {
    const auto sendKey = [&](std::string_view key) {
        Execute("ANDROID_KEY_DOWN", Json::Object{{"key", key}});
    };
    if (Input::WasKeyPressed("Backspace"))
        return sendKey("backspace");

    // Each piece of typed text goes over once, with "enter" for each line break between pieces.
    for (bool isFirstLine = true; const auto& line : Strings::Split(Input::TypedText(), "\n")) {
        // Typed text "ab\ncd" sends "ab", "enter", "cd". Empty pieces send nothing themselves, so
        // a line break alone sends just "enter".
        if (!std::exchange(isFirstLine, false))
            sendKey("enter");
        if (!line.empty())
            sendKey(line);
    }
}

} // namespace Corvanta::VLW::MobileSoftwareKeyboard
