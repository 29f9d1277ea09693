// The HTTP GET against a server on this machine: what the caller is given for a whole answer,
// a redirection (not followed), an error status, a body that breaks off or is too large, a
// server that never answers, a refused connection and a URL that is no web address.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <cerrno>
#include <string>

#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/widgets/httpget.h"

namespace {

// Answers each request with Reply once the request's header has come; an empty Reply never answers.
class TLocalServer {
public:
  explicit TLocalServer(std::string reply) : Reply(std::move(reply)) {
    Server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&Server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = Server.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
          Request += s->readAll().toStdString();
          if (Request.find("\r\n\r\n") == std::string::npos || Reply.empty()) return;
          s->write(Reply.data(), static_cast<qint64>(Reply.size()));
          s->disconnectFromHost();
        });
      }
    });
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(Server.serverPort()) + "/v.xml"; }

  QTcpServer Server;
  std::string Reply;
  std::string Request;
};

struct TGetCase {
  const char* Name;
  std::string Reply;
  std::size_t MaxBytes;
  bool Answered;
  const char* Status;
  std::string Body;
  bool Complete;
  std::string Location = {};
};
void PrintTo(const TGetCase& c, std::ostream* os) { *os << c.Name; }

class HttpGetTest : public ::testing::TestWithParam<TGetCase> {
protected:
  void SetUp() override { EnsureQtApp(); }
  // A proxy of the environment must not come between us and the local server.
  TEnvOverride NoProxy{"no_proxy", "127.0.0.1,localhost"};
  TEnvOverride HttpProxy{"http_proxy", ""};
  TEnvOverride AllProxy{"all_proxy", ""};
};

TEST_P(HttpGetTest, AnswerAsTheServerGaveIt) {
  const TGetCase& c = GetParam();
  TLocalServer server(c.Reply);
  THttpGetResult r;
  errno = 0;
  const bool answered = PlatformHttpGet(server.Url(), "KV test", 500, r, c.MaxBytes);
  EXPECT_EQ(answered, c.Answered) << r.Error;
  EXPECT_EQ(r.Status, c.Status);
  EXPECT_EQ(r.Body, c.Body);
  EXPECT_EQ(r.Complete, c.Complete);
  EXPECT_EQ(r.Location, c.Location);
  if (!c.Answered) {
    EXPECT_EQ(errno, ETIMEDOUT);
  }
  // The request names the agent and asks every cache to stand aside.
  EXPECT_NE(server.Request.find("GET /v.xml HTTP/1.1\r\n"), std::string::npos) << server.Request;
  EXPECT_NE(server.Request.find("User-Agent: KV test\r\n"), std::string::npos) << server.Request;
  EXPECT_NE(server.Request.find("Cache-Control: no-cache\r\n"), std::string::npos) << server.Request;
}

const std::string cBig(3000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Replies, HttpGetTest,
    ::testing::Values(
        TGetCase{"WholeAnswer", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", 1000, true, "200", "hello", true},
        TGetCase{"RedirectionNotFollowed",
                 "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/andet\r\nContent-Length: 4\r\n\r\nhere", 1000,
                 true, "302", "here", true, "http://127.0.0.1:1/andet"},
        TGetCase{"ErrorStatusWithItsPage", "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nnix", 1000, true,
                 "404", "nix", true},
        TGetCase{"BodyBreaksOff", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort", 1000, true, "200",
                 "short", false},
        TGetCase{"BodyTooLarge", "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n" + cBig, 1000, true, "200", "",
                 false},
        TGetCase{"ServerNeverAnswers", "", 1000, false, "", "", false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(HttpGet, ARedirectionIsFollowedOnlyToASecureAddress) {
  const std::string start = "https://a.example.invalid/v.xml";
  const struct {
    const char* Name;
    std::string Location;  // of every 302; empty: the first answer is the file
    int Fetches;
    const char* Status;
  } rows[] = {
      {"NoRedirection", "", 1, "200"},
      {"ToHttps", "https://b.example.invalid/v.xml", 2, "200"},
      {"ToHttp", "http://b.example.invalid/v.xml", 1, "302"},
      {"ToAFile", "file:///etc/passwd", 1, "302"},
      {"NoTarget", "-", 1, "302"},
      {"EndlessToHttps", "https://a.example.invalid/v.xml", 6, "302"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    std::vector<std::string> urls;
    const THttpFetch fetch = [&](const std::string& url, THttpGetResult& res) {
      urls.push_back(url);
      res = THttpGetResult();
      const bool moved = !r.Location.empty() && (url == start || r.Location == start);
      res.Status = moved ? "302" : "200";
      res.Location = moved && r.Location != "-" ? r.Location : "";
      res.Body = moved ? "Moved" : "fil";
      res.Complete = true;
      return true;
    };
    THttpGetResult result;
    ASSERT_TRUE(HttpGetFollowingHttps(fetch, start, result));
    EXPECT_EQ(static_cast<int>(urls.size()), r.Fetches);
    EXPECT_EQ(result.Status, r.Status);
  }
  THttpGetResult result;
  EXPECT_FALSE(HttpGetFollowingHttps([](const std::string&, THttpGetResult&) { return false; }, start, result));
}

TEST(HttpGet, RefusedConnectionAndNoWebAddress) {
  EnsureQtApp();
  TEnvOverride noProxy("no_proxy", "127.0.0.1,localhost");
  TEnvOverride httpProxy("http_proxy", "");
  quint16 port = 0;
  {
    QTcpServer probe;  // a port nobody listens on once it is closed again
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    port = probe.serverPort();
  }
  THttpGetResult r;
  EXPECT_FALSE(PlatformHttpGet("http://127.0.0.1:" + std::to_string(port) + "/v.xml", "KV test", 2000, r));
  EXPECT_EQ(errno, ECONNREFUSED);
  EXPECT_TRUE(r.Status.empty());
  EXPECT_FALSE(r.Error.empty());
  for (const char* url : {"ftp://127.0.0.1/v.xml", "", "https:///v.xml", "ikke en adresse"}) {
    SCOPED_TRACE(url);
    errno = 0;
    EXPECT_FALSE(PlatformHttpGet(url, "KV test", 2000, r));
    EXPECT_EQ(errno, EINVAL);
  }
}

}  // namespace
