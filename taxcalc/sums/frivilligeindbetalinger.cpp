// Voluntary payments of residual tax.
#include "taxcalc/sums/frivilligeindbetalinger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/aarsatser.h"
#include "data/sfeltobj.h"
#include "data/sspcobj.h"
#include "taxcalc/driver/aarstabeller.h"

// Both builds charge the interest: the business module's residual tax is the tax module's.
void FrivilligeIndbetalingerType::InitPeriode(int indkomstAar) {
  StartDato = StrToDateNum("01.01.2010");
  SlutDato = StrToDateNum("01.07.2010");
  RenteSats = StandardAarTabeller().FrivilligRenteSats[GetAarIndex(indkomstAar)];
}

int32_t FrivilligeIndbetalingerType::CalcRenteDage(uint16_t dato) const {
  return std::abs(static_cast<int32_t>(dato) - static_cast<int32_t>(StartDato)) + 1;
}

double FrivilligeIndbetalingerType::CalcRenteAfAfdrag(int32_t dage, double sats, double afdrag) {
  const long double r = static_cast<long double>(afdrag) * sats * dage / 365.0L;
  return static_cast<double>(std::trunc(r));
}

double FrivilligeIndbetalingerType::CalcRenteIIndbetaling(int32_t dage, double sats, double indbetaling) {
  // The divisor is at least 1 for every rate the table holds; a rate that makes it 0 is refused.
  const long double divisor = 1.0L + dage * static_cast<long double>(sats) / 365.0L;
  if (divisor == 0) throw ERangeError("Frivillig indbetaling: rentesatsen giver division med 0");
  const long double r = indbetaling - indbetaling / divisor;
  return static_cast<double>(std::trunc(r)) + 0.0;
}

void FrivilligeIndbetalingerType::SetIndbetalingDato(FrivilligIndbetaling& e, uint16_t dato) const {
  e.Dato = dato;
  e.Dage = CalcRenteDage(dato);
  e.Rente = CalcRenteAfAfdrag(e.Dage, RenteSats, e.Afdrag);
  e.Indbetaling = e.Afdrag + e.Rente;
}

void FrivilligeIndbetalingerType::SetIndbetaling(FrivilligIndbetaling& e, double indbetaling) const {
  e.Indbetaling = indbetaling;
  e.Rente = CalcRenteIIndbetaling(e.Dage, RenteSats, indbetaling);
  e.Afdrag = indbetaling - e.Rente;
}

void FrivilligeIndbetalingerType::SetAfdrag(FrivilligIndbetaling& e, double afdrag) const {
  e.Afdrag = afdrag;
  e.Rente = CalcRenteAfAfdrag(e.Dage, RenteSats, afdrag);
  e.Indbetaling = afdrag + e.Rente;
}

void FrivilligeIndbetalingerType::AddIndbetaling(uint16_t dato, double indbetaling) {
  if (Indbetalinger.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
    throw ERangeError("For mange frivillige indbetalinger");
  FrivilligIndbetaling& e = Indbetalinger.emplace_back(FrivilligIndbetaling{});
  SetIndbetalingDato(e, dato);
  SetIndbetaling(e, indbetaling);
}

void FrivilligeIndbetalingerType::AddAfdrag(uint16_t dato, double afdrag) {
  if (Indbetalinger.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
    throw ERangeError("For mange frivillige indbetalinger");
  FrivilligIndbetaling& e = Indbetalinger.emplace_back(FrivilligIndbetaling{});
  SetIndbetalingDato(e, dato);
  SetAfdrag(e, afdrag);
}

void FrivilligeIndbetalingerType::RemoveTommeIndbetalinger() {
  std::size_t i = 0;
  while (i < Indbetalinger.size()) {
    if (Indbetalinger[i].Indbetaling == 0) Indbetalinger.erase(Indbetalinger.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
  }
}

void FrivilligeIndbetalingerType::DeleteIndbetaling(int index) {
  if (index < 0 || index >= GetFrivilligeIndbetalingerCount())
    throw ERangeError("Frivillig indbetaling uden for listen: " + std::to_string(index));
  Indbetalinger.erase(Indbetalinger.begin() + index);
  RecalcIndbetalingSummer();
}

void FrivilligeIndbetalingerType::SortIndbetalinger() {
  for (std::size_t i = 0; i + 1 < Indbetalinger.size(); ++i)
    for (std::size_t j = i + 1; j < Indbetalinger.size(); ++j)
      if (Indbetalinger[j].Dato < Indbetalinger[i].Dato) std::swap(Indbetalinger[i], Indbetalinger[j]);
}

void FrivilligeIndbetalingerType::RecalcIndbetalingSummer() {
  SumIndbetaling = SumRente = SumAfdrag = 0;
  for (const FrivilligIndbetaling& e : Indbetalinger) {
    SumIndbetaling += e.Indbetaling;
    SumRente += e.Rente;
    SumAfdrag += e.Afdrag;
  }
  RestEfterAfdrag = Restskat - SumAfdrag;
}

bool FrivilligeIndbetalingerType::AllIndbetalingDatoerOk() const {
  for (const FrivilligIndbetaling& e : Indbetalinger)
    if (!IndbetalingDatoOk(e)) return false;
  return true;
}

void FrivilligeIndbetalingerType::LoadFrivilligeIndbetalinger(const TSSpcFelt0Obj& vaerdi) {
  Indbetalinger.clear();
  for (int i = 0; i < vaerdi.Count(); ++i)
    if (const auto* l = dynamic_cast<const TSSpcFrivilligIndbetalingAfRestskatObj*>(vaerdi.GetLine(i)))
      AddIndbetaling(l->Dato, l->Indbetaling);
  RecalcIndbetalingSummer();
}

bool FrivilligeIndbetalingerType::StoreFrivilligeIndbetalinger(TSSpcFelt0Obj& vaerdi, std::string& grund) {
  grund.clear();
  if (!AllIndbetalingDatoerOk()) {
    const auto e = std::find_if(Indbetalinger.begin(), Indbetalinger.end(),
                                [this](const FrivilligIndbetaling& x) { return !IndbetalingDatoOk(x); });
    grund = "Frivillig indbetaling den " + DateNumToStr(e->Dato, ".", true) + " ligger uden for perioden " +
            DateNumToStr(StartDato, ".", true) + " - " + DateNumToStr(SlutDato, ".", true) +
            ". Indbetalingerne er ikke gemt.";
    return false;
  }
  RemoveTommeIndbetalinger();
  SortIndbetalinger();
  vaerdi.Clear();
  for (const FrivilligIndbetaling& e : Indbetalinger) {
    auto l = std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>();
    l->Dato = e.Dato;
    l->Indbetaling = e.Indbetaling;
    vaerdi.AddLine(std::move(l));
  }
  return true;
}
