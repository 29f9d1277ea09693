// The customer's 2009 file as a transfer fills it: its tax customer (or a new customer's when the
// file has none), the per-person tax record filled from it, its master data and estate, and the
// one write that puts the tax customer back, with the master data and the estate when the
// transfer changed them, as one replacement of the file.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/doedsbo.h"
#include "data/prvdstrm.h"
#include "konv/konvregler.h"

class TZediKunde09 {
public:
  // SystemFolder: the library's system folder, for the computation's set-up.
  TZediKunde09(std::string path, const std::string& systemFolder);

  // Reads the file. A file without a tax customer gets a new one; a tax customer that cannot be
  // read (a damaged block, a version this program does not read) gives false with the reason in
  // Fejl, and nothing of the file may then be written.
  bool Open();
  const std::string& Fejl() const { return FejlTekst; }
  const std::string& Path() const { return Sti; }

  TKundeSession& Session() { return R.Session(); }
  TKonvRegler& Regler() { return R; }
  // The per-person tax record, filled from the tax customer when it was read.
  TKundeRec& Record() { return R.Session().Kunde(); }
  TPrvdZediKundeObj& Kunde() { return R.Session().ZediKunde(); }
  // Whether the file held master data (a file without gets a new customer's defaults).
  bool HarStamdata() const { return StamdataLaest; }

  // The tax customer's field objects become a new customer's; the record keeps the values read.
  void ResetFelter();
  // Marks the customer as having foreign income (a new foreign-income object) in the tax
  // customer and the record.
  void SetUdland();
  // Appends a copy of a 1647-byte property record to the tax customer's properties.
  void AddEjendom(const uint8_t* rec);
  // The estate of the file, read on first use (a new empty one when the file has none); from then
  // on it is written with the tax customer.
  TPrvdDoedsboObj& Doedsbo();
  // The master data are written with the tax customer.
  void SkrivOgsaaStamdata() { MedStamdata = true; }

  // The record into the field objects, then the blocks into the file in one replacement. A
  // failure raises and leaves the file as it was.
  void Write();

private:
  // The 2009 classes' loaders for the life of the transfer, unless the caller has its own.
  std::optional<TPrvdLoaderScope> Loaders;
  std::string Sti;
  TKonvRegler R;
  std::string FejlTekst;
  bool StamdataLaest = false;
  bool MedStamdata = false;
  std::unique_ptr<TPrvdDoedsboObj> DoedsboBlok;
};
