// Customer files this program must not open or write over, made from a good one: no blocks at
// all, a layout of a later program, a version item that cannot be read; and blocks that cannot be
// read whole: a list count lowered, bytes after the last record, a hand-over's header damaged.
// Each with the words its refusal says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "base/strmdsk.h"
#include "base/strmmark.h"
#include "common/strmrecord.h"
#include "common/tempenv.h"

namespace kundefilskader {

// The header's user string starts at byte 12 (its length) of the 268-byte header.
constexpr std::size_t cUserStrOfs = 12;
constexpr std::size_t cHeadSize = 268;

inline std::vector<std::string> Items(const std::string& file) {
  const std::string user = file.substr(cUserStrOfs + 1, static_cast<unsigned char>(file[cUserStrOfs]));
  std::vector<std::string> items(1);
  for (char c : user) {
    if (c == '\x02') items.emplace_back();
    else items.back() += c;
  }
  return items;
}

inline std::string WithItems(std::string file, const std::vector<std::string>& items) {
  std::string user;
  for (std::size_t i = 0; i < items.size(); ++i) user += (i ? "\x02" : "") + items[i];
  std::memset(file.data() + cUserStrOfs, 0, cHeadSize - cUserStrOfs);
  file[cUserStrOfs] = static_cast<char>(user.size());
  std::memcpy(file.data() + cUserStrOfs + 1, user.data(), user.size());
  return file;
}

// Item Index of the header (1 the container version, 5 the master data's, 6 the tax data's).
inline std::string WithItem(const std::string& file, std::size_t index, const std::string& value) {
  std::vector<std::string> items = Items(file);
  items.at(index) = value;
  return WithItems(file, items);
}

struct TSkade {
  const char* Navn;
  std::function<std::string(const std::string&)> Lav;
  const char* Tekst;   // what the refusal says; parts split by "…" stand in that order
  bool NavngiverFil;   // the refusal names the file
  // A save of a customer opened before is refused too; an empty file or a header alone holds
  // nothing to keep (an empty file is the unnamed customer's reserved name, saved into).
  bool GemAfvist = true;
};

// Whether Besked says Tekst: each of its parts between "…", in their order.
inline bool Siger(const std::string& besked, const std::string& tekst) {
  std::size_t at = 0;
  for (std::size_t fra = 0;;) {
    const std::size_t til = tekst.find("…", fra);
    const std::string del = tekst.substr(fra, til == std::string::npos ? std::string::npos : til - fra);
    at = besked.find(del, at);
    if (at == std::string::npos) return false;
    at += del.size();
    if (til == std::string::npos) return true;
    fra = til + std::string("…").size();
  }
}

inline const std::vector<TSkade>& Skader() {
  static const std::vector<TSkade> skader = {
      {"Empty", [](const std::string&) { return std::string(); }, "er ikke en gyldig kundefil", true, false},
      {"HeaderOnly", [](const std::string& f) { return f.substr(0, cHeadSize); }, "er ikke en gyldig kundefil", true,
       false},
      {"NewerContainer", [](const std::string& f) { return WithItem(f, 1, "999"); },
       "er gemt af en nyere version af programmet", true},
      {"NewerMasterData", [](const std::string& f) { return WithItem(f, 5, "110"); },
       "er gemt af en nyere version af programmet", true},
      {"KindsNotKnown",
       [](const std::string& f) {
         std::vector<std::string> items = Items(f);
         items.insert(items.end() - 1, "100");
         return WithItems(f, items);
       },
       "er gemt af en nyere version af programmet", true},
      // The tax data's own check, with its own words.
      {"NewerTaxData", [](const std::string& f) { return WithItem(f, 6, "103"); },
       "Data for denne kunde kan derfor ikke indlæses", false},
      {"NewerTaxDataBeyondRead", [](const std::string& f) { return WithItem(f, 6, "999"); },
       "Data for denne kunde kan derfor ikke indlæses", false},
      {"TaxVersionNotANumber", [](const std::string& f) { return WithItem(f, 6, "abc"); },
       "blokken SKATKUNDE har et ugyldigt versionsnummer", true},
      {"TaxVersionEmpty", [](const std::string& f) { return WithItem(f, 6, ""); },
       "blokken SKATKUNDE har et ugyldigt versionsnummer", true},
      {"MasterVersionBelowAny", [](const std::string& f) { return WithItem(f, 5, "099"); },
       "blokken STAMDATA har et ugyldigt versionsnummer", true},
  };
  return skader;
}

// ---- damaged blocks ----

// Runs Edit on a file holding Bytes and gives the file's bytes afterwards.
inline std::string PaaFil(const std::string& bytes, const std::function<void(const std::string&)>& edit) {
  TTempDir dir("kvskade");
  const std::string path = dir.File("kunde.9D1");
  WriteFileBytes(path, bytes);
  edit(path);
  return ReadFileBytes(path);
}

// Where the named block starts and ends in the file.
inline std::pair<int32_t, int32_t> BlokSted(const std::string& path, const std::string& navn) {
  TStrmDskObj s;
  s.OpenReadOnly(path);
  const int32_t i = s.GetBookMarks().IndexOfName(navn);
  if (i < 0) throw std::runtime_error("no block " + navn);
  const std::pair<int32_t, int32_t> sted{s.GetBookMarks().GetBookMark(i)->Position, s.BookMarkEnd(navn)};
  s.CloseStrm();
  return sted;
}

// The block moved to the end of the file with N bytes after its last record.
inline std::string MedBytesEfter(const std::string& file, const std::string& navn, std::size_t n) {
  return PaaFil(file, [&](const std::string& path) {
    const auto [fra, til] = BlokSted(path, navn);
    TRaaBlok raa(file.substr(static_cast<std::size_t>(fra), static_cast<std::size_t>(til - fra)) +
                 std::string(n, '\0'));
    TStrmDskObj s;
    s.UpdateBookMark(path, navn, raa);
  });
}

// The named block cut to its first N bytes.
inline std::string MedBlokKortet(const std::string& file, const std::string& navn, std::size_t n) {
  return PaaFil(file, [&](const std::string& path) {
    TRaaBlok raa(file.substr(static_cast<std::size_t>(BlokSted(path, navn).first), n));
    TStrmDskObj s;
    s.UpdateBookMark(path, navn, raa);
  });
}

// The count of a list in the named block set to Antal: the list whose class id follows the
// block's version after Foran bytes (the block record's own name and version found by their bytes).
inline std::string MedListeAntal(const std::string& file, const std::string& navn, std::size_t foran, int16_t antal) {
  const std::string maerke = std::string(1, static_cast<char>(navn.size())) + navn;
  for (std::size_t at = file.find(maerke); at != std::string::npos; at = file.find(maerke, at + 1)) {
    const std::size_t liste = at + maerke.size() + 4 + foran;
    if (liste + 4 > file.size() || file[liste] != 105 || file[liste + 1] != 0) continue;
    std::string ud = file;
    std::memcpy(ud.data() + liste + 2, &antal, sizeof antal);
    return ud;
  }
  throw std::runtime_error("no list in block " + navn);
}

// Bytes of the block's record at Ofs (from the block's start) replaced by Bytes.
inline std::string MedBytesI(const std::string& file, const std::string& navn, std::size_t ofs, const std::string& bytes) {
  std::string ud = file;
  PaaFil(file, [&](const std::string& path) {
    const std::size_t fra = static_cast<std::size_t>(BlokSted(path, navn).first) + ofs;
    ud.replace(fra, bytes.size(), bytes);
  });
  return ud;
}

// The named block's bookmark in the tail pointing to Til instead (the block's bytes unmoved); a
// function of the block's start and the file's path.
inline std::string MedBogmaerke(const std::string& file, const std::string& navn,
                                const std::function<int32_t(int32_t, const std::string&)>& til) {
  std::string ud = file;
  PaaFil(file, [&](const std::string& path) {
    const int32_t fra = BlokSted(path, navn).first;
    // The tail's bookmark: its position and mark id, then its name; the tail is the file's last.
    const std::string maerke = std::string(1, static_cast<char>(navn.size())) + navn;
    const std::size_t at = file.rfind(maerke);
    int32_t pos = 0;
    if (at == std::string::npos || at < 6) throw std::runtime_error("no bookmark " + navn);
    std::memcpy(&pos, file.data() + at - 6, sizeof pos);
    if (pos != fra) throw std::runtime_error("no bookmark " + navn);
    const int32_t ny = til(fra, path);
    std::memcpy(ud.data() + at - 6, &ny, sizeof ny);
  });
  return ud;
}

// The class id of the record behind the named block's own record (its class id, description,
// name and version) turned to one no record has: damage inside the block. At gets its byte.
inline std::string MedPostSkadet(const std::string& file, const std::string& navn, std::size_t& at) {
  std::size_t fra = 0;
  PaaFil(file, [&](const std::string& path) { fra = static_cast<std::size_t>(BlokSted(path, navn).first); });
  const std::size_t navnAt = fra + 2 + 1 + static_cast<unsigned char>(file[fra + 2]);
  at = navnAt + 1 + static_cast<unsigned char>(file[navnAt]) + 4;
  std::string ud = file;
  ud[at] = static_cast<char>(~ud[at]);
  return ud;
}

// What every opener says of such a file (the cause after it: which kind of record stands there).
inline std::string PostSkadeTekst(const std::string& fil, const std::string& navn) {
  return fil + " er beskadiget ved byte …: blokken " + navn + " kan ikke læses: ";
}

// ---- damaged block names ----

// The blocks of a customer file whose names a test damages in the file's bookmarks.
inline const std::vector<std::string>& BlokNavne() {
  static const std::vector<std::string> navne = {"SKATKUNDE", "STAMDATA", "PRKUNDE", "VIRKKUNDE", "UNDERSKUD"};
  return navne;
}

// Where the tail keeps the named block's bookmark name: the byte of its length. The tail is the
// file's last record, so the last such short string is the bookmark's (a block stores its own
// name too, before the tail).
inline std::size_t NavnSted(const std::string& file, const std::string& navn) {
  const std::string bytes = Utf8ToCp1252(navn);  // as the file holds it
  const std::string maerke = std::string(1, static_cast<char>(bytes.size())) + bytes;
  const std::size_t at = file.rfind(maerke);
  if (at == std::string::npos) throw std::runtime_error("no bookmark " + navn);
  return at;
}

// One bit of the middle letter of the named block's bookmark name flipped (SKATKUNDE becomes
// SKATJUNDE). Gives the file; At gets the byte of the name and Skadet the name as it now reads.
inline std::string MedNavnSkadet(const std::string& file, const std::string& navn, std::size_t& at,
                                 std::string& skadet) {
  at = NavnSted(file, navn);
  const std::size_t n = static_cast<unsigned char>(file[at]);
  std::string ud = file;
  ud[at + 1 + n / 2] ^= 0x01;
  skadet = Cp1252ToUtf8(ud.substr(at + 1, n));
  return ud;
}

// What every opener says of such a file.
inline std::string NavnSkadeTekst(const std::string& fil, std::size_t at, const std::string& skadet) {
  return fil + " er beskadiget ved byte " + std::to_string(at) + ": bogmærket \"" + skadet +
         "\" er ikke navnet på nogen blok i en kundefil";
}

// The named block's bookmark name in the tail replaced by Til, of the same length: the directory
// then names Til twice, or names a block by another's name. At gets the byte of the name.
inline std::string MedNavnOmdoebt(const std::string& file, const std::string& navn, const std::string& til,
                                  std::size_t& at) {
  at = NavnSted(file, navn);
  const std::string bytes = Utf8ToCp1252(til);
  if (bytes.size() != static_cast<unsigned char>(file[at])) throw std::runtime_error("not of one length: " + til);
  std::string ud = file;
  ud.replace(at + 1, bytes.size(), bytes);
  return ud;
}

// The renames of a block's directory entry to another block of the file, and the block the entry
// then points at.
struct TOmdoebning {
  const char* Fra;
  const char* Til;
};
inline const std::vector<TOmdoebning>& Omdoebninger() {
  static const std::vector<TOmdoebning> o = {
      {"SKATKUNDE", "VIRKKUNDE"}, {"VIRKKUNDE", "SKATKUNDE"}, {"UNDERSKUD", "SKATKUNDE"}};
  return o;
}

// What every opener says of such a file.
inline std::string DobbeltNavnTekst(const std::string& fil, std::size_t at, const TOmdoebning& o) {
  return fil + " er beskadiget ved byte " + std::to_string(at) + ": bogmærket " + o.Til +
         " står to gange i bogmærkelisten, og det ene peger på blokken " + o.Fra;
}

// Bytes put in at byte At: every bookmark behind it, and the tail, moved along, so that the bytes
// belong to no block (before the first, or behind a block's records).
inline std::string MedBytes(const std::string& file, std::size_t at, const std::string& bytes);

// N zero bytes put in at byte At.
inline std::string MedNulBytes(const std::string& file, std::size_t at, std::size_t n) {
  return MedBytes(file, at, std::string(n, '\0'));
}

// N bytes that look like nothing, the same for every run.
inline std::string TilfaeldigeBytes(std::size_t n) {
  std::string b(n, '\0');
  uint32_t x = 2463534242u;
  for (char& c : b) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  return b;
}

inline std::string MedBytes(const std::string& file, std::size_t at, const std::string& bytes) {
  const std::size_t n = bytes.size();
  std::string ud = file;
  int32_t tail = 0;
  std::memcpy(&tail, file.data() + file.size() - 4, sizeof tail);
  std::vector<std::string> navne;
  PaaFil(file, [&](const std::string& path) {
    TStrmDskObj s;
    s.OpenReadOnly(path);
    for (int32_t i = 0; i < s.GetBookMarks().GetCount(); ++i) navne.push_back(s.GetBookMarks().GetBookMark(i)->GetName());
    s.CloseStrm();
  });
  for (const std::string& navn : navne) {
    const std::size_t pos = NavnSted(file, navn) - 6;
    int32_t p = 0;
    std::memcpy(&p, file.data() + pos, sizeof p);
    if (static_cast<std::size_t>(p) >= at) p += static_cast<int32_t>(n);
    std::memcpy(ud.data() + pos, &p, sizeof p);
  }
  tail += static_cast<int32_t>(n);
  std::memcpy(ud.data() + ud.size() - 4, &tail, sizeof tail);
  ud.insert(at, bytes);
  return ud;
}

// Where the tail record starts.
inline std::size_t TailSted(const std::string& file) {
  int32_t tail = 0;
  std::memcpy(&tail, file.data() + file.size() - 4, sizeof tail);
  return static_cast<std::size_t>(tail);
}

inline std::string Le16(uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); }
inline std::string Le32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// The business block: the customer part (class id and 11 530 bytes) stands before the list.
constexpr std::size_t cVirkFoerListe = 2 + 11530;

