// What the conversion library asks of the business module: its carry-over of businesses from
// last year's file, and its import dialog over the working records. Until the business module
// installs them, the workers say in the log and to the user that they are not built yet.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/dataind.h"
#include "data/stamdata.h"
#include "data/virkrecord.h"

class TKonvRegler;

struct TVirkModul {
  // Fills the customer record and at most 20 businesses from the earlier file GlKunde of the
  // income year Year; false when nothing was carried (no business block there, among others).
  using TTransfer = std::function<bool(const std::string& glKunde, int year, const TPrvdStamdataObj& stamdata,
                                       TVirkKundeRecord& kunde, std::vector<TVirkRecord>& virk)>;
  // The businesses that still exist, with the persons' scheme data (from 2008 only).
  TTransfer TransferVirkPrimo;
  // Every business with all its figures.
  TTransfer TransferVirkAlt;
  // The import over the working records (at least one business); true only after an import that
  // was kept, with the records brought up to date and SletFiler the comma files to delete once
  // the records are written. Regler: the customer's computation, set up from the master data.
  std::function<bool(TVirkImportPoster& poster, const TDataindMiljoe& miljoe, TKonvRegler& regler,
                     std::vector<std::string>& sletFiler)>
      CallImport;
};

// The installed parts; empty ones are not built yet.
TVirkModul& VirkModul();
