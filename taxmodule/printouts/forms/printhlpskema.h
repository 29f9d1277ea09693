// The help schedule of a surviving spouse whose return carries the deceased spouse's amounts:
// per return field the total of the return, the person's own amount and the spouse's.
#pragma once

#include "taxmodule/printouts/printglobal.h"

class TKundeBeregning;

class TPrintHlpSkema : public TPrintGlobal {
public:
  using TPrintGlobal::TPrintGlobal;
  // The computation whose results the schedule reads (the last finished one).
  const TKundeBeregning* Beregning = nullptr;

  void Print(uint8_t language);
  // Basis texts up to 70, else the texts of the form "04018".
  std::string GetTekst(int32_t textNo);
  void AddAfsnitOverskrift(int32_t titelNo);
  void AddLinie(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& rubrik,
                const std::string& aegtefaelle, const std::string& egen, const std::string& samlet, int32_t feltNo,
                uint8_t rule);
  void AddHoved();

  Summer Resultat{};
  std::string KommuneTekst;

  // Where a line's amounts come from: a return field, a block of the transferred business
  // amounts, or an item of the result summary.
  enum class TKilde : uint8_t { Felt, VirkBlok, Resultat };
  struct TLinje {
    const char* Rubrik;
    int32_t FeltNo;  // -1: none
    int32_t TextNo;
    TKilde Kilde;
    const char* Felt;  // the field code of a return field
    int Nr;            // the block or item number
    uint8_t Regel;
  };
  struct TAfsnit {
    int32_t Titel;
    std::vector<TLinje> Linjer;
  };
  static const std::vector<TAfsnit>& Afsnit();

private:
  void AddAfsnit(const TAfsnit& afsnit);
  std::string Beloeb(const TLinje& l, int32_t pseudoFelt, uint8_t person) const;
};
