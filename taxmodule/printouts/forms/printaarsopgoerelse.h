// The annual tax statement of one person: the municipality box, the headline result, the
// statement of income and deductions, the business figures, the part-year figures, the
// computation of the taxes and the table of contribution bases and contributions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "taxcalc/driver/arbm.h"
#include "taxcalc/driver/personresultat.h"
#include "taxmodule/printouts/forms/virksomhedsbeloeb.h"
#include "taxmodule/printouts/personsummer.h"

class TKundeBeregning;

class TPrintAarsopgoerelse : public TVirksomhedsBeloeb {
public:
  using TVirksomhedsBeloeb::TVirksomhedsBeloeb;

  // The last computation, whose summaries and contribution record the statement prints; the
  // dispatch sets it. Without it the summaries and contribution record stay as they are.
  TKundeBeregning* Beregning = nullptr;
  // The per-person sums of the last computation (12077, 12078, 10234); without it they stay as
  // they are.
  TPersonSummer PersonSummer{};

  void MakePrintout(uint8_t sprog);

protected:
  // An amount formatted for a line, or none when the figure is not kept: the line stays out.
  using TBelob = std::optional<std::string>;
  struct TLinje {
    const char* Fil;
    int32_t Tekst;
    TBelob Belob;
    uint8_t Regel;
    uint8_t Kolonne;
  };

  // The contribution records of both persons (income bases).
  TArbm Arbm{};

  void AddBeregning();
  void AddSkattetabel();
  void AddLinieK4(const char* fil, int32_t tekst, const std::vector<TBelob>& belob, uint8_t regel);
  void AddBeloebsgraenseTekst();

  TBelob Felt(const char* nr, bool negate = false, int32_t kode = 20001);
  TBelob Post(int nr, bool negate = false, int32_t kode = 20003);
  // A figure of the main result record named by its line: an export name or the line's code.
  TBelob Resultat(int32_t kode, bool negate = false);
  TBelob ResultatFelt(double PersonResultat::*felt, bool negate = false);
  TBelob Grundlag(int32_t kode);
  // The person's value of a pair of the per-person sums.
  // A supplementary item: the person's value of block n of the derived sums.
  TBelob Supplerende(int blok, bool negate);
  TBelob Ekstra(const double (&par)[2], bool negate = false);
  // Adds the lines that pass their rules; true when one did.
  bool AddLinjer(const std::vector<TLinje>& linjer);
  bool AnyPasses(const std::vector<TLinje>& linjer) const;
  void AddTotal(int32_t tekst, const TBelob& belob);
  void AddStregK1();

private:
  void AddHovedresultat();
  void AddIndkomstopgoerelse();
  void AddDelaar();
  void AddFrivilligeIndbetalinger();
  void AddSkatteberegning();
  void AddRestskat();
  const TResultatPar& Par(int record = 1);
  const PersonResultat& R(int record = 1, uint8_t person = 0);

  Summer Resultater{};
};