// Damage to the business block "VIRKKUNDE" of a file that has one business or more.
inline const std::vector<TSkade>& VirkSkader() {
  static const std::vector<TSkade> skader = {
      {"VirkListCount0", [](const std::string& f) { return MedListeAntal(f, "VIRKKUNDE", cVirkFoerListe, 0); },
       "er beskadiget: blokken VIRKKUNDE", true},
      {"VirkListCountMinus1", [](const std::string& f) { return MedListeAntal(f, "VIRKKUNDE", cVirkFoerListe, -1); },
       "er beskadiget: blokken VIRKKUNDE", true},
      {"VirkBytesAfterLastRecord", [](const std::string& f) { return MedBytesEfter(f, "VIRKKUNDE", 1000); },
       "er beskadiget: blokken VIRKKUNDE", true},
      // Cut short inside the customer part: its read runs past the file's end.
      {"VirkBlockCutShort", [](const std::string& f) { return MedBlokKortet(f, "VIRKKUNDE", 3000); },
       "er beskadiget ved byte …: blokken VIRKKUNDE kan ikke læses", true},
      {"VirkVersionNewer", [](const std::string& f) { return WithItem(f, 7, "101"); },
       "er gemt af en nyere version af programmet", true},
      {"VirkVersionFarNewer", [](const std::string& f) { return WithItem(f, 7, "999"); },
       "er gemt af en nyere version af programmet", true},
      {"VirkVersionOlder", [](const std::string& f) { return WithItem(f, 7, "099"); },
       "blokken VIRKKUNDE har et ugyldigt versionsnummer", true},
      {"VirkVersionNotANumber", [](const std::string& f) { return WithItem(f, 7, "abc"); },
       "blokken VIRKKUNDE har et ugyldigt versionsnummer", true},
      {"VirkVersionEmpty", [](const std::string& f) { return WithItem(f, 7, ""); },
       "blokken VIRKKUNDE har et ugyldigt versionsnummer", true},
      {"VirkVersionNegative", [](const std::string& f) { return WithItem(f, 7, "-1"); },
       "blokken VIRKKUNDE har et ugyldigt versionsnummer", true},
  };
  return skader;
}

