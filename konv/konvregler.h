// The tax rules as the conversion library works them: a 2009 customer file's master data and tax
// data in records of the library's own, and the tax module's computation set up over them from
// the master data, with the year's tables and the customer-data services the tax module uses.
// The rules themselves are the tax module's (data/helaar.h, data/zedinulstil.h,
// taxcalc/foreign/udlandkomp.h, taxcalc/foreign/udlandreset.h, taxcalc/foreign/virkberegning.h, taxcalc/driver/datatest.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/kundesession.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/driver/zediberegning.h"

class TKonvRegler {
public:
  // SystemFolder holds the income year's municipality register (the library's
  // TGlobalRec::SystemSti), which the set-up reads unless the run has loaded it already.
  explicit TKonvRegler(std::string systemFolder);
  TKonvRegler(const TKonvRegler&) = delete;
  TKonvRegler& operator=(const TKonvRegler&) = delete;

  // Reads the customer file at Path and sets the computation's context up from its master data;
  // a customer read before is replaced. Raises Exception with the reason when the file is
  // missing, damaged or of a later layout.
  void Indlaes(const std::string& path);
  // The context again from the master data, after they were changed.
  void InitBeregningFraStamdata();
  // Brings the customer read from Path to the derived totals and full-year figures the tax module
  // saves: the context from the master data, the foreign-income record in step with the tax
  // record, the summation, the record again, and the full-year figures of both persons
  // recomputed from the entered amounts. In memory only; the caller writes the file. Log gets a
  // line for a stored foreign-income record that is replaced and for a recomputation that could
  // not run; False when the safety copy of the file could not be made (the full-year figures are
  // then not recomputed).
  bool Beregn09(const std::string& path, const std::function<void(const std::string&)>& log = {});

  TKundeSession& Session() { return S; }
  // Once a customer is read.
  TZediBeregning& Beregning();
  TStamdataRec& Stamdata() { return S.StamData().Rec; }

private:
  std::string SystemFolder;
  TKundeSession S{cKonvProfil};
  TKundeBeregning Kunde{S};
  std::unique_ptr<TZediBeregning> B;
};
