// The HTTP GET on Qt Network, waiting in a local event loop.
#include "kit/widgets/httpget.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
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

namespace {

// One GET on its own manager, reporting once through Done; deletes itself afterwards.
class THttpGetJob : public QObject {
public:
  THttpGetJob(const QUrl& url, const std::string& agent, int timeoutMs, std::size_t maxBytes,
              std::function<void(bool, const THttpGetResult&)> done)
      : Url(url), MaxBytes(maxBytes), Done(std::move(done)) {
    Manager.setProxyFactory(new TSystemProxyFactory);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(agent));
    // A forced reload: no cache between us and the server may answer in its place.
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    Reply = Manager.get(request);
    Timer.setSingleShot(true);
    QObject::connect(Reply, &QNetworkReply::finished, this, [this] { Finish(); });
    QObject::connect(Reply, &QNetworkReply::readyRead, this, [this] { Take(Reply->readAll()); });
    QObject::connect(&Timer, &QTimer::timeout, this, [this] {
      TimedOut = true;
      Reply->abort();
    });
    Timer.start(timeoutMs);
  }

private:
  void Take(const QByteArray& chunk) {
    if (TooLarge) return;
    if (Result.Body.size() + static_cast<std::size_t>(chunk.size()) > MaxBytes) {
      TooLarge = true;
      Reply->abort();
      return;
    }
    Result.Body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
  }

  void Finish() {
    if (Finished) return;
    Finished = true;
    Timer.stop();
    if (Reply->isOpen()) Take(Reply->readAll());
    if (TooLarge) Result.Body.clear();
    const QNetworkReply::NetworkError error = Reply->error();
    const QVariant status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (TimedOut) Result.Error = "the time ran out";
    else if (TooLarge) Result.Error = "the answer is too large";
    else if (error != QNetworkReply::NoError) Result.Error = Reply->errorString().toStdString();
    bool answered = status.isValid();
    if (!answered) {
      Result.Body.clear();
      Errno = TimedOut ? ETIMEDOUT : ErrnoOf(error);
    } else {
      Result.Status = std::to_string(status.toInt());
      Result.Complete = !TimedOut && !TooLarge && !TransferBroke(error);
      const QVariant target = Reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
      if (target.isValid()) Result.Location = Url.resolved(target.toUrl()).toString().toStdString();
    }
    deleteLater();
    errno = Errno;
    Done(answered, Result);
  }

public:
  // The waiting caller is gone: nothing is reported any more.
  void Abandon() {
    Finished = true;
    Timer.stop();
    Reply->abort();
    delete this;
  }

  int Errno = 0;

private:
  QUrl Url;
  std::size_t MaxBytes;
  std::function<void(bool, const THttpGetResult&)> Done;
  QNetworkAccessManager Manager;
  QNetworkReply* Reply = nullptr;
  QTimer Timer;
  THttpGetResult Result;
  bool TimedOut = false, TooLarge = false, Finished = false;
};

// The URL when it can be fetched; else false with the result's error and errno.
bool CheckedUrl(const std::string& url, QUrl& u, THttpGetResult& result) {
  if (!QCoreApplication::instance()) {
    result.Error = "no application object";
    errno = ENODEV;
    return false;
  }
  u = QUrl(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = u.scheme().toLower();
  if (!u.isValid() || u.host().isEmpty() || (scheme != "http" && scheme != "https")) {
    result.Error = "not an http or https URL";
    errno = EINVAL;
    return false;
  }
  return true;
}

}  // namespace

bool PlatformHttpGet(const std::string& url, const std::string& agent, int timeoutMs,
                     THttpGetResult& result, std::size_t maxBytes) {
  result = THttpGetResult();
  QUrl u;
  if (!CheckedUrl(url, u, result)) return false;
  bool done = false, answered = false;
  int err = 0;
  QEventLoop loop;
  QPointer<THttpGetJob> job = new THttpGetJob(u, agent, timeoutMs, maxBytes, [&](bool ok, const THttpGetResult& r) {
    done = true;
    answered = ok;
    result = r;
    err = errno;
    loop.quit();
  });
  if (!done) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!done) {
    // The wait ended without an answer (the program is quitting): the job must not report into
    // this frame later.
    if (job) job->Abandon();
    result = THttpGetResult();
    result.Error = "the wait was ended";
    err = ECANCELED;
  }
  errno = err;
  return answered;
}

void PlatformHttpGetAsync(const std::string& url, const std::string& agent, int timeoutMs,
                          std::function<void(bool answered, const THttpGetResult& result)> done,
                          std::size_t maxBytes) {
  THttpGetResult result;
  QUrl u;
  if (!CheckedUrl(url, u, result)) {
    const int err = errno;
    if (!QCoreApplication::instance()) {
      done(false, result);
      return;
    }
    // Reported from the event loop, as every other answer is.
    QTimer::singleShot(0, QCoreApplication::instance(), [done, result, err] {
      errno = err;
      done(false, result);
    });
    return;
  }
  new THttpGetJob(u, agent, timeoutMs, maxBytes, std::move(done));
}

namespace {
bool SecureTarget(const std::string& location) {
  const QUrl target(QString::fromStdString(location), QUrl::StrictMode);
  return target.isValid() && target.scheme().toLower() == "https" && !target.host().isEmpty();
}
}  // namespace

void HttpGetFollowingHttpsAsync(const THttpFetchAsync& fetch, const std::string& url,
                                std::function<void(bool answered, const THttpGetResult& result)> done, int hop) {
  fetch(url, [fetch, done, hop](bool answered, const THttpGetResult& r) {
    if (!answered || r.Status != "302" || hop >= 5 || !SecureTarget(r.Location)) {
      done(answered, r);
      return;
    }
    HttpGetFollowingHttpsAsync(fetch, r.Location, done, hop + 1);
  });
}

bool HttpGetFollowingHttps(const THttpFetch& fetch, const std::string& url, THttpGetResult& result) {
  bool answered = false;
  HttpGetFollowingHttpsAsync(
      [&fetch](const std::string& u, std::function<void(bool, const THttpGetResult&)> done) {
        THttpGetResult r;
        const bool ok = fetch(u, r);
        done(ok, r);
      },
      url,
      [&](bool ok, const THttpGetResult& r) {
        answered = ok;
        result = r;
      });
  return answered;
}
