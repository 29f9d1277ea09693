// The preliminary assessment of one person: the rates box and address, the overview of the tax
// card, the tax computation, the income and deduction fields with their totals, the business
// figures and, for a person liable only part of the year, the part-year figures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "taxmodule/printouts/forms/virksomhedsbeloeb.h"
#include "taxmodule/printouts/personsummer.h"
#include "taxmodule/printouts/resultatadapter.h"

class TKundeBeregning;

class TPrintForskudsOpgoerelse : public TVirksomhedsBeloeb {
public:
  using TVirksomhedsBeloeb::TVirksomhedsBeloeb;

  // The last computation, whose kept summaries the printout reads; the dispatch sets it.
  // Without it the summaries stay as they are.
  const TKundeBeregning* Beregning = nullptr;
  // The per-person sums of the last computation; without it they stay as they are (tests fill
  // them).
  TPersonSummer PersonSummer{};

  void Print(uint8_t sprog);

  void DefineSektioner();
  void AddAfsnitOverskriftVenstre(const std::string& tekst);
  void AddKorteKolonneOverskrift(uint8_t sprog, const int (&koder)[5]);

protected:
  // An amount formatted for a line, or none when the computation keeps no figure for it: the
  // line stays out and counts for nothing.
  using TBelob = std::optional<std::string>;
  struct TLinje {
    int32_t Tekst;
    TBelob Belob;
    uint8_t Kontrol;  // the rule with which the amount enters the section flag
    uint8_t Kolonne;
    uint8_t Regel;    // the rule of the line itself
  };

  void AddOversigt();
  void AddSkatteberegning();
  void AddFeltAfsnit1();
  void AddFeltAfsnit2();
  void AddFeltAfsnit3();
  void AddFeltAfsnit4();
  void AddFeltAfsnit5();
  void AddFeltAfsnit6();
  void AddFeltAfsnit7();
  void AddFeltAfsnit8();
  void AddFeltAfsnit9();
  void AddFeltAfsnit10();
  void AddFeltAfsnit11();
  void AddFeltAfsnit12();
  void AddDelAar();

  // The sources of the amounts, formatted in whole kroner. Kode 20001 applies the couple rule,
  // 20003 gives the person's own amount.
  TBelob F(const char* felt, bool negate = false, int32_t kode = 20001);
  TBelob V(int blok, bool direkte, bool negate = false);
  TBelob H(int post, int32_t kode = 20001, bool negate = false);
  TBelob R(int32_t tekst, bool negate = false, int record = 1);
  // The person's value of a pair of the per-person sums.
  TBelob P(const double (&par)[2], bool negate = false);
  // An ordinary computation: not the estate case of the computation set-up.
  bool AlmBeregning();

  // Runs every amount through its check rule into the flag; true when one passed.
  bool Forbered(const std::vector<TLinje>& linjer, bool flag = false) const;
  // Adds the lines that pass their own rules; true when one was added.
  bool AddLinjer(const std::vector<TLinje>& linjer);
  // A bold total, its amount in column 2.
  void AddTotal(int32_t tekst, const TBelob& belob);
  // The lines of a section in column 1, the rule above its total when one of them printed, and
  // the total.
  void AddLinjerMedTotal(const std::vector<TLinje>& linjer, const std::vector<std::string>& streg, int32_t total,
                         const TBelob& belob);
  void AddStreg(const char* stil, const std::vector<std::string>& celler);
  // Sections 6 and 7: printed when a line passes, the lines, the rule and the total of block Blok.
  void AddAktieAfsnit(const TAktieGruppe& gruppe);

  Summer HelaarTal1{};
};
