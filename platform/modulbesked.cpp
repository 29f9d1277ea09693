// Frames of the messages between the modules.
#include "platform/modulbesked.h"

#include <stdexcept>
#include <sys/socket.h>

namespace {

void PutU32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t GetU32(const std::string& s, std::size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
  return v;
}

}  // namespace

std::string KodBesked(const TModulBesked& besked) {
  if (besked.Navn.size() > cMaxBeskedNavn) throw std::length_error("message name too long");
  std::string payload;
  payload += static_cast<char>(besked.Art);
  PutU32(payload, besked.Nr);
  PutU32(payload, besked.WParam);
  payload += static_cast<char>(besked.Navn.size());
  payload += besked.Navn;
  std::string frame;
  PutU32(frame, static_cast<uint32_t>(payload.size()));
  return frame + payload;
}

TRammeLaeser::TUdfald TRammeLaeser::Naeste(TModulBesked& besked) {
  if (Oedelagt) return TUdfald::Fejl;
  if (Buffer.size() < 4) return TUdfald::Mere;
  const uint32_t len = GetU32(Buffer, 0);
  if (len < cMinRamme || len > cMaxRamme) {
    Oedelagt = true;
    return TUdfald::Fejl;
  }
  if (Buffer.size() < 4 + static_cast<std::size_t>(len)) return TUdfald::Mere;
  const uint8_t art = static_cast<uint8_t>(Buffer[4]);
  const std::size_t navnLen = static_cast<uint8_t>(Buffer[4 + 9]);
  if (art < 1 || art > 3 || cMinRamme + navnLen != len) {
    Oedelagt = true;
    return TUdfald::Fejl;
  }
  besked.Art = static_cast<TBeskedArt>(art);
  besked.Nr = GetU32(Buffer, 5);
  besked.WParam = GetU32(Buffer, 9);
  besked.Navn = Buffer.substr(4 + cMinRamme, navnLen);
  Buffer.erase(0, 4 + static_cast<std::size_t>(len));
  return TUdfald::Besked;
}

bool PeerOf(int fd, TPeer& peer) {
  struct ucred cred{};
  socklen_t len = sizeof cred;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) return false;
  peer.Pid = cred.pid;
  peer.Uid = cred.uid;
  return true;
}
