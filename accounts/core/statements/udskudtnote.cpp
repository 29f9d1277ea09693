// The deferred-tax note.
#include "accounts/core/statements/udskudtnote.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/summaries/sumhenlag.h"
#include "accounts/core/summaries/sumindkudl.h"
#include "base/numdate.h"
#include "base/satstekst.h"
#include "print/hiprntnt.h"

namespace {

enum : uint8_t {
  ltUdskudtHeader = 18,
  ltUdskudtLine = 19,
  ltUdskudtTotal = 20,
  ltUdskudtEnkelt = 32,
  ltUdskudtEnkeltTotal = 33
};

const TSpecTableDef cUdskudtTable{ltUdskudtHeader, ltUdskudtLine, ltUdskudtTotal, 0,
                                  "UdskudtHeader1", "UdskudtLine", "UdskudtTotal", "",
                                  {6, 10.0, 2.5, 0.6, 0.6, 2, 2, true, true, false}, false};

// Whether a record with these principles and share counts for the person: deferred tax valued at
// all (principle 1 leaves it out).
template <class Rec>
bool Counts(const Rec* r, uint8_t person) {
  return r && !r->IsEmpty() && r->VurdPrincipZedi >= 2 && r->VurdPrincipZedi <= 5 &&
         PersonHasShare(person, r->AndelPerson1);
}

template <class Rec>
bool AnyCounts(const TObjList& list, uint8_t person) {
  for (int32_t i = 0; i < list.GetCount(); ++i)
    if (Counts(FindSumPost<Rec>(list, i), person)) return true;
  return false;
}

// The lines of one list: record i is row i + 1 of its summary. The reserve and the equalisation
// records keep base, rate and on-account tax under different kinds.
template <class Rec, class Sum>
void AddRecords(TUdskudtSpecObj& spec, const TObjList& list, const Sum& sum, int baseKind, int rateKind, int taxKind,
                std::vector<double>& totals) {
  const uint8_t p = spec.Person;
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    const Rec* r = FindSumPost<Rec>(list, i);
    if (!Counts(r, p)) continue;
    const std::vector<double> amounts{FordelBeloeb(p, r->GetTal(1, baseKind), r->AndelPerson1), r->GetTal(1, rateKind),
                                      FordelBeloeb(p, r->GetTal(1, taxKind), r->AndelPerson1),
                                      sum.GetTal(p, i + 1, 5)};
    AddToTotals(totals, amounts);
    spec.AddDeferredLine(ltUdskudtLine, r->GetTekst(), amounts);
  }
}

TBaseNodeObj& DeferredTaxNode(TRootNodeObj& root) {
  auto* liabilities = dynamic_cast<TForPassivNodeObj*>(root.ForOpg->FindForOpgNode(1));
  if (!liabilities) throw EInvalidCast();
  auto* provisions = dynamic_cast<TForHensatNodeObj*>(liabilities->FindLeaf(2));
  if (!provisions) throw EInvalidCast();
  return *provisions->FindLeaf(0);
}

}  // namespace

TUdskudtSpecObj::TUdskudtSpecObj(TPRKundeSession& s, bool twoColumns, TPRPrintContext* context)
    : TRecordSpecObj(s, 3, twoColumns, context, cUdskudtTable) {}

std::string TUdskudtSpecObj::GetHeadingSectionName(uint8_t lineType) const {
  if (lineType == ltUdskudtEnkelt) return "UdskudtEnkelt";
  if (lineType == ltUdskudtEnkeltTotal) return "UdskudtEnkeltTotal";
  return TTableSpecObj::GetHeadingSectionName(lineType);
}

bool TUdskudtSpecObj::DefineHeadingSection(uint8_t lineType) {
  if (lineType != ltUdskudtEnkelt && lineType != ltUdskudtEnkeltTotal) return TTableSpecObj::DefineHeadingSection(lineType);
  if (HasSectionDef(lineType)) return true;
  const std::string name = GetHeadingSectionName(lineType);
  DefineSpecSection(*this, name, Table.Layout, lineType == ltUdskudtEnkelt ? TSpecRole::Line : TSpecRole::Total,
                    lineType == ltUdskudtEnkelt ? ltUdskudtLine : ltUdskudtTotal);
  // One amount: the cells after it carry no lines.
  TSectionDef& def = *Document->FindSectionDef(name);
  for (int32_t k = 3; k < def.CellCount; ++k) {
    def.TopLines[k] = def.BotLines[k] = def.LeftLines[k] = def.RightLines[k] = 0;
    if (k < static_cast<int32_t>(def.BotLine2Dists.size())) def.BotLine2Dists[k] = 0;
  }
  return true;
}

