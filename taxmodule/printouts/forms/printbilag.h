// The two small appendices of a person's return: the losses carried forward to later income
// years, and the income-equalisation scheme for artists.
#pragma once

#include <functional>

#include "taxmodule/printouts/forms/printblanket.h"

// The appendix frame: the person box and address, the sections, the signature with its foot
// text and the control sums of the appendix's pseudo field.
class TPrintBilag : public TPrintBlanket {
protected:
  using TPrintBlanket::TPrintBlanket;
  void Bilag(uint8_t language, uint8_t fodTekst, int32_t kontrolFelt, const std::function<void()>& afsnit);
  // The person's column-1 amount of a field, both spouses' in a return that carries both.
  std::string Beloeb(const char* felt) const;
};

class TPrintTabUnder : public TPrintBilag {
public:
  TPrintTabUnder(TKundeSession& s, const TPrintFormats& formats, TProgPrint* progPrint = nullptr)
      : TPrintBilag(s, formats, "04055", progPrint) {}
  void Print(uint8_t language);

private:
  void AddAfsnit101();
  void AddAfsnit103();
  void AddAfsnit102();
};

class TPrintUdlignOrdn : public TPrintBilag {
public:
  TPrintUdlignOrdn(TKundeSession& s, const TPrintFormats& formats, TProgPrint* progPrint = nullptr)
      : TPrintBilag(s, formats, "04067", progPrint) {}
  void Print(uint8_t language);

private:
  void AddAfsnit124();
};
