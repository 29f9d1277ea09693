// The frames of the messages between the modules and the module's end of the connection.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "common/tempenv.h"
#include "platform/modulbesked.h"
#include "platform/modulkanal.h"

TEST(ModulBesked, FramesComeBackWholeAcrossAnySplit) {
  const TModulBesked a{TBeskedArt::Send, 7, (139u << 16) | 3528u, cVisBesked};
  const TModulBesked b{TBeskedArt::Svar, 7, 356, ""};
  const std::string data = KodBesked(a) + KodBesked(b);
  for (std::size_t split = 0; split <= data.size(); ++split) {
    TRammeLaeser r;
    r.Tilfoej(data.data(), split);
    std::vector<TModulBesked> got;
    TModulBesked m;
    while (r.Naeste(m) == TRammeLaeser::TUdfald::Besked) got.push_back(m);
    r.Tilfoej(data.data() + split, data.size() - split);
    while (r.Naeste(m) == TRammeLaeser::TUdfald::Besked) got.push_back(m);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Navn, cVisBesked);
    EXPECT_EQ(got[0].WParam, a.WParam);
    EXPECT_EQ(got[0].Nr, 7u);
    EXPECT_EQ(got[1].Art, TBeskedArt::Svar);
    EXPECT_EQ(got[1].WParam, 356u);
  }
}

TEST(ModulBesked, MalformedFramesEndTheReader) {
  const std::string good = KodBesked(TModulBesked{TBeskedArt::Post, 0, 1, "3031"});
  std::string badKind = good;
  badKind[4] = 9;
  std::string badName = good;
  badName[4 + 9] = 3;
  struct {
    const char* Name;
    std::string Data;
  } const cases[] = {
      {"too long", std::string("\xff\xff\x00\x00", 4) + std::string(10, 'x')},
      {"too short", std::string("\x02\x00\x00\x00xx", 6)},
      {"unknown kind", badKind},
      {"name length off", badName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TRammeLaeser r;
    r.Tilfoej(c.Data.data(), c.Data.size());
    TModulBesked m;
    EXPECT_EQ(r.Naeste(m), TRammeLaeser::TUdfald::Fejl);
    // Nothing after a bad frame is read.
    r.Tilfoej(good.data(), good.size());
    EXPECT_EQ(r.Naeste(m), TRammeLaeser::TUdfald::Fejl);
  }
  EXPECT_THROW(KodBesked(TModulBesked{TBeskedArt::Post, 0, 0, std::string(cMaxBeskedNavn + 1, 'n')}), std::length_error);
}

// A listener of this process: the module's end refuses it as its parent, takes it otherwise,
// handles what arrives while its send waits, and gives no answer when the connection breaks.
TEST(ModulBesked, ModuleEndChecksItsPeerAndHandlesNestedMessages) {
  TTempDir dir;
  const std::string path = dir.File("s.socket");
  const int srv = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
  ASSERT_EQ(bind(srv, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(srv, 4), 0);

  TModulKanal parent;
  EXPECT_FALSE(parent.Forbind(path, true));  // the listener is this process, not its parent

  std::thread peer([srv] {
    // The refused connection comes first and brings nothing.
    int c = -1;
    TRammeLaeser r;
    TModulBesked m;
    char buf[256];
    while (r.Naeste(m) != TRammeLaeser::TUdfald::Besked) {
      if (c < 0) c = accept(srv, nullptr, nullptr);
      const ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) {
        close(c);
        c = -1;
        r = TRammeLaeser();
        continue;
      }
      r.Tilfoej(buf, static_cast<std::size_t>(n));
    }
    // The answer to the request first goes back as a send of its own, then the send is answered.
    const std::string out = KodBesked(TModulBesked{TBeskedArt::Send, 1, 356, m.Navn}) +
                            KodBesked(TModulBesked{TBeskedArt::Svar, m.Nr, 0, ""});
    send(c, out.data(), out.size(), 0);
    // The nested send's answer, then a second request that is never answered.
    while (r.Naeste(m) != TRammeLaeser::TUdfald::Besked) {
      const ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      r.Tilfoej(buf, static_cast<std::size_t>(n));
    }
    while (r.Naeste(m) != TRammeLaeser::TUdfald::Besked) {
      const ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      r.Tilfoej(buf, static_cast<std::size_t>(n));
    }
    close(c);
  });
  TModulKanal k;
  ASSERT_TRUE(k.Forbind(path, false));
  std::vector<std::string> got;
  k.OnBesked = [&](const TModulBesked& b) {
    got.push_back(b.Navn + " " + std::to_string(b.WParam));
    return 0u;
  };
  uint32_t svar = 99;
  EXPECT_TRUE(k.Send(cBeregningBesked, 139, &svar, 5000));
  EXPECT_EQ(svar, 0u);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], std::string(cBeregningBesked) + " 356");
  EXPECT_FALSE(k.Send(cBeregningBesked, 139, &svar, 5000));
  EXPECT_FALSE(k.Forbundet());
  peer.join();
  close(srv);
}