// Damage to the securities program's hand-over "ANLAEG2PR" (its bookmark header first, then the
// block whose first list is the shares) of a file that holds a share, and versions of a newer
// securities program.
inline const std::vector<TSkade>& AnlaegSkader() {
  static const std::vector<TSkade> skader = {
      {"AnlaegShareCount0", [](const std::string& f) { return MedListeAntal(f, "ANLAEG2PR", 0, 0); },
       "er beskadiget ved byte …: blokken ANLAEG2PR kan ikke læses", true},
      {"AnlaegShareCountMinus1", [](const std::string& f) { return MedListeAntal(f, "ANLAEG2PR", 0, -1); },
       "er beskadiget ved byte …: blokken ANLAEG2PR kan ikke læses", true},
      {"AnlaegBytesAfterLastRecord", [](const std::string& f) { return MedBytesEfter(f, "ANLAEG2PR", 1000); },
       "er beskadiget: blokken ANLAEG2PR", true},
      // Of a newer securities program: later in this layout's year, or of a later year.
      {"AnlaegVersionNewer", [](const std::string& f) { return MedBytesI(f, "ANLAEG2PR", 2, Le32(421)); },
       "Værdipapirdata er fundet i version 421, …(filen er gemt af en nyere version af programmet)", true},
      {"AnlaegVersionOfALaterYear", [](const std::string& f) { return MedBytesI(f, "ANLAEG2PR", 2, Le32(999)); },
       "Værdipapirdata er fundet i version 999, …(filen er gemt af en nyere version af programmet)", true},
      // Below every year's versions: written by no program.
      {"AnlaegVersion0", [](const std::string& f) { return MedBytesI(f, "ANLAEG2PR", 2, Le32(0)); },
       "er beskadiget: blokken ANLAEG2PR har versionsnummer 0, som intet program skriver", true},
      {"AnlaegVersionMinus1", [](const std::string& f) { return MedBytesI(f, "ANLAEG2PR", 2, Le32(-1)); },
       "er beskadiget: blokken ANLAEG2PR har versionsnummer -1, som intet program skriver", true},
      // The header: class id 131, version, then its name as a string of a 32-bit length.
      {"AnlaegHeaderClassId", [](const std::string& f) { return MedBytesI(f, "ANLAEG2PR", 0, Le16(112)); },
       "er beskadiget: blokken ANLAEG2PR", true},
      {"AnlaegHeaderStringBeyondEnd",
       [](const std::string& f) { return MedBytesI(f, "ANLAEG2PR", 8, Le32(1 << 30)); },
       "ANLAEG2PR", true},
      {"AnlaegHeaderStringTooShort", [](const std::string& f) { return MedBytesI(f, "ANLAEG2PR", 8, Le32(3)); },
       "ANLAEG2PR", true},
      {"AnlaegHeaderCut", [](const std::string& f) { return MedBlokKortet(f, "ANLAEG2PR", 20); },
       "ANLAEG2PR", true},
      // The bookmark moved: into the block's header, onto the block's first list, past the records.
      // Where the block is the first, the bytes it leaves behind belong to none.
      {"AnlaegBookMarkIntoItsHeader",
       [](const std::string& f) {
         return MedBogmaerke(f, "ANLAEG2PR", [](int32_t fra, const std::string&) { return fra + 2; });
       },
       "er beskadiget…blokken ANLAEG2PR", true},
      {"AnlaegBookMarkOnItsShareList",
       [](const std::string& f) {
         return MedBogmaerke(f, "ANLAEG2PR", [](int32_t, const std::string& p) {
           // The block record's own name and version, then the list.
           const std::string maerke = std::string("\x09") + "ANLAEG2PR";
           return static_cast<int32_t>(ReadFileBytes(p).find(maerke) + maerke.size() + 4);
         });
       },
       "er beskadiget…blokken ANLAEG2PR", true},
      {"AnlaegBookMarkPastTheRecords",
       [](const std::string& f) {
         return MedBogmaerke(f, "ANLAEG2PR", [](int32_t, const std::string&) { return int32_t{1} << 30; });
       },
       "ANLAEG2PR", true},
  };
  return skader;
}

}  // namespace kundefilskader
