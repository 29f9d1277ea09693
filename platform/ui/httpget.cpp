// The HTTP GET on Qt Network, waiting in a local event loop.
#include "platform/ui/httpget.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <memory>

namespace {

// The system's proxy settings for this manager only, leaving the program-wide proxy alone.
class TSystemProxyFactory : public QNetworkProxyFactory {
public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    return systemProxyForQuery(query);
  }
};

// Errors that mean the transfer itself broke, as against an error status of the server.
bool TransferBroke(QNetworkReply::NetworkError e) {
  if (e == QNetworkReply::NoError) return false;
  const int code = static_cast<int>(e);
  const bool contentOrServer = (code >= 201 && code <= 299) || (code >= 401 && code <= 499);
  return !contentOrServer && e != QNetworkReply::ProtocolInvalidOperationError;
}

int ErrnoOf(QNetworkReply::NetworkError e) {
  switch (e) {
    case QNetworkReply::ConnectionRefusedError: return ECONNREFUSED;
    case QNetworkReply::HostNotFoundError: return EHOSTUNREACH;
    case QNetworkReply::TimeoutError: return ETIMEDOUT;
    case QNetworkReply::SslHandshakeFailedError: return EPROTO;
    default: return EIO;
  }
}

}  // namespace

bool PlatformHttpGet(const std::string& url, const std::string& agent, int timeoutMs,
                     THttpGetResult& result, std::size_t maxBytes) {
  result = THttpGetResult();
  if (!QCoreApplication::instance()) {
    result.Error = "no application object";
    errno = ENODEV;
    return false;
  }
  const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = u.scheme().toLower();
  if (!u.isValid() || u.host().isEmpty() || (scheme != "http" && scheme != "https")) {
    result.Error = "not an http or https URL";
    errno = EINVAL;
    return false;
  }

  QNetworkAccessManager manager;
  manager.setProxyFactory(new TSystemProxyFactory);
  QNetworkRequest request(u);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(agent));
  // A forced reload: no cache between us and the server may answer in its place.
  request.setRawHeader("Cache-Control", "no-cache");
  request.setRawHeader("Pragma", "no-cache");

  std::unique_ptr<QNetworkReply> reply(manager.get(request));
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  bool timedOut = false, tooLarge = false;
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    const QByteArray chunk = reply->readAll();
    if (result.Body.size() + static_cast<std::size_t>(chunk.size()) > maxBytes) {
      tooLarge = true;
      reply->abort();
      return;
    }
    result.Body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
  });
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    reply->abort();
  });
  timer.start(timeoutMs);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  timer.stop();
  if (!tooLarge && reply->isOpen()) {
    const QByteArray rest = reply->readAll();
    if (result.Body.size() + static_cast<std::size_t>(rest.size()) > maxBytes) tooLarge = true;
    else result.Body.append(rest.constData(), static_cast<std::size_t>(rest.size()));
  }

  const QNetworkReply::NetworkError error = reply->error();
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (timedOut) result.Error = "the time ran out";
  else if (tooLarge) result.Error = "the answer is too large";
  else if (error != QNetworkReply::NoError) result.Error = reply->errorString().toStdString();
  if (!status.isValid()) {
    result.Body.clear();
    errno = timedOut ? ETIMEDOUT : ErrnoOf(error);
    return false;
  }
  result.Status = std::to_string(status.toInt());
  result.Complete = !timedOut && !tooLarge && !TransferBroke(error);
  return true;
}
