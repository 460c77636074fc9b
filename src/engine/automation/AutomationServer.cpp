#include "engine/automation/AutomationServer.h"

#include "engine/Engine.h"
#include "engine/automation/Automation.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace Corvanta {
namespace {

constexpr qint64 kMaxRequestBytes = 1 << 20;

} // namespace

AutomationServer::AutomationServer(Automation& automation, const Files::Path& socket)
    : m_Automation(automation), m_Server(std::make_unique<QLocalServer>()) {
    const Files::Path path = std::filesystem::absolute(socket);
    if (std::filesystem::exists(path) && !std::filesystem::is_socket(path))
        throw std::runtime_error(path.string() + " exists and is no socket");
    m_Server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_Server->listen(QString::fromStdString(path)))
        throw std::runtime_error(
            fmt::format("Cannot listen on {0}: {1}", path.string(), m_Server->errorString().toStdString()));
    Engine::Current().OnBetweenFrames.Add(this, &AutomationServer::ServeAll);
}

AutomationServer::~AutomationServer() = default;

void AutomationServer::ServeAll() {
    while (m_Server->hasPendingConnections())
        m_Clients.emplace_back(m_Server->nextPendingConnection());
    for (const auto& client : m_Clients)
        Serve(*client);
    std::erase_if(m_Clients,
                  [](const auto& client) { return client->state() == QLocalSocket::UnconnectedState; });
}

void AutomationServer::Serve(QLocalSocket& client) {
    const auto send = [&](const std::string& reply) {
        client.write(QByteArray::fromStdString(reply + "\n"));
        client.flush();
    };
    while (client.canReadLine())
        send(m_Automation.Answer(client.readLine().toStdString()));
    if (client.bytesAvailable() > kMaxRequestBytes) {
        send(R"({"ok":false,"error":"The request is too long"})");
        client.abort();
    }
}

} // namespace Corvanta
