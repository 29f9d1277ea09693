// Reading the account texts file: the count at the end, the index behind the texts, one
// 256-byte text record per lookup.
// Its namesake business/forms/ktotxtny holds the business windows' screen texts and cell rules.
#include "data/ktotxtny.h"

#include <cstring>

#include "base/cp1252.h"
#include "base/exception.h"
#include "base/tpstring.h"
#include "platform/sharefile.h"

namespace {
// The run-time library's codes: reading past the end, and a file that is not open.
constexpr int cIoLaesFejl = 100;
constexpr int cIoIkkeAaben = 103;

void LaesHelt(TUntypedFile& f, void* buf, int n) {
  if (f.BlockRead(buf, n) != n) throw EInOutError(cIoLaesFejl);
}

void SoegTil(TUntypedFile& f, int64_t pos) {
  if (pos < 0) throw EInOutError(cIoLaesFejl);
  f.Seek(pos);
}
}  // namespace

const TKontoTekstIndeks& KtRec::Entry(int i) const {
  if (i < 1 || i > IndeksMax || i > cKontoTekstIndeksMax)
    throw ERangeError("Kontotekstindeks uden for 1.." + std::to_string(IndeksMax) + ": " + std::to_string(i));
  return (*Indeks)[i - 1];
}

bool OpenKontoTekstFil(KtRec& kt) {
  if (!PathExists(kt.FilNavn)) return false;
  std::string navn;
  if (!FindPathNoCase(kt.FilNavn, navn)) navn = kt.FilNavn;
  kt.Fil.Assign(navn);
  if (int err = kt.Fil.Open(ShareAccessRead | ShareDenyNone, 1); err != 0) throw EInOutError(err);
  LoadKontoTekstIndeks(kt);
  return true;
}

void LoadKontoTekstIndeks(KtRec& kt) {
  kt.Indeks = std::make_unique<std::array<TKontoTekstIndeks, cKontoTekstIndeksMax>>();
  kt.Antal = 0;
  kt.IndeksLaest = 0;
  SoegTil(kt.Fil, kt.Fil.FileSize() - 2);
  int16_t antal = 0;
  LaesHelt(kt.Fil, &antal, 2);
  kt.Antal = antal;
  SoegTil(kt.Fil, static_cast<int64_t>(antal) * cKontoTekstRecSize);
  // A shorter read is no error; the count itself lands behind the last entry.
  const int n = kt.IndeksMax < cKontoTekstIndeksMax ? kt.IndeksMax : cKontoTekstIndeksMax;
  const int laest = kt.Fil.BlockRead(kt.Indeks->data(), n * static_cast<int>(sizeof(TKontoTekstIndeks)));
  kt.IndeksLaest = laest > 0 ? laest / static_cast<int>(sizeof(TKontoTekstIndeks)) : 0;
}

bool FindKontoTekst(const KtRec& kt, int low, int high, int32_t nummer, int32_t& position) {
  while (low <= high) {
    const int middle = (low + high) / 2;
    const TKontoTekstIndeks& e = kt.Entry(middle);
    const int32_t n = e.Nummer;
    if (n == nummer) {
      position = e.Position;
      return true;
    }
    if (n > nummer) high = middle - 1;
    else low = middle + 1;
  }
  return false;
}

bool ReadKontoTekst(KtRec& kt, int32_t nummer, std::string& tekst) {
  tekst.clear();
  if (!kt.Indeks || !kt.Fil.IsOpen()) throw EInOutError(cIoIkkeAaben);
  int32_t pos = 0;
  const int sidste = kt.Antal < kt.IndeksLaest ? kt.Antal : kt.IndeksLaest;
  if (!FindKontoTekst(kt, 1, sidste, nummer, pos)) return false;
  SoegTil(kt.Fil, pos);
  uint8_t rec[cKontoTekstRecSize];
  LaesHelt(kt.Fil, rec, cKontoTekstRecSize);
  tekst = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(rec + 1), rec[0]));
  return !tekst.empty();
}

void CloseKontoTekstFil(KtRec& kt) {
  kt.Fil.Close();
  kt.Indeks.reset();
  kt.Antal = 0;
  kt.IndeksLaest = 0;
}

std::string KontoTekstFilMangler(const std::string& sti) {
  return "Filen med kontotekster " + UpperStr(sti) + " er ikke fundet.";
}

std::string KontoTekstFejlLinje(int32_t nummer) {
  return "***** FEJL TEKST: " + std::to_string(nummer) + " *****";
}

std::string GetKontoTekst(const std::string& fileName, int32_t number) {
  if (number <= 0) return {};
  KtRec kt;
  kt.FilNavn = fileName;
  if (!OpenKontoTekstFil(kt)) throw excpKontotekstError(KontoTekstFilMangler(fileName));
  std::string text;
  ReadKontoTekst(kt, number, text);
  CloseKontoTekstFil(kt);
  return text;
}