void TUdskudtSpecObj::AddDeferredLine(uint8_t lineType, const std::string& text, const std::vector<double>& amounts) {
  DefineHeadingSection(lineType);
  std::vector<std::string> cells{"", text};
  if (lineType == ltUdskudtEnkelt || lineType == ltUdskudtEnkeltTotal) {
    cells.insert(cells.end(), {SpecAmountText(amounts.at(0)), "", "", ""});
  } else {
    cells.push_back(SpecAmountText(amounts.at(0)));
    cells.push_back(lineType == ltUdskudtLine ? FormatSats(amounts.at(1)) : "");
    cells.push_back(SpecAmountText(amounts.at(2)));
    cells.push_back(SpecAmountText(amounts.at(3)));
  }
  Document->AddSectionTo(ot_Both, sk_Body, GetHeadingSectionName(lineType), cells);
}

bool TUdskudtSpecObj::Fill(TBaseNodeObj& node) { return BuildDeferredTaxSpec(*this, node); }

bool BuildDeferredTaxSpec(TUdskudtSpecObj& spec, TBaseNodeObj& node) {
  TPRKundeSession& s = spec.S;
  const uint8_t p = spec.Person;
  const TObjList& reserves = SumListe(s.Kunde().Henlaeggelser);
  const TObjList& equalisations = SumListe(s.Kunde().Indkomstudligninger);
  const bool anyReserve = AnyCounts<THenlaeggelseObj>(reserves, p);
  const bool anyEqualisation = AnyCounts<TIndkomstUdligningObj>(equalisations, p);
  if (!anyReserve && !anyEqualisation) return false;

  TRootNodeObj& root = *spec.Root;
  TBaseNodeObj& leaf = DeferredTaxNode(root);
  spec.AddTextLine(0, {std::to_string(spec.Variant), leaf.GetText(0)});
  spec.AddTextLine(ltUdskudtHeader, {"Beregnings-_grundlag", "Udskudt_zedi %", "Acontoskat_modregnes", "Udskudt zedi_ultimo"});
  std::vector<double> totals(4, 0.0);
  if (anyReserve) {
    TSumSlotGuard<TSumHenlagObj> sum(s.SumHenlaeggelser);
    BeregnHenlaeggelser(s, false);
    AddRecords<THenlaeggelseObj>(spec, reserves, *sum, 0, 2, 3, totals);
  }
  if (anyEqualisation) {
    TSumSlotGuard<TSumUdlignObj> sum(s.SumIndkomstUdligning);
    BeregnIndkomstUdligning(s, false);
    AddRecords<TIndkomstUdligningObj>(spec, equalisations, *sum, 0, 3, 4, totals);
  }
  const TPRPrintContext* context = spec.GetContext();
  const bool zazizezoz = context && context->Zazizezoz;
  if (zazizezoz) spec.AddTextLine(0, {" ", " "});
  spec.AddDeferredLine(ltUdskudtTotal, DeferredTaxNode(root).GetText(1), totals);
  if (node.GetText(0) == "EGENKAPITAL ULTIMO") {
    spec.AddTextLine(0, {" ", " "});
    const double equity = root.KapFor->FindKapForNode(4)->GetValue(1);
    const double deferred = totals[3];
    spec.AddDeferredLine(ltUdskudtEnkelt, "Egenkapital ifølge kapitalforklaring", {equity});
    spec.AddDeferredLine(ltUdskudtEnkelt, "Udskudt skat", {-deferred});
    if (zazizezoz) spec.AddTextLine(0, {" ", " "});
    spec.AddDeferredLine(ltUdskudtEnkeltTotal, "Beskattet egenkapital", {equity - deferred});
  }
  return spec.GetSectionCount() > 0;
}
