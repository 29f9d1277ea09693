// The property note: one line per property of the person with its value at the start and end of
// the year and the movement of its acquisition sum, with a total.
#pragma once

#include <memory>

#include "accounts/core/statements/notetabel.h"

class TPRKundeSession;

// The table of the property and the rental notes: the note and text columns, six amounts of
// 2.2 cm, every row 0.6 cm.
inline constexpr TSpecTableLayout cEjdTableLayout{8, 10.0, 2.2, 0.6, 0.6, 2, 2, false, false, false};

class TEjdSpecObj : public TRecordSpecObj<TEjdSpecObj> {
public:
  TEjdSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context);
  const char* ClassName() const override { return "TEjdSpecObj"; }
  bool Fill(TBaseNodeObj& node) override;

};

// True when the note has a line; "NoZero" plays no part. The acquisition summary is borrowed when
// its slot is empty.
bool BuildPropertySpec(TEjdSpecObj& spec);
