// The messages between the modules: a name (a registered message's name as text, or a fixed
// number such as "4022") and a 32-bit parameter, carried in length-prefixed frames on a local
// socket. A send waits for its answer frame; a post does not. The frame reader is plain code, so
// whatever a peer writes can be fuzzed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

enum class TBeskedArt : uint8_t { Send = 1, Post = 2, Svar = 3 };

struct TModulBesked {
  TBeskedArt Art = TBeskedArt::Post;
  // A send's number; an answer carries the number of the send it answers.
  uint32_t Nr = 0;
  uint32_t WParam = 0;
  std::string Navn;
};

// The registered names and fixed numbers of the messages.
inline constexpr const char* cBeregningBesked = "Vevere dovuzazariz 2009";
inline constexpr const char* cVisBesked = "Vis KV:Zazi skærmbilleder";
inline constexpr const char* cBeregningBeskedFast = "4022";
inline constexpr const char* cAabnSidsteKundeBesked = "3031";

// Frames: a 4-byte little-endian length, then kind (1 byte), number and parameter (4 bytes each),
// the name's length (1 byte) and the name. Anything longer or malformed ends the connection.
inline constexpr std::size_t cMaxBeskedNavn = 200;
inline constexpr std::size_t cMinRamme = 1 + 4 + 4 + 1;
inline constexpr std::size_t cMaxRamme = cMinRamme + cMaxBeskedNavn;

// The frame of a message; a name longer than the bound is a programming error.
std::string KodBesked(const TModulBesked& besked);

class TRammeLaeser {
public:
  enum class TUdfald { Besked, Mere, Fejl };
  void Tilfoej(const char* data, std::size_t n) { Buffer.append(data, n); }
  // The next whole frame's message; Mere while a frame is incomplete; Fejl (for good) on a
  // malformed one.
  TUdfald Naeste(TModulBesked& besked);

private:
  std::string Buffer;
  bool Oedelagt = false;
};

// The process and user at the other end of a connected local socket; false when unknown.
struct TPeer {
  pid_t Pid = 0;
  uid_t Uid = 0;
};
bool PeerOf(int fd, TPeer& peer);

// The environment variable in which the tax module names its socket to a module it starts.
inline constexpr const char* cModulKanalEnv = "KV_MODULKANAL";
