// Customer files of 2008 and 2007 written byte by byte as those years stored their blocks, for
// the readers' tests. Only the 2009 field objects, lists and texts, whose stored form the years
// share, are written by their own classes; the earlier years' readers write nothing.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "base/objlist.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"
#include "data/sbemobj.h"
#include "data/sfeltobj.h"
#include "data/virkregnskopl.h"
#include "gammelkunde.h"
#include "modeltestutil.h"

namespace glfix {

inline std::string Le32(int32_t v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}
inline std::string Short(const std::string& bytes) { return static_cast<char>(bytes.size()) + bytes; }
inline std::string Dbl(double v) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &v, 8);
  return s;
}

// Class id and data-block part (description, block name, version word).
inline std::string DataBlok(uint16_t id, const std::string& navn) {
  return Le16(id) + Short("") + Short(Utf8ToCp1252(navn)) + Le32(0);
}

inline std::string Liste(const std::vector<std::string>& items) {
  std::string s = Le16(105) + Le16(static_cast<uint16_t>(items.size()));
  for (const auto& i : items) s += i;
  return s;
}

// An amount field with person 1's whole-year amount.
inline std::string Belob(const std::string& nr, double p1k1 = 0) {
  TSDoubFeltObj f;
  f.SetFeltNr(nr);
  f.GetValue(1, 1).Amount = p1k1;
  return RecordOf(f);
}

inline std::string Toggle(const std::string& nr, uint8_t v = 0) {
  TSToggFeltObj f;
  f.SetFeltNr(nr);
  f.SetValue(1, v);
  return RecordOf(f);
}

// The tax customer "SKATKUNDE" of either year.
struct TSkatKunde {
  std::string IdTekst = "Kunde 1";
  std::vector<std::string> Felter;  // stored field objects
  std::string FeltListe;             // or the whole stored list at once
  bool Udland = false;
  std::string UdlandRec = std::string(47624, '\0');
  std::vector<std::string> Ejendomme;  // 1251-byte records
  uint16_t EjendomId = 9045;
  bool VirkListe = true;               // files of older programs end before the list
  std::vector<std::string> VirkLinjer;  // stored business-accounts lines

  std::string Bytes() const {
    std::string s = DataBlok(9120, "SKATKUNDE");
    s += Le16(9110) + ShortRec(IdTekst);
    s += Le16(9070) + (FeltListe.empty() ? Liste(Felter) : FeltListe);
    s += RecordOf(TSBemObj()) + RecordOf(TSReprObj());
    s += Le16(100) + std::string("\x01\x00\x00", 3) + Dbl(0);
    s += static_cast<char>(Udland ? 1 : 0);
    if (Udland) {
      s += Le16(9100) + UdlandRec;
      for (int i = 0; i < 180; ++i) s += RecordOf(TSSpcFelt0Obj());
    }
    std::vector<std::string> ejd;
    for (const auto& e : Ejendomme) ejd.push_back(Le16(EjendomId) + e);
    s += Liste(ejd);
    s += std::string("\x00\x00", 2);
    if (VirkListe) {
      std::vector<std::string> linjer = VirkLinjer;
      if (linjer.empty()) linjer.push_back(RecordOf(*TSSpcVirkRegnskOplObj::NewEarlierYear()));
      s += Liste(linjer);
    }
    return s;
  }
};

// The master-data block holding Rec (1715 bytes, stored order).
inline std::string Stamdata(const std::string& rec) { return DataBlok(8030, "STAMDATA") + rec; }

// A loss block of a class id with its record.
inline std::string Underskud(uint16_t id, std::size_t size, char fill) {
  return DataBlok(id, "UNDERSKUD") + std::string(size, fill);
}

// An amount object of one value per person.
inline std::string Doub(double p1) {
  TSDoubObj d;
  d.GetValue(1).Amount = p1;
  return RecordOf(d);
}

// Writes the blocks (name, stored bytes) as a customer file whose header gives each kind's
// version of Versions (kind, version).
inline void SkrivFil(const std::string& file, const std::vector<std::pair<std::string, std::string>>& blokke,
                     const std::vector<std::pair<uint8_t, uint16_t>>& versioner) {
  std::vector<std::unique_ptr<TRaaBlok>> raa;
  std::vector<TPrvdNamedBlock> named;
  for (const auto& [navn, bytes] : blokke) {
    raa.push_back(std::make_unique<TRaaBlok>(bytes));
    named.emplace_back(navn, raa.back().get());
  }
  WriteNewContainerFile(file, "Tidligere år", named);
  TPrvdStrmObj s;
  std::string h = s.ReadFileHeaderStr(file);
  // Every kind at 100 unless given, as an earlier year's program would have written it.
  for (uint8_t k = 1; k <= 9; ++k) h = SetHeaderKindVersion(h, k, 100);
  for (const auto& [kind, v] : versioner) h = SetHeaderKindVersion(h, kind, v);
  s.RewriteHeaderStr(file, h);
}

// Rewrites File's header with its items separated by Separator (character 2 as the 2009 program
// writes, or character 240 as some earlier programs did), each kind's item of Items replaced.
inline void SkrivHeader(const std::string& file, std::string_view separator,
                        const std::vector<std::pair<uint8_t, std::string>>& items = {}) {
  TPrvdStrmObj s;
  std::vector<std::string> dele = SplitHeaderItems(s.ReadFileHeaderStr(file));
  for (const auto& [kind, item] : items) dele.at(kind + 2) = item;
  std::string h;
  for (std::size_t i = 0; i < dele.size(); ++i) h += (i ? std::string(separator) : "") + dele[i];
  s.RewriteHeaderStr(file, h);
}

}  // namespace glfix
