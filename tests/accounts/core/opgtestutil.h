// What the statement builders' tests share: a line as text and two amounts, the lines under a node,
// and a fixture with a couple's accounts, a zeroed tax record and result record, and a default root.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/rootnode.h"
#include "data/kunderec.h"
#include "data/skprobj.h"

struct TOpgLinje {
  std::string Tekst;
  double Nu, Ex;
  bool operator==(const TOpgLinje& o) const { return Tekst == o.Tekst && Nu == o.Nu && Ex == o.Ex; }
};

inline void PrintTo(const TOpgLinje& l, std::ostream* os) {
  *os << "{\"" << l.Tekst << "\", " << l.Nu << ", " << l.Ex << "}";
}

// The lines (not the nodes) directly under Node.
inline std::vector<TOpgLinje> OpgLinjer(const TBaseNodeObj& node) {
  std::vector<TOpgLinje> v;
  for (int32_t i = 0; i < node.ChildCount(); ++i) {
    TLeafObj* c = node.GetChild(i);
    if (dynamic_cast<TBaseNodeObj*>(c)) continue;
    v.push_back({c->GetTextAt(0), c->GetValue(1), c->GetValue(2)});
  }
  return v;
}

class TOpgFixture : public ::testing::Test {
protected:
  void SetUp() override {
    S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
    S.StamData.CivilSt = 1;
    S.StamData.Navn1.Set("Anders And");
    S.StamData.Navn2.Set("Andersine And");
    K = std::make_unique<TKundeRec>();
    std::memset(K.get(), 0, sizeof(TKundeRec));
    InitSkPrRecord(R);
  }
  // Field Nr of the tax record, column 1.
  void Felt(const char* nr, uint8_t person, double v) { K->RecInd.Belob(nr).SetBel(person, 1, v); }
  // Place Plads of the person's part of the result record.
  void Tal(int person, int plads, double v) {
    std::memcpy(reinterpret_cast<char*>(&R) + offsetof(TSkPrRecord, Person) + (person - 1) * sizeof(TSkPrPerson) +
                    plads * sizeof(double),
                &v, sizeof v);
  }

  TPRKundeSession S;
  std::unique_ptr<TKundeRec> K;
  TSkPrRecord R{};
  TRootNodeObj Rod;
};
