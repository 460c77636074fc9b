#pragma once

#include "core/data/Json.h"
#include "support/TemporaryFolder.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvanta {

/// Another device at the table: a `corvanta-dev` of its own, headless, driven through its automation
/// socket by one request a line. Only one application can live in a process, so a second one lives here.
/// Its clock runs only as far as it is stepped.
class RemoteDevice {
public:
    /// A device that does not answer in time, or is gone. Callers that expect a request to be refused now and
    /// then let this one through.
    struct Lost : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    RemoteDevice(const std::string& edition, const std::string& serverUrl);
    RemoteDevice(const RemoteDevice&) = delete;
    ~RemoteDevice();

    /// Throws with the reply's error when it is not ok, and with the device's last log lines when it does not
    /// answer in time or is gone.
    Json::Value Ask(const Json::Value& request);

    /// The device's own log, its last lines.
    std::string LastLogLines(int count = 20) const;

    std::string Screen();
    std::vector<std::string> Targets();
    std::vector<std::string> Texts();
    void Press(const std::string& id);
    void Type(const std::string& text);
    void Key(const std::string& name);
    void Step(int frames = 5);

    /// Steps until `condition` holds, for at most that many frames; tells whether it did.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int maxFrames = 3600);
    [[nodiscard]] bool Reaches(const std::string& screen, int maxFrames = 3600) {
        return StepUntil([&] { return Screen() == screen; }, maxFrames);
    }
    /// Presses `button` and waits for `screen`, then lets it settle, as a person waits to see it.
    [[nodiscard]] bool Opens(const std::string& button, const std::string& screen) {
        Press(button);
        if (!Reaches(screen))
            return false;
        Step(5);
        return true;
    }

    /// Through the age gate and the terms, on a first run, to the edition's own menu.
    void Board(const std::string& menu);
    /// From the main menu through the hub's screens, signed in by the code that `mailedCode` reads from the
    /// address's mail, to a new account's name as offered, and back at the main menu.
    void SignInThroughTheHub(const std::string& address, const std::function<std::string()>& mailedCode);
    /// From the main menu, the open game with that id found in the browser, as "1/2", and joined: at its
    /// lobby.
    void JoinFromTheBrowser(const std::string& gameId, bool isLongDistance);
    /// A desktop's way from its menu to the lobby of a new phones' game; gives the room code it shows, or
    /// nothing.
    std::string HostsAPhonesGame();
    /// Kills the program at once, as a phone that is switched off.
    void Kill();
    /// Stops the program where it is, as a device that hangs; `Kill` still ends it.
    void Freeze();
    /// Starts it again on the same data, as a phone that is switched back on.
    void Restart();

    const TemporaryFolder Data;
    /// However the test steps it, no request takes a device more than seconds; one that keeps the test
    /// waiting for a minute is stuck, and its log tells where.
    std::chrono::milliseconds LongestAnswer = std::chrono::minutes(1);

private:
    void Start();
    static void SkipTutorialsOfAFirstRun(const std::string& dataPath);
    [[noreturn]] void Fail(const std::string& request, const std::string& problem) const;
    void Choose(const std::string& dropdown, int option);

    std::string m_Edition, m_ServerUrl;
    pid_t m_Id = -1;
    int m_Socket = -1;
    std::string m_Buffer;
};

} // namespace Corvanta
