#include "accounts/core/records/sortobj.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "accounts/core/records/bank.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "base/exception.h"

namespace {

std::string PadLeft(std::string s, std::size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

// The item as the list's record class; another class is a fault of the form.
template <class T>
const T& As(const TObjBase* item, const char* sorter) {
  const T* r = dynamic_cast<const T*>(item);
  if (!r) throw Exception(std::string(sorter) + ": ukendt linie");
  return *r;
}

// The keys the records that descend from TBasisObj share.
std::string BasisKey(const TBasisObj& r, int column, int bilagColumn) {
  if (column == bilagColumn) return SortKeyNumber(r.Bilag, 3);
  if (column == bilagColumn + 1) return SortKeyFlag(r.HarNote);
  return {};
}

}  // namespace

std::string SortKeyText(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  return text.substr(i);
}

std::string SortKeyAmount(double amount) {
  // Ten-thousandths as a signed number, its sign bit flipped: negative amounts then come first
  // and every key has the same 20 digits, so that the texts order as the amounts do.
  constexpr long double grense = 9.2e18L;
  long double scaled = std::isnan(amount) ? 0.0L : std::nearbyint(static_cast<long double>(amount) * 10000.0L);
  scaled = std::clamp(scaled, -grense, grense);
  const uint64_t key = static_cast<uint64_t>(static_cast<int64_t>(scaled)) ^ (uint64_t{1} << 63);
  char buf[24];
  std::snprintf(buf, sizeof buf, "%020llu", static_cast<unsigned long long>(key));
  return buf;
}

std::string SortKeyNumber(int64_t number, std::size_t width) { return PadLeft(std::to_string(number), width); }

std::string SortKeyFlag(uint8_t flag) { return std::to_string(flag); }

std::string TKontantSortObj::GetSortKey(const TObjBase* item) const {
  const auto& k = As<TKontantObj>(item, ClassName());
  switch (Column) {
    case 0: return SortKeyText(k.GetTekst());
    case 1: return SortKeyNumber(k.AndelPerson1, 3);
    case 2: return SortKeyAmount(k.GetBeloeb(1));
    case 3: return SortKeyAmount(k.GetBeloeb(2));
    default: return BasisKey(k, Column, 4);
  }
}

std::string TUbeskattetSortObj::GetSortKey(const TObjBase* item) const {
  const auto& u = As<TUbeskattetObj>(item, ClassName());
  switch (Column) {
    case 0: return SortKeyText(u.GetTekst());
    case 1: return SortKeyNumber(u.AndelPerson1, 3);
    case 2: return SortKeyFlag(u.VurdPrincip);
    case 3: return SortKeyAmount(u.GetBeloeb(1));
    case 4: return SortKeyAmount(u.GetAfgift(1));
    case 5: return SortKeyAmount(u.GetBeloeb(2));
    case 6: return SortKeyAmount(u.GetAfgift(2));
    default: return BasisKey(u, Column, 7);
  }
}

std::string TDivGaeldSortObj::GetSortKey(const TObjBase* item) const {
  const auto& d = As<TDivKapObj>(item, ClassName());
  switch (Column) {
    case 0: return SortKeyText(d.GetTekst());
    case 1: return SortKeyNumber(d.AndelPerson1, 3);
    case 2: return SortKeyAmount(d.GetBeloeb(1));
    case 3: return SortKeyAmount(d.GetBeloeb(2));
    case 4: return SortKeyAmount(d.GetKapitalIndk(1));
    case 5: return SortKeyAmount(d.GetKapitalIndk(2));
    case 6: return SortKeyNumber(d.SENr, 8);
    case 7: return SortKeyText(d.GetKontoNr());
    default: return BasisKey(d, Column, 8);
  }
}

std::string TTilgodeSortObj::GetSortKey(const TObjBase* item) const {
  const auto& d = As<TDivKapObj>(item, ClassName());
  switch (Column) {
    case 0: return SortKeyText(d.GetTekst());
    case 1: return SortKeyNumber(d.AndelPerson1, 3);
    case 2: return SortKeyFlag(d.VurdPrincip);
    case 3: return SortKeyAmount(d.GetBeloeb(1));
    case 4: return SortKeyAmount(d.GetBeloeb(2));
    case 5: return SortKeyAmount(d.GetKapitalIndk(1));
    case 6: return SortKeyAmount(d.GetKapitalIndk(2));
    default: return BasisKey(d, Column, 7);
  }
}

std::string TTilAfgSortObj::GetSortKey(const TObjBase* item) const {
  const auto& t = As<TTilAfgObj>(item, ClassName());
  switch (Column) {
    case 0: return SortKeyText(t.GetTekst());
    case 1: return SortKeyAmount(t.GetTilAfgang(1));
    case 2: return SortKeyAmount(t.GetTilAfgang(2));
    default: return BasisKey(t, Column, 3);
  }
}

std::string TVPapirTilAfgSortObj::GetSortKey(const TObjBase* item) const {
  const auto& t = As<TVPapirTilAfgObj>(item, ClassName());
  std::string key;
  switch (Column) {
    case 0: key = SortKeyText(t.GetTekst()); break;
    case 1: key = SortKeyNumber(t.Dato, 12); break;
    case 2: key = SortKeyFlag(t.InputPrincip); break;
    case 3: key = SortKeyAmount(t.Antal); break;
    case 4: key = SortKeyAmount(t.Kurs); break;
    case 5: key = SortKeyAmount(t.Kursvaerdi); break;
    default: key = BasisKey(t, Column, 6); break;
  }
  return key + SortKeyNumber(Trades.IndexOf(item), 10);
}

std::string TLonSortObj::GetSortKey(const TObjBase* item) const {
  const auto& l = As<TLonIndkObj>(item, ClassName());
  if (Column >= 2 && Column <= 9) {
    const int year = Column <= 5 ? 1 : 2;
    switch ((Column - 2) % 4) {
      case 0: return SortKeyAmount(l.GetIndkomst(year));
      case 1: return SortKeyAmount(l.GetAZedi(year));
      case 2: return SortKeyAmount(l.GetAMBidrag(year));
      default: return SortKeyAmount(l.GetSPBidrag(year));
    }
  }
  switch (Column) {
    case 0: return SortKeyText(l.GetTekst());
    case 1: return SortKeyNumber(l.SkNr, 4);
    case 10: return SortKeyNumber(l.SENr, 8);
    default: return BasisKey(l, Column, 11);
  }
}

std::string TSoSortObj::GetSortKey(const TObjBase* item) const {
  const auto& l = As<TSoIndkObj>(item, ClassName());
  if (Column >= 4 && Column <= 11) {
    const int year = Column <= 7 ? 1 : 2;
    switch ((Column - 4) % 4) {
      case 0: return SortKeyAmount(l.GetIndkomst(year));
      case 1: return SortKeyAmount(l.GetAZedi(year));
      case 2: return SortKeyAmount(l.GetAMBidrag(year));
      default: return SortKeyAmount(l.GetSPBidrag(year));
    }
  }
  switch (Column) {
    case 0: return SortKeyText(l.GetTekst());
    case 1: return SortKeyNumber(l.SkNr, 4);
    case 2: return SortKeyAmount(l.AntalDage);
    case 3: return SortKeyAmount(l.GetFradragsIndkomst(1));
    case 12: return SortKeyNumber(l.SENr, 8);
    default: return BasisKey(l, Column, 13);
  }
}

namespace {

// A line of text, this and last year's amount and an SE number (benefits, recaptured depreciation).
template <class T>
std::string IndkomstLinjeKey(const T& r, int column) {
  switch (column) {
    case 0: return SortKeyText(r.GetTekst());
    case 1: return SortKeyAmount(r.GetIndkomst(1));
    case 2: return SortKeyAmount(r.GetIndkomst(2));
    case 3: return SortKeyNumber(r.SENr, 8);
    default: return BasisKey(r, column, 4);
  }
}

}  // namespace

std::string TPersGoderSortObj::GetSortKey(const TObjBase* item) const {
  return IndkomstLinjeKey(As<TPersGoderObj>(item, ClassName()), Column);
}

std::string TAfskrivningSortObj::GetSortKey(const TObjBase* item) const {
  return IndkomstLinjeKey(As<TAfskrivningObj>(item, ClassName()), Column);
}

std::string TJubiIndkSortObj::GetSortKey(const TObjBase* item) const {
  const auto& j = As<TJubiIndkObj>(item, ClassName());
  if (Column >= 2 && Column <= 7) {
    const int year = Column <= 4 ? 1 : 2;
    switch ((Column - 2) % 3) {
      case 0: return SortKeyAmount(j.GetIndkomst(year));
      case 1: return SortKeyAmount(j.GetHerafPension(year));
      default: return SortKeyAmount(j.GetHerafTingsgaver(year));
    }
  }
  switch (Column) {
    case 0: return SortKeyText(j.GetTekst());
    case 1: return SortKeyFlag(j.Type);
    case 8: return SortKeyNumber(j.SENr, 8);
    default: return BasisKey(j, Column, 9);
  }
}


namespace {

// The deduction forms' keys, the other deductions with their choice column after the amounts.
std::string FradrKey(const TFradrObj& f, int column, bool medValg) {
  const int efter = medValg ? 1 : 0;  // the columns after the amounts move one on
  if (medValg && column == 4) return SortKeyFlag(f.KapRegPriv);
  switch (column - (column >= 4 ? efter : 0)) {
    case 0: return SortKeyText(f.GetTekst());
    case 1: return SortKeyNumber(f.SkNr, 4);
    case 2: return SortKeyAmount(f.GetFradrag(1));
    case 3: return SortKeyAmount(f.GetFradrag(2));
    case 4: return SortKeyNumber(f.SENr, 8);
    case 5: return SortKeyText(f.GetKontoNr());
    default: return BasisKey(f, column, 6 + efter);
  }
}

}  // namespace

std::string TFradrSortObj::GetSortKey(const TObjBase* item) const {
  return FradrKey(As<TFradrObj>(item, ClassName()), Column, false);
}

std::string TLignFradrSortObj::GetSortKey(const TObjBase* item) const {
  return FradrKey(As<TFradrObj>(item, ClassName()), Column, true);
}

std::string TEjdSortObj::GetSortKey(const TObjBase* item) const {
  const auto& e = As<TEjendomObj>(item, ClassName());
  switch (Column) {
    case 0: return SortKeyText(e.GetTekst());
    case 1: return SortKeyNumber(e.AndelPerson1, 3);
    case 2: return SortKeyFlag(e.Type);
    case 3: return SortKeyFlag(e.VurdPrincip);
    case 4: return SortKeyAmount(e.GetEjendomsvaerdi(1));
    case 5: return SortKeyAmount(e.GetEjendomsvaerdi(2));
    case 6: return SortKeyAmount(e.GetFradragKapitalIndk(1));
    case 7: return SortKeyAmount(e.GetFradragKapitalIndk(2));
    case 8: return SortKeyFlag(e.Udlejes);
    case 9: return SortKeyText(e.GetEjdNr());
    default: return BasisKey(e, Column, 10);
  }
}

std::string TAnskSalgSortObj::GetSortKey(const TObjBase* item) const {
  const auto& e = As<TEjendomObj>(item, ClassName());
  if (Column == 0) return SortKeyText(e.GetTekst());
  if (!e.AnskSalg) return {};
  const TAnskSalgObj& a = *e.AnskSalg;
  switch (Column) {
    case 1: return SortKeyAmount(a.GetAnskaffelsessum(2));
    case 2: return SortKeyAmount(a.GetTilAfgang(1));
    case 3: return SortKeyFlag(a.TilAfgSpecificeret);
    case 4: return SortKeyAmount(a.GetTilAfgang(2));
    case 5: return SortKeyAmount(a.GetSalgssum(1));
    case 6: return SortKeyAmount(a.GetSalgssum(2));
    case 7: return SortKeyAmount(a.GetAvance(1));
    case 8: return SortKeyAmount(a.GetAvance(2));
    default: return BasisKey(a, Column, 9);
  }
}

std::string TUdlejIndtaegtSortObj::GetSortKey(const TObjBase* item) const {
  const auto& u = As<TUdlejIndtaegtObj>(item, ClassName());
  switch (Column) {
    case 0: return SortKeyText(u.GetTekst());
    case 1: return SortKeyAmount(u.GetBeloeb(1));
    case 2: return SortKeyAmount(u.GetBeloeb(2));
    default: return BasisKey(u, Column, 3);
  }
}

std::string TUdlejUdgiftSortObj::GetSortKey(const TObjBase* item) const {
  const auto& u = As<TUdlejUdgiftObj>(item, ClassName());
  if (Column == 3) return SortKeyFlag(u.EjFradrag);
  if (Column < 3) return TUdlejIndtaegtSortObj(Column).GetSortKey(item);
  return BasisKey(u, Column, 4);
}

std::string TPrioritetSortObj::GetSortKey(const TObjBase* item) const {
  const auto& p = As<TPrioritetObj>(item, ClassName());
  switch (Column) {
    case 0: return SortKeyText(p.GetTekst());
    case 1: return SortKeyNumber(p.AndelPerson1, 3);
    case 2: return SortKeyFlag(p.Type);
    case 3: return SortKeyAmount(p.GetRestgaeld(1));
    case 4: return SortKeyAmount(p.GetRestgaeld(2));
    case 5: return SortKeyAmount(p.GetRenteudgift(1));
    case 6: return SortKeyAmount(p.GetRenteudgift(2));
    case 7: return SortKeyAmount(p.GetAndenKapitalIndk(1));
    case 8: return SortKeyAmount(p.GetAndenKapitalIndk(2));
    case 9: return SortKeyNumber(p.SENr, 8);
    case 10: return SortKeyText(p.GetKontoNr());
    default: return BasisKey(p, Column, 11);
  }
}

namespace {

// A new-loan or redemption detail: kind 0 of both years, then kind 1.
template <class T>
std::string PriArtKey(const TPrioritetObj& p, const T* d, int column) {
  if (column == 0) return SortKeyText(p.GetTekst());
  if (!d) return {};
  if (column >= 1 && column <= 4) return SortKeyAmount(d->GetBeloeb(2 - column % 2, (column - 1) / 2));
  return BasisKey(*d, column, 5);
}

}  // namespace

std::string TPriOptagSortObj::GetSortKey(const TObjBase* item) const {
  const auto& p = As<TPrioritetObj>(item, ClassName());
  return PriArtKey(p, p.Optag.get(), Column);
}

std::string TPriIndfriSortObj::GetSortKey(const TObjBase* item) const {
  const auto& p = As<TPrioritetObj>(item, ClassName());
  return PriArtKey(p, p.Indfri.get(), Column);
}

std::string TPriKursSortObj::GetSortKey(const TObjBase* item) const {
  const auto& p = As<TPrioritetObj>(item, ClassName());
  if (Column == 0) return SortKeyText(p.GetTekst());
  if (!p.KursData) return {};
  const TKursObj& k = *p.KursData;
  switch (Column) {
    case 1: return SortKeyFlag(k.InputPrincip);
    case 2: return SortKeyFlag(k.VurdPrincip);
    case 3: return SortKeyAmount(k.GetRestgaeld(1));
    case 4: return SortKeyAmount(k.GetKurs(1));
    case 5: return SortKeyAmount(k.GetKursvaerdi(1));
    case 6: return SortKeyAmount(k.GetRestgaeld(2));
    case 7: return SortKeyAmount(k.GetKurs(2));
    case 8: return SortKeyAmount(k.GetKursvaerdi(2));
    default: return BasisKey(k, Column, 9);
  }
}

std::string TPriKreditSortObj::GetSortKey(const TObjBase* item) const {
  const auto& p = As<TPrioritetObj>(item, ClassName());
  if (Column == 0) return SortKeyText(p.GetTekst());
  if (!p.Kredit) return {};
  const TPriKreditObj& k = *p.Kredit;
  if (Column >= 1 && Column <= 6) {
    const int year = Column <= 3 ? 1 : 2;
    switch ((Column - 1) % 3) {
      case 0: return SortKeyAmount(k.GetKurstabsfradrag(year));
      case 1: return SortKeyAmount(k.GetReservefondSkattepligtig(year));
      default: return SortKeyAmount(k.GetReservefondEjSkattepligtig(year));
    }
  }
  return BasisKey(k, Column, 7);
}

std::string TBankMlmSortObj::GetSortKey(const TObjBase* item) const {
  const auto& b = As<TBankMlmObj>(item, ClassName());
  switch (Column) {
    case 0: return SortKeyText(b.GetTekst());
    case 1: return SortKeyNumber(b.AndelPerson1, 3);
    case 2: return SortKeyFlag(b.Type);
    case 3: return SortKeyAmount(b.GetSaldo(1));
    case 4: return SortKeyAmount(b.GetSaldo(2));
    case 5: return SortKeyAmount(b.GetNettorente(1));
    case 6: return {};  // never shown
    case 7: return SortKeyAmount(b.GetNettorente(2));
    case 8: return SortKeyNumber(b.SENr, 8);
    case 9: return SortKeyText(b.GetKontoNr());
    default: return BasisKey(b, Column, 10);
  }
}

std::string TBankRntSortObj::GetSortKey(const TObjBase* item) const {
  const auto& b = As<TBankMlmObj>(item, ClassName());
  if (Column == 0) return SortKeyText(b.GetTekst());
  if (Column == 1) return SortKeyText(b.GetKontoNr());
  if (!b.Renter) return {};
  const TBankRntObj& r = *b.Renter;
  switch (Column) {
    case 2: return SortKeyAmount(r.GetRenteindtaegt(1));
    case 3: return SortKeyAmount(r.GetRenteudgift(1));
    case 4: return SortKeyAmount(r.GetRenteindtaegt(2));
    case 5: return SortKeyAmount(r.GetRenteudgift(2));
    default: return BasisKey(r, Column, 6);
  }
}
