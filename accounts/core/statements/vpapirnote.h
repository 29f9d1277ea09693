// The securities notes: for bonds, mortgage deeds, shares and investment certificates the
// holdings table (opening holding and market value, additions and disposals with their prices, the
// price adjustment, closing holding, price and market value) and, when a record has one, the
// returns table. All kinds are one algorithm over a table of what differs between them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounts/core/statements/notetabel.h"

struct TVPapirKind;

class TVPapirSpecObj : public TTableSpecObj {
public:
  TVPapirSpecObj(TPRKundeSession& s, uint8_t specType, bool twoColumns, TPRPrintContext* context);
  const char* ClassName() const override { return "TVPapirSpecObj"; }
  // 5 the group header, 6-8 holdings, 9-11 returns; any other raises "Fejl : Sektionstype ikke
  // fundet".
  std::string GetHeadingSectionName(uint8_t lineType) const override;
  bool DefineHeadingSection(uint8_t lineType) override;
  // 5: the three group texts; 6 and 9: the eight column texts.
  void AddTextLine(uint8_t lineType, const std::vector<std::string>& texts) override;
  // Eight amounts; on a holdings line the price has "VPapirSpecDec" decimals, the holdings total
  // leaves it empty.
  void AddSecuritiesLine(uint8_t lineType, const std::string& text, const std::vector<double>& amounts);

  TPRKundeSession& S;
};

// A kind's note: its builder and its class for the copies.
template <class Self, int Kind>
class TVPapirKindSpecObj : public TVPapirSpecObj {
public:
  TVPapirKindSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context);
  bool Fill(TBaseNodeObj& node) override;
  std::unique_ptr<TObjBase> CreateCopy() const override {
    auto c = std::make_unique<Self>(S, ExYear != 0, Context);
    CopyTo(*c);
    return c;
  }
};

class TVObliSpecObj : public TVPapirKindSpecObj<TVObliSpecObj, 0> {
public:
  using TVPapirKindSpecObj::TVPapirKindSpecObj;
  const char* ClassName() const override { return "TVObliSpecObj"; }
};
class TVPantSpecObj : public TVPapirKindSpecObj<TVPantSpecObj, 1> {
public:
  using TVPapirKindSpecObj::TVPapirKindSpecObj;
  const char* ClassName() const override { return "TVPantSpecObj"; }
};
class TVAktieSpecObj : public TVPapirKindSpecObj<TVAktieSpecObj, 2> {
public:
  using TVPapirKindSpecObj::TVPapirKindSpecObj;
  const char* ClassName() const override { return "TVAktieSpecObj"; }
};
class TVInvBevSpecObj : public TVPapirKindSpecObj<TVInvBevSpecObj, 3> {
public:
  using TVPapirKindSpecObj::TVPapirKindSpecObj;
  const char* ClassName() const override { return "TVInvBevSpecObj"; }
};

// The kind's note with kind Kind (0 bonds, 1 mortgage deeds, 2 shares, 3 investment
// certificates); true when it has a line.
bool BuildSecuritiesSpec(TVPapirSpecObj& spec, int kind);
inline bool BuildBondSpec(TVPapirSpecObj& spec) { return BuildSecuritiesSpec(spec, 0); }
inline bool BuildDeedSpec(TVPapirSpecObj& spec) { return BuildSecuritiesSpec(spec, 1); }
inline bool BuildShareSpec(TVPapirSpecObj& spec) { return BuildSecuritiesSpec(spec, 2); }
inline bool BuildCertificateSpec(TVPapirSpecObj& spec) { return BuildSecuritiesSpec(spec, 3); }
// The group header, a spacer and the holdings column header; "Nominel_værdi" or "Antal" over the
// quantities.
void AddSecuritiesHeaders(bool nominalValue, TVPapirSpecObj& spec);
// The specification type of a kind.
uint8_t SecuritiesSpecType(int kind);

template <class Self, int Kind>
TVPapirKindSpecObj<Self, Kind>::TVPapirKindSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context)
    : TVPapirSpecObj(s, SecuritiesSpecType(Kind), twoColumns, context) {}

template <class Self, int Kind>
bool TVPapirKindSpecObj<Self, Kind>::Fill(TBaseNodeObj&) {
  static constexpr bool (*cBuilders[])(TVPapirSpecObj&) = {BuildBondSpec, BuildDeedSpec, BuildShareSpec,
                                                           BuildCertificateSpec};
  return cBuilders[Kind](*this);
}
