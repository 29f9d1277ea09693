// The property schedule of one person: for every property in which the person owns a share and
// whose data do not agree with the authority's register, one page of the form's boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/ejendomrec.h"
#include "taxmodule/printouts/forms/printblanket.h"

class TPrintEjdSkema : public TPrintBlanket {
public:
  TPrintEjdSkema(TKundeSession& s, const TPrintFormats& formats, TProgPrint* progPrint = nullptr)
      : TPrintBlanket(s, formats, "04039", progPrint) {}

  void Print(uint8_t sprog);

  TEjendomRec Ejendom{};

private:
  void AddEjendom();
  void AddIdentifikation();
  // One boxed section: a gap, the heading (first cell, then the text with ":"), the lines and
  // the closing rule.
  void Afsnit(int32_t overskrift, const std::function<void()>& linjer, const std::string& foersteCelle = " ");
  void AddBoksLinie(const std::string& rubrik, const std::string& tekst, const std::string& vaerdi,
                    const std::string& felt);
  // An amount or count as printed: empty when 0.
  std::string Vaerdi(double v, uint8_t decimaler = 0) const;
  // The value passes rule 0 as formatted (0 too).
  bool Passer(double v, uint8_t decimaler = 0) const;
  // Zero amounts are printed: a section without a value still prints.
  bool NulTjek() const;
  std::string Dato(uint16_t d) const;
};
