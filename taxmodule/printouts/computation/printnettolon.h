// The net-salary printout: the calculator's last result for the persons it prints, with the
// wished payouts and switches behind it and the income figures of the customer's final result,
// in Danish or English.
#pragma once

#include <cstdint>
#include <string>

#include "base/exception.h"
#include "taxmodule/printouts/nettoloenblokke.h"
#include "taxmodule/printouts/printglobal.h"

// A line that could not be added; whoever started the printout shows it once and prints none of
// the document.
class ENettoLonUdskrift : public Exception {
public:
  explicit ENettoLonUdskrift(const std::string& aarsag);
};

class TNettoLon : public TPrintGlobal {
public:
  using TPrintGlobal::TPrintGlobal;

  enum class TLinieStil : uint8_t { Normal, Fremhaevet };

  // Builds the document in Danish (0) or English (1); a failing line raises ENettoLonUdskrift.
  void Print(uint8_t language, const TNettoloenBlokke& blokke);

  // Line adders.
  void AddHeading(const std::string& text);
  void AddAmountLine(const std::string& text, TLinieStil stil, double amount1, double amount2);
  void AddTextLine(const std::string& text, const std::string& text1, const std::string& text2);
  void AddNameLine(const std::string& text);
  void AddColumnHeadings();

  TNettoloenBlokke Blokke;
  // A person is printed unless he is locked; the column of one who is not stays empty.
  bool Printes[2] = {true, true};
  // Ordinary lines in the shaded sum style.
  bool SumStil = false;

private:
  void DefineSections();
  void AddNavne();
  void AddAdresse(int person);
  std::string Tekst(int32_t textNo);
  std::string Celle(int person, const std::string& text) const;
  bool BeggePrintes() const { return Printes[0] && Printes[1]; }
  // The column headings come before the first line of a group.
  bool KolonneOverskriftVenter = false;
};
