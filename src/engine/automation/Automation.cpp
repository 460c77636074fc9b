/*
 * Lets a program drive and inspect the running game through JSON requests. Answer parses a
 * request, Perform picks the operation by its "do" member, and the result or the error goes back
 * as one JSON reply. Presses, drags and keys become virtual input that is delivered at once, while
 * game, console and remote operations go through hooks that may be unset. Positions in requests
 * and replies count y from the top of the screen, and those inside count it from the bottom, so
 * they are flipped at this border. Log lines gather under a mutex until a request takes them.
 */
#include "engine/automation/Automation.h"

#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"

namespace Corvanta {
namespace {

using VirtualInput::Stroke;

constexpr int kDragSteps = 8, kMaxStepFrames = 1'000'000, kRemotePointerFrames = 2;
constexpr size_t kMaxLogLines = 100'000;

// A missing member, or one that does not convert to T, throws, and Answer turns that into an error
// reply.
template <typename T>
T Member(const Json::Value& request, std::string_view name) {
    const Json::Value* value = request.as_object().if_contains(name);
    if (!value)
        throw std::invalid_argument(fmt::format("The request lacks \"{0}\"", name));
    return Json::FromValue<T>(*value);
}

// Case is ignored, and the error for an unknown name lists the accepted ones.
template <typename Enum>
Enum NamedMember(const Json::Value& request, std::string_view name) {
    const auto text = Member<std::string>(request, name);
    for (const auto& [value, known] : EnumEntries<Enum>())
        if (Strings::EqualsIgnoreCase(text, known))
            return value;
    throw std::invalid_argument(
        fmt::format("\"{0}\" is one of {1}", name, Strings::Join(EnumValues<Enum>(), ", ")));
}

float NumberMember(const Json::Value& request, std::string_view name) {
    constexpr double kLimit = 100'000;
    // Clamped while still a double, because a number such as 1e300 does not fit a float.
    return float(std::clamp(Member<double>(request, name), -kLimit, kLimit));
}

// The rectangle is left, top, width and height in whole pixels. On a screen 1080 high, bounds from
// (100, 900) to (300, 1000) become 100, 80, 200, 100, because the top edge lies 1080 - 1000 = 80
// below the screen's top.
Json::Value ToJson(const Target& target) {
    const Rect& bounds = target.Bounds;
    const auto pixels = [](float value) { return RoundToInt(value); };
    const Json::Array rect{pixels(bounds.Min.x), pixels(float(Screen::Height()) - bounds.Max.y),
                           pixels(bounds.Size().x), pixels(bounds.Size().y)};
    return Json::Object{{"id", target.Id},
                        {"kind", target.Kind},
                        {"text", target.Text},
                        {"enabled", target.IsEnabled},
                        {"rect", rect}};
}

// Empty when the selected object is not among the targets.
std::string FocusAmong(const std::vector<Target>& targets) {
    const auto* found =
        FindIf(targets, [](const Target& target) { return target.Object == Selection::Current(); });
    return found ? found->Id : "";
}

void StepFrames(int frames) {
    if (frames < 0 || frames > kMaxStepFrames)
        throw std::invalid_argument(fmt::format("\"frames\" runs from 0 to {0}", kMaxStepFrames));
    Engine::Current().Step(frames);
}

// Passes a set hook through so that the caller can call it in the same expression; an unset one
// becomes an error reply with the given text.
const auto& Required(const auto& hook, const char* problem) {
    if (!hook)
        throw std::runtime_error(problem);
    return hook;
}

} // namespace

// The hook's description wins; without a hook it is the active scene's name, and without a scene
// it is empty.
std::string Automation::CurrentScreen() const {
    return DescribeScreen ? DescribeScreen() : Scenes::Active() ? Scenes::Active().Name() : "";
}

std::optional<Target> Automation::FindTarget(std::string_view id) const {
    const auto targets = FindTargets();
    const auto* found = FindIf(targets, [&](const Target& target) { return target.Id == id; });
    // Returns a copy, since the list it was found in ends with this method.
    return found ? std::optional(*found) : std::nullopt;
}

std::string Automation::Focus() const {
    return FocusAmong(FindTargets());
}

// Looks the target up afresh and clicks the centre of its bounds with the pointer, whether or not
// it is enabled. An unknown id is answered with the ids that exist now.
void Automation::Press(std::string_view id) const {
    const auto target = FindTarget(id);
    if (!target)
        throw std::invalid_argument(fmt::format("There is no target \"{0}\"; there are: {1}", id,
                                                Strings::Join(Transform(FindTargets(), &Target::Id), ", ")));
    Click(target->Bounds.Centre());
}

void Automation::Click(Vector2 position) const {
    Pointer(Stroke::Down, position);
    Pointer(Stroke::Up, position);
}

void Automation::Drag(Vector2 from, Vector2 to) const {
    Pointer(Stroke::Down, from);
    // The moves are evenly spaced and the last lands exactly on the end: a drag from 0 to 80 moves
    // to 10, 20 and so on up to 80.
    for (int i = 1; i <= kDragSteps; ++i)
        Pointer(Stroke::Move, Lerp(from, to, float(i) / kDragSteps));
    // Whatever follows the pointer gets a frame to arrive.
    Engine::Current().Step();
    Pointer(Stroke::Up, to);
}

void Automation::Pointer(Stroke stroke, Vector2 position) const {
    VirtualInput::Mouse(stroke, position);
    VirtualInput::Deliver();
}

void Automation::Wheel(Vector2 position, float steps) const {
    VirtualInput::Wheel(position, steps);
    VirtualInput::Deliver();
}

void Automation::Type(std::string_view text) const {
    VirtualInput::Type(text);
    VirtualInput::Deliver();
}

// Press and release are queued together and delivered as one, so no frame runs between them.
void Automation::Key(std::string_view name) const {
    VirtualInput::Key(name, true);
    VirtualInput::Key(name, false);
    VirtualInput::Deliver();
}

void Automation::Pad(GamepadButton button) const {
    VirtualInput::PadButton(button, true);
    VirtualInput::PadButton(button, false);
    VirtualInput::Deliver();
}

// Sends only this position. Nothing here brings the stick back to rest, so the caller does that
// with a second request for 0, 0.
void Automation::Stick(GamepadStick stick, Vector2 position) const {
    VirtualInput::PadStick(stick, position);
    VirtualInput::Deliver();
}

std::string Automation::Answer(std::string_view request) {
    Json::Object reply{{"ok", true}};
    try {
        if (const Json::Value result = Perform(Json::Parse(request)); result.is_object())
            reply.insert(result.get_object().begin(), result.get_object().end());
    } catch (...) {
        // Replaces the whole reply, so a failed request never carries part of a result. Parsing is
        // inside the try as well, so malformed JSON is answered in the same way.
        reply = {{"ok", false}, {"error", MessageOf(std::current_exception())}};
    }
    return Json::Serialize(reply);
}

Json::Value Automation::Perform(const Json::Value& request) {
    if (!request.is_object())
        throw std::invalid_argument("A request is a JSON object");
    const auto text = [&](std::string_view name) { return Member<std::string>(request, name); };
    const std::string operation = text("do");

    if (operation == "look")
        return Look();
    if (operation == "log")
        return TakeLog();
    if (operation == "game")
        return Required(DescribeGame, "There is no game")();
    if (operation == "remote-commands")
        return Json::Object{
            {"signatures", Required(RemoteCommandSignatures, "There are no remote commands")()}};

    // Each action reads its members only when it is called, so a request needs just those of its
    // own operation. These operations have no result: Perform returns null and the reply is a bare
    // "ok".
    const std::map<std::string_view, Action> actions{
        {"press", [&] { Press(text("id")); }},
        {"pointer", [&] { PerformPointer(request); }},
        {"type", [&] { Type(text("text")); }},
        {"key", [&] { Key(text("name")); }},
        {"pad", [&] { PerformPad(request); }},
        {"step", [&] { StepFrames(Member<int>(request, "frames")); }},
        {"screenshot", [&] { Screen::SavePicture(text("path")); }},
        {"console", [&] { Required(RunConsoleLine, "There is no console")(text("line")); }},
        {"remote-debug", [&] { Required(RunRemoteDebugLine, "There is no console")(text("line")); }},
        {"remote-pointer", [&] { PerformRemotePointer(request); }},
        {"remote-command", [&] {
             Required(RunRemoteCommand, "There are no remote commands")(
                 text("function"), Member<std::vector<std::string>>(request, "parameters"));
         }}};
    if (!actions.contains(operation))
        throw std::invalid_argument(fmt::format("There is no operation \"{0}\"", operation));
    actions.at(operation)();
    return nullptr;
}

Json::Value Automation::Look() const {
    // One search serves both the targets and the focus, so a focus that is reported is always an
    // id in the same reply.
    const auto targets = FindTargets();
    return Json::Object{{"screen", CurrentScreen()},
                        {"targets", Json::ToValue(Transform(targets, ToJson))},
                        {"texts", Json::ToValue(VisibleTexts())},
                        {"focus", FocusAmong(targets)}};
}

void Automation::PerformPointer(const Json::Value& request) const {
    const std::map<std::string, Stroke> strokes{
        {"down", Stroke::Down}, {"move", Stroke::Move}, {"up", Stroke::Up}};
    const auto action = Member<std::string>(request, "action");
    // The flip matches the rectangles from "look": y 130 on a screen 1080 high is 950 inside, the
    // centre of bounds from 900 to 1000.
    const Vector2 position(NumberMember(request, "x"), float(Screen::Height()) - NumberMember(request, "y"));
    if (action == "wheel")
        Wheel(position, NumberMember(request, "delta"));
    else if (strokes.contains(action))
        Pointer(strokes.at(action), position);
    else
        throw std::invalid_argument("\"action\" is one of down, move, up, wheel");
}

void Automation::PerformPad(const Json::Value& request) const {
    // The presence of "stick" decides, and a "button" in the same request is then ignored.
    if (request.as_object().contains("stick"))
        Stick(NamedMember<GamepadStick>(request, "stick"),
              {NumberMember(request, "x"), NumberMember(request, "y")});
    else
        Pad(NamedMember<GamepadButton>(request, "button"));
}

// Unlike the "pointer" operation, this one runs frames itself, so it replies only after they have
// passed.
void Automation::PerformRemotePointer(const Json::Value& request) const {
    const auto action = Member<std::string>(request, "action");
    if (action == "set")
        Required(SetRemotePointer, "There is no remote pointer")(
            {NumberMember(request, "x"), float(Screen::Height()) - NumberMember(request, "y")});
    else if (action == "release")
        Required(ReleaseRemotePointer, "There is no remote pointer")();
    else
        throw std::invalid_argument("\"action\" is set or release");
    // The module reads the pointer in one frame, and the press reaches the UI with the next.
    StepFrames(kRemotePointerFrames);
}

void Automation::Record(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(m_LogMutex);
    // Each call adds one line, so testing for equality is enough to keep the log at 100,000 lines;
    // the oldest makes room.
    if (m_Log.size() == kMaxLogLines)
        m_Log.pop_front();
    m_Log.emplace_back(level, text);
}

Json::Value Automation::TakeLog() {
    const std::scoped_lock lock(m_LogMutex);
    Json::Array lines;
    // The exchange empties the log under the same lock that Record takes, so each line is handed
    // out once and none is lost between reading and clearing.
    for (const auto& [level, text] : std::exchange(m_Log, {})) {
        const char* name = level == LogLevel::Info      ? "info"
                           : level == LogLevel::Warning ? "warning"
                                                        : "error";
        lines.push_back(Json::Object{{"level", name}, {"text", text}});
    }
    return Json::Object{{"lines", lines}};
}

} // namespace Corvanta
