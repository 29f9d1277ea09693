// Voluntary payments of residual tax: one person's list of payments in the first half of the
// following year, the interest each carries from the start of that period, the part that pays
// off residual tax, the totals, and the list's store in the person's value object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>


class TSSpcFelt0Obj;

#pragma pack(push, 1)
struct FrivilligIndbetaling {
  uint16_t Dato;       // day number of the payment (the system's day numbers)
  int32_t Dage;        // interest days
  double Indbetaling;  // amount paid
  double Rente;        // interest contained in the payment, whole kroner
  double Afdrag;       // the part that pays off residual tax
};
#pragma pack(pop)
static_assert(sizeof(FrivilligIndbetaling) == 30);

struct FrivilligeIndbetalingerType {
  std::vector<FrivilligIndbetaling> Indbetalinger;
  uint16_t StartDato = 0;
  uint16_t SlutDato = 0;
  double RenteSats = 0;
  double Restskat = 0;
  double RestEfterAfdrag = 0;
  double SumIndbetaling = 0;
  double SumRente = 0;
  double SumAfdrag = 0;

  // The period 01.01.2010-01.07.2010 and the interest rate of the income year.
  void InitPeriode(int indkomstAar);

  // Replaces the list by the value object's lines, each added by its payment, and its totals.
  void LoadFrivilligeIndbetalinger(const TSSpcFelt0Obj& vaerdi);
  // When every date lies in the period: drops empty entries, sorts by date and replaces the
  // value object's lines by the entries. Otherwise writes nothing, keeps the value object's lines,
  // gives false and says why in Grund.
  bool StoreFrivilligeIndbetalinger(TSSpcFelt0Obj& vaerdi, std::string& grund);

  int GetFrivilligeIndbetalingerCount() const { return static_cast<int>(Indbetalinger.size()); }
  void AddIndbetaling(uint16_t dato, double indbetaling);
  void AddAfdrag(uint16_t dato, double afdrag);
  // A new date keeps the instalment and changes the payment.
  void SetIndbetalingDato(FrivilligIndbetaling& e, uint16_t dato) const;
  void SetIndbetaling(FrivilligIndbetaling& e, double indbetaling) const;
  void SetAfdrag(FrivilligIndbetaling& e, double afdrag) const;
  void RemoveTommeIndbetalinger();
  // Index from 0; outside the list a range error.
  void DeleteIndbetaling(int index);
  void SortIndbetalinger();
  void RecalcIndbetalingSummer();
  bool AllIndbetalingDatoerOk() const;
  bool IndbetalingDatoOk(const FrivilligIndbetaling& e) const { return DatoIPeriode(e.Dato); }
  bool DatoIPeriode(uint16_t dato) const { return StartDato <= dato && dato <= SlutDato; }
  int32_t CalcRenteDage(uint16_t dato) const;

  static double CalcRenteAfAfdrag(int32_t dage, double sats, double afdrag);
  static double CalcRenteIIndbetaling(int32_t dage, double sats, double indbetaling);
};
