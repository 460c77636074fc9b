#include "server/hub/PasswordHashers.h"

#include <sodium.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Corvanta::Server::PasswordHashers {
namespace {

/// What a piece of work or an answer may hold: a password of 128 UTF-16 units is at most 512 bytes, and a
/// stored hash is shorter than the library's limit.
constexpr uint32_t kMostBytes = 1024;
static_assert(crypto_pwhash_STRBYTES < kMostBytes);

struct Worker {
    pid_t Process = 0;
    int Socket = -1;
};

std::mutex g_Mutex;
std::condition_variable g_Freed;
std::vector<Worker> g_Free;
int g_Count = 0;

/// Moves all `size` bytes by `step` (a read or a send), which may move fewer at a time: false once it moves
/// none, or fails.
bool MoveAll(size_t size, const std::function<ssize_t(size_t done, size_t left)>& step) {
    for (size_t done = 0; done < size;) {
        const ssize_t moved = step(done, size - done);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        done += size_t(moved);
    }
    return true;
}

bool ReadAll(int socket, void* into, size_t size) {
    return MoveAll(size, [&](size_t done, size_t left) {
        return ::read(socket, static_cast<char*>(into) + done, left);
    });
}

bool WriteAll(int socket, const void* from, size_t size) {
    return MoveAll(size, [&](size_t done, size_t left) {
        return ::send(socket, static_cast<const char*>(from) + done, left, MSG_NOSIGNAL);
    });
}

bool WritePart(int socket, std::string_view part) {
    const auto size = uint32_t(part.size());
    return part.size() < kMostBytes && WriteAll(socket, &size, sizeof size) &&
           WriteAll(socket, part.data(), part.size());
}

/// A part into `buffer`, which it ends with a zero.
std::optional<std::string_view> ReadPart(int socket, std::array<char, kMostBytes>& buffer) {
    uint32_t size = 0;
    if (!ReadAll(socket, &size, sizeof size) || size >= kMostBytes || !ReadAll(socket, buffer.data(), size))
        return std::nullopt;
    buffer[size] = 0;
    return std::string_view(buffer.data(), size);
}

/// The forked process: a piece of work is a letter (`H` to hash, `M` to check) and two parts, the password
/// and the stored hash, and its answer one part. It ends when the server closes its socket, or dies.
[[noreturn]] void Serve(int socket, pid_t server) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != server)
        _exit(0);
    // The server's own signals are for the server, which closes the socket once it is done.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    // Below the serving threads, as the hashing pool's threads are.
    setpriority(PRIO_PROCESS, 0, 10);
    std::array<char, kMostBytes> password{}, hash{};
    for (char what = 0; ReadAll(socket, &what, 1);) {
        const auto typed = ReadPart(socket, password);
        const auto stored = ReadPart(socket, hash);
        if (!typed || !stored)
            break;
        std::array<char, crypto_pwhash_STRBYTES> made{};
        std::string_view answer;
        if (what == 'H' &&
            crypto_pwhash_str(made.data(), typed->data(), typed->size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0)
            answer = made.data();
        else if (what == 'M')
            answer = crypto_pwhash_str_verify(stored->data(), typed->data(), typed->size()) == 0 ? "1" : "0";
        sodium_memzero(password.data(), password.size());
        if (!WritePart(socket, answer))
            break;
    }
    _exit(0);
}

void Drop(const Worker& worker) {
    close(worker.Socket);
    kill(worker.Process, SIGKILL);
    waitpid(worker.Process, nullptr, 0);
}

/// Ends the processes with the server.
struct Ending {
    ~Ending() { Stop(); }
} g_Ending;

std::optional<std::string> Ask(char what, std::string_view password, std::string_view hash) {
    // What does not fit is done where it was asked for, as without the processes.
    if (password.size() >= kMostBytes || hash.size() >= kMostBytes)
        return std::nullopt;
    Worker worker;
    {
        std::unique_lock lock(g_Mutex);
        g_Freed.wait(lock, [] { return !g_Free.empty() || g_Count == 0; });
        if (g_Free.empty())
            return std::nullopt;
        worker = g_Free.back();
        g_Free.pop_back();
    }
    std::array<char, kMostBytes> buffer{};
    std::optional<std::string> answer;
    if (WriteAll(worker.Socket, &what, 1) && WritePart(worker.Socket, password) &&
        WritePart(worker.Socket, hash))
        if (const auto part = ReadPart(worker.Socket, buffer))
            answer = std::string(*part);
    sodium_memzero(buffer.data(), buffer.size());
    const std::scoped_lock lock(g_Mutex);
    if (answer) {
        g_Free.push_back(worker);
    } else {
        Drop(worker);
        --g_Count;
    }
    g_Freed.notify_all();
    return answer;
}

} // namespace

void Start(int count) {
    if (sodium_init() < 0)
        throw std::runtime_error("The password library could not start");
    const std::scoped_lock lock(g_Mutex);
    for (int started = 0; started < count; ++started) {
        int sockets[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
            throw std::runtime_error(std::string("A hashing process could not start: ") +
                                     std::strerror(errno));
        const pid_t server = getpid(), process = fork();
        if (process < 0)
            throw std::runtime_error(std::string("A hashing process could not start: ") +
                                     std::strerror(errno));
        if (process == 0) {
            close(sockets[0]);
            for (const Worker& other : g_Free)
                close(other.Socket);
            Serve(sockets[1], server);
        }
        close(sockets[1]);
        g_Free.push_back({process, sockets[0]});
        ++g_Count;
    }
}

void Stop() {
    std::unique_lock lock(g_Mutex);
    // Those at work come back first.
    g_Freed.wait(lock, [] { return int(g_Free.size()) == g_Count; });
    for (const Worker& worker : g_Free)
        Drop(worker);
    g_Free.clear();
    g_Count = 0;
    g_Freed.notify_all();
}

int Count() {
    const std::scoped_lock lock(g_Mutex);
    return g_Count;
}

std::optional<std::string> Hash(std::string_view password) {
    auto hash = Ask('H', password, {});
    if (hash && hash->empty())
        throw std::runtime_error("A password could not be hashed: out of memory");
    return hash;
}

std::optional<bool> Matches(std::string_view hash, std::string_view password) {
    const auto answer = Ask('M', password, hash);
    return answer ? std::optional(*answer == "1") : std::nullopt;
}

} // namespace Corvanta::Server::PasswordHashers
