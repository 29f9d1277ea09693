// A customer file holding the securities program's hand-over block as that program writes it:
// the amounts behind the block header, as many as its version holds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/anlaeg.h"
#include "data/privdata.h"
#include "data/prvdstrm.h"

class TOldAnlaeg : public TPrvdDataBlockObj {
public:
  uint16_t GetClassId() const override { return 15020; }
  void Save(TStrmDskObj& s) const override {
    TPrvdDataBlockObj::Save(s);
    for (double b : Beloeb) WriteValue<double>(s, b);
  }
  std::vector<double> Beloeb;
};

// The amounts 100, 101, ... for Count amounts.
inline std::vector<double> AnlaegRaekke(int count) {
  std::vector<double> b;
  for (int i = 0; i < count; ++i) b.push_back(100.0 + i);
  return b;
}

// A file of one other block, and the hand-over block unless Beloeb is empty.
inline void WriteAnlaegFil(const std::string& file, int32_t version, const std::vector<double>& beloeb) {
  TPrivDataObj access;
  auto first = std::make_unique<TPrvdDataBlockObj>();
  first->SetBookMarkStr("STAMDATA");
  access.AddBlock(std::move(first));
  ASSERT_TRUE(access.SaveAllToFile(file, true));
  if (beloeb.empty()) return;
  TStrmBookMarkHeader header;
  header.Version = version;
  TOldAnlaeg data;
  data.SetBookMarkStr("ANLAEG2SK");
  data.Beloeb = beloeb;
  TPrvdStrmObj s;
  ASSERT_TRUE(s.UpdateBookMarkExt(file, "ANLAEG2SK", &header, data));
}
