// A customer file as a program of the older tax-data layout (101) wrote it: made from a new
// customer of this program by taking out what that layout lacks.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/strmrecord.h"
#include "data/gemkunde.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"
#include "data/virkregnskopl.h"
#include "data/zedikunde.h"
#include "modeltestutil.h"

// The fields a 101 list lacks, the business line's last five flags, and no payments record.
inline const std::vector<std::string>& Layout101Mangler() {
  static const std::vector<std::string> nye = {"1019", "0235", "0426", "0605", "9000", "9001", "9002", "9003",
                                               "9010", "9011", "9012", "9013", "9020", "9021", "9022", "9023"};
  return nye;
}

// A tax-data block put into the file as raw records.

// Rewrites File, a customer file of this program, in layout 101 with field 1201 of person 1 at
// Amount and CVR 12345678 on the first business line.
inline void WriteLayout101Kunde(const std::string& file, double amount) {
  auto stam = LoadStamdataFromFile(file);
  uint16_t v = 0;
  auto zedi = LoadZediKundeFromFile(file, v);
  ASSERT_TRUE(stam && zedi);
  TSIndObj& ind = *zedi->KundeObj->IndObj;
  TObjList& felter = *ind.Felter;
  const auto& nye = Layout101Mangler();
  for (int i = felter.GetCount() - 1; i >= 0; --i)
    if (std::find(nye.begin(), nye.end(), ind.GetFelt(i)->GetFeltNr()) != nye.end()) FreeAt(felter, i);
  ASSERT_EQ(ind.Count(), 511 - 16);
  dynamic_cast<TSDoubFeltObj&>(*zedi->KundeObj->FindFeltObj("1201")).GetValue(1, 1).Amount = amount;
  auto& linje = dynamic_cast<TSSpcVirkRegnskOplObj&>(*zedi->GetVirkRegnskOplList().GetItem(0));
  linje.CVR->SetValue("12345678");
  while (linje.Felter->GetCount() > 42) FreeAt(*linje.Felter, linje.Felter->GetCount() - 1);
  std::string raa = RecordOf(*zedi);
  const std::string betalinger = RecordOf(*ind.Frivillige);
  const auto at = raa.find(betalinger);
  ASSERT_NE(at, std::string::npos);
  raa.erase(at, betalinger.size());
  TRaaBlok gammel(raa);
  WriteNewContainerFile(file, "", {{BlockNameOf(*stam), stam.get()}, {cZediKundeBlokNavn, &gammel}});
  TPrvdStrmObj s;
  const std::string h = s.ReadFileHeaderStr(file);
  s.RewriteHeaderStr(file, SetHeaderKindVersion(h, BlockKindSkat, 101));
}
