#include "accounts/core/sortobj.h"

#include "accounts/core/bank.h"
#include "accounts/core/tilafgang.h"
#include "accounts/core/vpapirtilafg.h"
#include "base/exception.h"
#include "base/floattekst.h"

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

std::string SortKeyAmount(double amount, std::size_t width) { return PadLeft(FloatToStr(amount), width); }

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
