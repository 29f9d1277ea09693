// The tax return printouts of one person: the extended return and the return for limited tax
// liability. Each rubric is a line of label, rubric number, value and field number; sections
// without content are left out by the zero rules; the business-accounts blocks follow as their
// own sections. The two share the person header, the sections they both print and the blocks.
#pragma once

#include <string>
#include <vector>

#include "data/virkregnskoplrec.h"
#include "taxmodule/printouts/forms/printblanket.h"

class TKundeBeregning;

class TPrintSelvangivelse : public TPrintBlanket {
public:
  // The results read are those the computation kept at its last finished run.
  TPrintSelvangivelse(TKundeSession& s, const TPrintFormats& formats, const TKundeBeregning& beregning,
                      std::string formFil, TProgPrint* progPrint = nullptr);
  virtual void MakePrintout(uint8_t sprog) = 0;

protected:
  void Begynd(uint8_t sprog);
  void AddPersonHoved();

  // Values of the person, column 1, in whole kroner.
  std::string Felt(const char* nr) const;
  std::string Beregnet(int blok) const;
  std::string Resultat(int item) const;
  uint8_t FeltByte(const char* nr) const;
  bool HelAarsPligt() const;
  bool PersonOgAegtefaelle() const;

  // The sections both returns print.
  void AddAfsnit112();
  void AddAfsnit115();
  void AddAfsnit116(bool med431);
  void AddAfsnit118(const std::string& rubrik1, const std::string& rubrik2);
  void AddAfsnit123(bool medOmregning);
  void AddAfsnitJaNej1023(int32_t nr);
  void AddRegnskabsblokke();
  void AddRegnskabsoplysninger(const TVirkRegnskOplRec& blok);

  Summer Resultater{};

private:
  const TKundeBeregning& Beregning;
};

class TPrintUdvidetSelvangivelse : public TPrintSelvangivelse {
public:
  TPrintUdvidetSelvangivelse(TKundeSession& s, const TPrintFormats& formats, const TKundeBeregning& beregning,
                             TProgPrint* progPrint = nullptr)
      : TPrintSelvangivelse(s, formats, beregning, "04003", progPrint) {}
  void MakePrintout(uint8_t sprog) override;
};

class TPrintBegraensetSelvangivelse : public TPrintSelvangivelse {
public:
  TPrintBegraensetSelvangivelse(TKundeSession& s, const TPrintFormats& formats, const TKundeBeregning& beregning,
                                TProgPrint* progPrint = nullptr)
      : TPrintSelvangivelse(s, formats, beregning, "04009", progPrint) {}
  void MakePrintout(uint8_t sprog) override;

private:
  void AddAegtefaelle();
  void AddRepraesentant();
};
