// The rates and limits printout: each person's own rates (municipal and church tax or the
// limited-liability rate, the state tax rates, the ceiling reduction, the health contribution and
// their total) and the year's rates and limits of eight areas, as the computation used them.
#pragma once

#include <cstdint>
#include <string>

#include "taxmodule/printouts/printglobal.h"

class TKundeBeregning;
struct TAarTabeller;

class TPrintSatser : public TPrintGlobal {
public:
  using TPrintGlobal::TPrintGlobal;

  // The last computation: its year tables and each person's ceiling reduction. Without it the
  // program's tables and no reduction.
  TKundeBeregning* Beregning = nullptr;

  // Person first.
  void Print(uint8_t sprog);

  // The own person's and the spouse's columns: married or cohabiting.
  bool ToPersoner = false;

  // A person's total rate in thousandths of a per cent, summed from the printed rates.
  int64_t SamletSatsTusindedele(uint8_t person);

private:
  struct TPersonSatser {
    double Begr, Kommune, Kirke, Nedslag, Sund;  // per cent
  };
  TPersonSatser PersonSatser(uint8_t person);
  const TAarTabeller& Tabeller() const;
  int AarIndeks() const;

  void AddFedOverskrift(const std::string& tekst);
  void AddPersonKolonner();
  void AddKolonneStreg();
  void AddSatsAfsnit();
  void AddPersonSatser();
  void AddAfsnitStart(int32_t overskrift);
  void AddAfsnitSlut();
  void AddSatsLinie(int32_t tekstNr, const std::string& k1, const std::string& k2, uint8_t regel);
  std::string Pct(double procent) const;
  std::string Kr(double beloeb) const;
};
