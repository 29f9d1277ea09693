// The appendices on foreign income of one person: one form per unit of the foreign-income
// components record that holds the person's foreign income (the persons' own parts and the
// countries), or, for foreign business income, one per country unit holding it. The amounts are
// read from the printout's own copy of the customer's stored record.
#pragma once

#include <memory>

#include "taxcalc/foreign/udlandkomprec.h"
#include "taxmodule/printouts/forms/printblanket.h"

class TPrintUdenlandsk : public TPrintBlanket {
public:
  using TPrintBlanket::TPrintBlanket;
  void MakePrintout(uint8_t sprog);

protected:
  // Whether the unit is printed, and its sections after the person header.
  virtual bool VisEnhed(int enhed) const = 0;
  virtual void AddEnhed() = 0;

  void AddPersonHoved();
  // The unit's name and, in brackets, its kind.
  TRubrik EnhedLinje();
  bool PersonDel() const { return Enhed <= 2; }
  // The person's column-1 amount at the offset of the current unit's person part or country part.
  double P(std::size_t ofs) const;
  double B(std::size_t ofs) const;
  std::string PeriodeTekst(bool slut) const;

  std::unique_ptr<TUdlandKompRec> Record;
  int Enhed = 0;
};

class TPrintUdenlandskIndk : public TPrintUdenlandsk {
public:
  TPrintUdenlandskIndk(TKundeSession& s, const TPrintFormats& formats, TProgPrint* progPrint = nullptr)
      : TPrintUdenlandsk(s, formats, "04012", progPrint) {}

protected:
  bool VisEnhed(int enhed) const override;
  void AddEnhed() override;

private:
  void AddAfsnit101();
};

class TPrintUdenlandskVirkIndk : public TPrintUdenlandsk {
public:
  TPrintUdenlandskVirkIndk(TKundeSession& s, const TPrintFormats& formats, TProgPrint* progPrint = nullptr)
      : TPrintUdenlandsk(s, formats, "04011", progPrint) {}

protected:
  bool VisEnhed(int enhed) const override;
  void AddEnhed() override;
};
