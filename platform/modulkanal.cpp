// The module's end of the message connection, on a blocking Unix-domain socket.
#include "platform/modulkanal.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

TModulKanal::~TModulKanal() { Luk(); }

void TModulKanal::Luk() {
  if (Fd >= 0) close(Fd);
  Fd = -1;
  Laeser = TRammeLaeser();
}

bool TModulKanal::Forbind(const std::string& path, bool kunForaelder) {
  Luk();
  std::string p = path;
  if (p.empty())
    if (const char* e = std::getenv(cModulKanalEnv)) p = e;
  sockaddr_un addr{};
  if (p.empty() || p.size() >= sizeof addr.sun_path) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, p.c_str(), p.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return false;
  }
  TPeer peer;
  if (!PeerOf(fd, peer) || peer.Uid != getuid() || (kunForaelder && peer.Pid != getppid())) {
    close(fd);
    return false;
  }
  Fd = fd;
  return true;
}

bool TModulKanal::Skriv(const TModulBesked& b) {
  if (Fd < 0) return false;
  const std::string frame = KodBesked(b);
  std::size_t done = 0;
  while (done < frame.size()) {
    const ssize_t n = send(Fd, frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Luk();
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool TModulKanal::Laes(TModulBesked& b, int timeoutMs) {
  const auto slut = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    if (Fd < 0) return false;
    switch (Laeser.Naeste(b)) {
      case TRammeLaeser::TUdfald::Besked:
        return true;
      case TRammeLaeser::TUdfald::Fejl:
        Luk();
        return false;
      case TRammeLaeser::TUdfald::Mere:
        break;
    }
    int vent = -1;
    if (timeoutMs >= 0) {
      vent = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(slut - std::chrono::steady_clock::now()).count());
      if (vent < 0) return false;
    }
    pollfd pfd{Fd, POLLIN, 0};
    const int r = poll(&pfd, 1, vent);
    if (r < 0 && errno == EINTR) continue;
    if (r == 0) return false;
    char buf[512];
    const ssize_t n = recv(Fd, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Luk();
      return false;
    }
    Laeser.Tilfoej(buf, static_cast<std::size_t>(n));
  }
}

void TModulKanal::Haandter(const TModulBesked& b) {
  if (b.Art == TBeskedArt::Svar) return;  // an answer nobody waits for any more
  const uint32_t svar = OnBesked ? OnBesked(b) : 0;
  if (b.Art == TBeskedArt::Send) Skriv(TModulBesked{TBeskedArt::Svar, b.Nr, svar, b.Navn});
}

bool TModulKanal::Send(const std::string& navn, uint32_t wParam, uint32_t* svar, int timeoutMs) {
  const uint32_t nr = NaesteNr++;
  if (!Skriv(TModulBesked{TBeskedArt::Send, nr, wParam, navn})) return false;
  TModulBesked b;
  while (Laes(b, timeoutMs)) {
    if (b.Art == TBeskedArt::Svar && b.Nr == nr) {
      if (svar) *svar = b.WParam;
      return true;
    }
    Haandter(b);
  }
  return false;
}

bool TModulKanal::Post(const std::string& navn, uint32_t wParam) {
  return Skriv(TModulBesked{TBeskedArt::Post, 0, wParam, navn});
}

bool TModulKanal::Behandl(int timeoutMs) {
  TModulBesked b;
  if (!Laes(b, timeoutMs)) return false;
  Haandter(b);
  return true;
}
