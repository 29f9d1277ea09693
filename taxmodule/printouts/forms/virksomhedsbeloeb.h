// The business figures of one person, as the computation derived them from the person's
// business scheme: a protected block that the annual statement, the detailed computation and the
// preliminary assessment print under their own heading.
#pragma once

#include <cstdint>
#include <string>

#include "taxmodule/printouts/printglobal.h"

class TVirksomhedsBeloeb : public TPrintGlobal {
public:
  using TPrintGlobal::TPrintGlobal;

  // Which printout carries the block; it picks the heading.
  enum TUdskrift : uint8_t { uBeregning = 0, uAarsopgoerelse = 1, uForskud = 2 };

  // Hvem 0: the printout's person, 1: the other person. Reads the business result summary
  // (column 1, record 3): LoadResultater first.
  void AddVirksomhedsBeloeb(uint8_t hvem, uint8_t udskrift);

protected:
  // The master data mark an undivided estate.
  bool UskiftetBo();
  // "LineBelobTopstregK2" with " ", a small gap, and the same again: under a final total.
  void AddDobbeltstreg();
  // The box of the person's municipality and tax rates (the limited-liability rate alone for a
  // person with limited tax liability), one protected block.
  void AddKommuneSatser();

  std::string SatsTekst;
  std::string KommuneTekst;

private:
  void AddVirkPersonOverskrift(uint8_t person, const std::string& text);
  void AddVirkTopstreg();
  // Ordning: 1 the business scheme, 2 the capital return scheme, 3 the general rules.
  void AddVirkLinjer(uint8_t person, int ordning, uint8_t udskrift);
};
