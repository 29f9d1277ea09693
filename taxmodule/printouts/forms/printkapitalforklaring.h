// The printout of a person's capital explanation: the person block and eight small two-column
// tables of the capital-explanation fields of the tax record.
#pragma once

#include "taxmodule/printouts/printglobal.h"

class TPrintKapitalForklaring : public TPrintGlobal {
public:
  using TPrintGlobal::TPrintGlobal;
  void Print(uint8_t language);
  // Basis texts up to 70, else the texts of the form "04037".
  std::string GetTekst(int32_t textNo);

private:
  void PersonBlok();
  const TFeltCelle& Felt(const char* nr);
  std::string Kolonne(const char* nr, uint8_t kolonne);
};
