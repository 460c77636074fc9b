/*
 * Sends HTTP requests through Qt as tasks. Send starts the exchange and waits for whichever comes
 * first, the reply's end or the timer, and then makes a response of it. The reply's signal reaches
 * the waiting task by way of the scheduler. Only the network manager is kept from one request to
 * the next.
 */
#include "engine/net/Http.h"

#include "core/ScopeExit.h"
#include "core/async/Scheduler.h"
#include "core/async/Wait.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QPointer>

namespace Corvanta {
namespace {

constexpr qint64 kMaxBodySize = 64 << 20;

QNetworkRequest ToQt(const HttpRequest& request) {
    QNetworkRequest result(QUrl(QString::fromStdString(request.Url)));
    // Our headers carry credentials, which must not follow a redirect to somebody else.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.Headers)
        result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    return result;
}

HttpResponse NoAnswer(HttpResponse::OutcomeType outcome, std::string error) {
    return {.Outcome = outcome, .Error = std::move(error)};
}

HttpResponse ResponseOf(QNetworkReply& reply) {
    // The errors from this one up stand for HTTP statuses; those below mean that the exchange broke off.
    const bool isBroken =
        reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 404 has an error above the limit and a status, so it counts as an answer and keeps its
    // body. An absent status reads as 0, which catches failures above the limit that brought no
    // answer.
    if (isBroken || status == 0)
        return NoAnswer(HttpResponse::OutcomeType::Unreachable, reply.errorString().toStdString());

    HttpResponse response{.Status = status, .Body = reply.readAll().toStdString()};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.Headers[name.toLower().toStdString()] = value.toStdString();
    return response;
}

class HttpClient : public IHttpClient, public TaskOwner {
public:
    // Stops the sends while the manager still exists, since their replies belong to it.
    ~HttpClient() override { StopAllTasks(); }

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        if (!request.Url.starts_with("http://") && !request.Url.starts_with("https://"))
            co_return NoAnswer(HttpResponse::OutcomeType::Unreachable,
                               "The address is neither http nor https");

        const PendingWork pending;
        const Promise<> finished;
        const QPointer reply = Start(request, finished);
        const CancellationSource timer;
        // Runs on every way out, exceptions included, so a late or cancelled exchange does not go
        // on in the background and the timer does not outlive the request.
        const ScopeExit cleanUp([&] {
            reply->abort();
            reply->deleteLater();
            timer.Cancel();
        });

        // Cancelling ends the wait through the same promise as the reply does. The check after the
        // wait then throws before the unfinished reply is read.
        token.OnCancelled([finished] { finished.SetCancelled(); });
        const bool isLate = co_await WhenAny(finished.GetTask(), Delay(request.Timeout, timer.Token())) == 1;
        token.ThrowIfCancellationRequested();
        co_return isLate ? NoAnswer(HttpResponse::OutcomeType::TimedOut, "Request timeout")
                         : ResponseOf(*reply);
    }

    bool HasNetwork() const override {
        return std::ranges::any_of(QNetworkInterface::allInterfaces(),
                                   [](const QNetworkInterface& interface) {
                                       return interface.flags().testFlag(QNetworkInterface::IsUp) &&
                                              !interface.addressEntries().empty();
                                   });
    }

private:
    QNetworkReply* Start(const HttpRequest& request, Promise<> finished) {
        if (!m_Manager)
            m_Manager = std::make_unique<QNetworkAccessManager>();
        auto* reply = m_Manager->sendCustomRequest(ToQt(request), QByteArray::fromStdString(request.Method),
                                                   QByteArray::fromStdString(request.Body));
        // Posted rather than set here, so that the waiting task does not resume inside the reply's
        // own signal, where its clean-up would abort the reply.
        QObject::connect(reply, &QNetworkReply::finished,
                         [finished] { Scheduler::Post([finished] { finished.SetResult(); }); });
        // Nothing is read before the end, so the bytes available are the whole body so far. Going
        // over 67,108,864 bytes aborts the reply, which ends with an error below the HTTP ones and
        // so as unreachable.
        QObject::connect(reply, &QNetworkReply::readyRead, [reply] {
            if (reply->bytesAvailable() > kMaxBodySize)
                reply->abort();
        });
        return reply;
    }

    std::unique_ptr<QNetworkAccessManager> m_Manager; ///< Made on first use: it is slow to start.
};

} // namespace

std::unique_ptr<IHttpClient> CreateHttpClient() {
    return std::make_unique<HttpClient>();
}

} // namespace Corvanta
