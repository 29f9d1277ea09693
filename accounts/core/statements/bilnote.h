// The note of cars and other assets: each private or mixed-use asset of the person from its value
// at the start of the year through additions and disposals, gain or loss, depreciation and
// capital movements to its value at the end of the year, with a total.
#pragma once

#include <cstdint>

#include "accounts/core/statements/notetabel.h"

class TBilSpecObj : public TRecordSpecObj<TBilSpecObj> {
public:
  TBilSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context);
  const char* ClassName() const override { return "TBilSpecObj"; }
  // The statement line is not used.
  bool Fill(TBaseNodeObj& node) override;
};

// Some asset holds data and belongs to the person. The asset summary need not exist.
bool HasCarSpecLines(const TPRKundeSession& s, uint8_t person);
// True when the note has a line. This year's asset summary is borrowed when its slot is empty.
bool BuildCarSpec(TBilSpecObj& spec);
