// The business module's tax record: the tax data read again from the customer file, the
// hand-over of the scheme results into the tax-return fields of the persons, the totals of
// foreign businesses (which are not handed over) and the notices about them and about
// part-year liability.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "business/core/virksession.h"
#include "data/kundesession.h"

// The foreign-business totals of a person, in this order.
enum TUdlandSum : int {
  usKontingentArbejdsgiver = 0, usOverskud, usUnderskud, usRenteindtaegter, usRenteudgifter, usEgenkapital,
  usAndenKapitalindkomst, usUdlodningInvestering, usReserve, usKapitalafkastAndel, usVirksomhedsindkomstAndel,
  usRentekorrektionAndel, cUdlandSumAntal
};
using TUdlandSummer = std::array<std::array<double, cUdlandSumAntal>, 2>;

struct TUdenlandskVirk {
  double Resultat = 0;   // the foreign result before interest and fee
  double RenteAndel = 0;
  double ResultatAndel = 0;
};

// The scheme of each person as the hand-over writes it into field 0184: the chosen scheme of a
// person with businesses, PSL for a person without (whose scheme byte is only a default).
std::array<uint8_t, 2> GetOverfoerselsOrdninger(const TVirkSession& virk);

// A person's capital income outside the business as the tax data hold it (summed, column 1):
// the capital-income fields of the return, and of them the shipping projects of field 0217.
struct TKapitalindkomstUdenforVirk {
  double Udenfor = 0;
  double HerafSkib = 0;
};
TKapitalindkomstUdenforVirk KapitalindkomstFraSkattedata(TKundeSession& zedi, int person);

class TVirkZediData {
public:
  // Virk: the business data; Zedi: the tax record to read and write (allocated by the caller).
  TVirkZediData(TVirkSession& virk, TKundeSession& zedi);

  // The tax data read again from Path, the scheme results handed over and the tax record's sums
  // brought up to date. Schemes: person 1, 2. A missing file leaves a new customer's tax data
  // and gives false, after a notice.
  bool RefreshZediData(const std::array<uint8_t, 2>& schemes, bool warn, const std::string& path);
  void ClearVirkFelter(int person, uint8_t scheme);
  void OverfoerVirkResultater(const std::array<uint8_t, 2>& schemes, bool keepMarker);
  TUdenlandskVirk SumUdenlandskeVirk(int person);
  double UdenlandskAndel(int person, double foreign) const;
  bool HarDelaarsSkattepligt() const;
  void ShowOverfoerselsNotat() const;
  void ShowDelaarsNotat() const;
  // At most 300 lines of at most 80 characters.
  std::vector<std::string> BuildOverfoerselsNotat() const;

  // Filled by the shell (the print button of the notice); nothing is printed without it.
  std::function<void(const std::vector<std::string>&)> PrintOverfoerselsNotat;
  // The shell's window for the notice: true when the operator chose to print it. Without it the
  // notice is a message and is printed whenever PrintOverfoerselsNotat is there.
  std::function<bool(const std::vector<std::string>&)> VisNotat;

  TUdlandSummer UdlandSummer{};
  bool HarUdenlandskVirk = false;

private:
  TVirkSession& Virk;
  TKundeSession& Zedi;
};
