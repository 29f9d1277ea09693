// The property value tax appendix of one person: one form per property in Denmark, or abroad,
// in which the person owns a share; each property after the first starts a new page.
#pragma once

#include <functional>

#include "data/ejendomrec.h"
#include "taxmodule/printouts/forms/printblanket.h"

class TPrintEjendom : public TPrintBlanket {
public:
  TPrintEjendom(TKundeSession& s, const TPrintFormats& formats, bool danske, TProgPrint* progPrint = nullptr)
      : TPrintBlanket(s, formats, danske ? "04052" : "04053", progPrint), Danske(danske) {}
  void MakePrintout(uint8_t sprog);

  const bool Danske;

private:
  // The rubric and field cells of a text number; others leave both as they are.
  void GetRubrikFelt(int32_t tekstNr, std::string& rubrik, std::string& felt) const;
  void AddBelobFelt(int32_t tekstNr, const std::string& vaerdi, bool harVaerdi);
  void AddTekstFelt(int32_t tekstNr, const std::string& vaerdi, bool harVaerdi);
  bool HasEjerandel() const;
  // One page-protected section: a blank, the heading with the box and field column texts, the
  // lines and the closing rule.
  void Afsnit(int32_t overskrift, const std::function<void()>& linjer);
  void AddEjerBlok();
  void AddEjendom();
  std::string Dato(uint16_t d) const;
  std::string EjerNavne() const;
  // The names of the persons with a share of the property.
  std::string EjerPersoner();

  int Nummer = 0;
  TEjendomRec Ejendom{};
};
