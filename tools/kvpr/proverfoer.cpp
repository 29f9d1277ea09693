// The accounts tool's view of the computation request and its answer.
#include "tools/kvpr/proverfoer.h"

#include <cstdio>
#include <utility>

#include "accounts/core/exchange/skoverfoer.h"
#include "accounts/core/exchange/zedioverfoer.h"
#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/statements/formueopg.h"
#include "accounts/core/statements/indkomstopg.h"
#include "accounts/core/statements/kapitalforklaring.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/rootnode.h"
#include "base/cp1252.h"
#include "data/privdata.h"
#include "data/skprobj.h"
#include "tools/common/kvtool.h"
#include "tools/kvpr/prfelter.h"

const char* const cPrOverfoerHjaelp =
    "  --skrec       beregningsanmodningens 2 x 108 beløb, GRUPPE.SKNR/PERSON, og BegrAktieGevinst/PERSON;\n"
    "                med --aar ÅR (1 eller 2) kun løn, sømænd og skattebetalinger for året\n"
    "  --overfoer    danner anmodningen og skriver den i kundens skattedata (blokken \"SKATKUNDE\"), som\n"
    "                regnskabsmodulet gør før beregningen: BegrAktieGevinst/PERSON\n"
    "  --skpr NAVN/P skattemodulets resultatblok (\"SKATTILPR\"): pladsen NAVN (spRest, spAMAar, ...)\n"
    "                for person P\n"
    "  --opgoerelse ART:P  opgørelsen indkomst, formue eller kapital for person P (formue og kapital også\n"
    "                0, parret) på standardtræet ud fra resultatblokken; kapital dannes som skallen gør,\n"
    "                efter personernes indkomstopgørelser og formueopgørelsen; --uden-navn og --groentark\n";

namespace {

const std::vector<std::pair<const char*, int>>& SkPrPladser() {
#define KV_PLADS(n) {#n, n}
  static const std::vector<std::pair<const char*, int>> m = {
      KV_PLADS(spVirkTotal),   KV_PLADS(spVirkPersonligFoerAM), KV_PLADS(spVirkTotal3), KV_PLADS(spUdlPersonligFradrag),
      KV_PLADS(spUdlBidrag1),  KV_PLADS(spUdlBidrag2),          KV_PLADS(spUdlSkat424), KV_PLADS(spSum128),
      KV_PLADS(spSum143),      KV_PLADS(spSum217),              KV_PLADS(spSum218),     KV_PLADS(spFelt945),
      KV_PLADS(spUdlPersonlig), KV_PLADS(spBetaltZedi),         KV_PLADS(spRest),       KV_PLADS(spAMVirk),
      KV_PLADS(spAMAar),       KV_PLADS(spAM1207),              KV_PLADS(spAMRest),     KV_PLADS(spAMFoerAar),
      KV_PLADS(spEjenZedi),    KV_PLADS(spAMVirkDel),           KV_PLADS(spSaerVirkDel), KV_PLADS(spSaerVirk),
      KV_PLADS(spSaerAar),     KV_PLADS(spSaer1207),            KV_PLADS(spSaerRest),   KV_PLADS(spSaerFoerAar),
      KV_PLADS(spBruttoZediSmRest), KV_PLADS(spIndbetalt),      KV_PLADS(spRestEfterIndbetaling), KV_PLADS(spHjaelp1),
      KV_PLADS(spAMBidragLempelse), KV_PLADS(spPctTill)};
#undef KV_PLADS
  return m;
}

std::pair<int, int> SkPrNavn(const std::string& navn) {
  const size_t skraa = navn.find('/');
  if (skraa == std::string::npos) throw EKvTool("--skpr kræver NAVN/PERSON: " + navn);
  const std::string plads = navn.substr(0, skraa);
  for (const auto& [n, i] : SkPrPladser())
    if (plads == n) return {i, static_cast<int>(ParseInt(navn.substr(skraa + 1), 1, 2))};
  throw EKvTool("ukendt plads i resultatblokken: " + navn);
}

void SkrivSkRec(const TSkOverfoerRec& rec, std::map<std::string, std::string>& lines) {
  for (uint8_t p = 1; p <= 2; ++p) {
    int i = 0;
    for (const TSkOverfoerGruppe& g : SkOverfoerGrupper)
      for (size_t k = 0; k < g.SkNumre.size(); ++k, ++i) {
        const TSkNrBeloeb post = rec.Post(p, i);
        lines[std::string(g.Navn) + "." + std::to_string(post.SkNr) + "/" + std::to_string(p)] = PrBeloeb(post.Beloeb);
      }
  }
}

void SkrivGevinst(const TBegrAktieGevinst& g, std::map<std::string, std::string>& lines) {
  for (int p = 1; p <= 2; ++p) lines["BegrAktieGevinst/" + std::to_string(p)] = PrBeloeb(g[static_cast<size_t>(p - 1)]);
}

std::string Tekst(const std::string& utf8) { return PrTekst(Utf8ToCp1252(utf8)); }

// Every item under Item in order: its path of numbers (a line its place in its parent), text
// and both amounts.
void SkrivPunkt(TLeafObj& item, const std::string& sti, int& nr, std::map<std::string, std::string>& lines) {
  auto* node = dynamic_cast<TBaseNodeObj*>(&item);
  const std::string tekst = node ? node->GetText(0) : item.GetTextAt(0);
  char key[32];
  std::snprintf(key, sizeof key, "Opgoerelse[%04d]", nr++);
  lines[key] = sti + "\t" + Tekst(tekst) + "\t" + PrBeloeb(item.GetValue(1)) + "\t" + PrBeloeb(item.GetValue(2));
  if (!node) return;
  for (int32_t i = 0; i < node->ChildCount(); ++i) {
    TLeafObj& c = *node->GetChild(i);
    const auto* nrNode = dynamic_cast<const TNrNodeObj*>(&c);
    SkrivPunkt(c, sti + "." + (nrNode ? std::to_string(nrNode->Nr) : "L" + std::to_string(i)), nr, lines);
  }
}

void SkrivOpgoerelse(TPRKundeSession& s, const TPrOverfoerValg& v, std::map<std::string, std::string>& lines) {
  const TSkPrRecord r = LaesSkPr(s);
  TRootNodeObj rod;
  s.GrontArk.Nulstil();
  s.GrontArk.Samler = v.Groentark;
  const auto person = static_cast<uint8_t>(*v.Opgoerelse);
  int nr = 0;
  if (v.OpgoerelseArt == "indkomst") {
    BuildIndkomstOpgoerelse(s, person, v.UdenNavn ? 1 : 0, r, rod, nullptr, nullptr);
    SkrivPunkt(*rod.IndOpg, "Ind", nr, lines);
  } else {
    // As the shell builds them: the income statements of the persons feed the capital
    // explanation's income, which then reads the balance sheet's equity.
    const bool kapital = v.OpgoerelseArt == "kapital";
    if (kapital) BuildKapitalIndkomster(s, person, v.UdenNavn ? 1 : 0, r, rod);
    BuildFormueOpgoerelse(s, person, r, rod, nullptr);
    SkrivPunkt(*rod.ForOpg, "For", nr, lines);
    if (kapital) BuildKapitalForklaring(s, person, r, rod, nullptr);
  }
  s.GrontArk.Samler = false;
  if (v.OpgoerelseArt != "formue") SkrivPunkt(*rod.KapFor, "Kap", nr, lines);
  if (!v.Groentark) return;
  for (int i = 0; i < s.GrontArk.Antal; ++i) {
    const GrontArkLinieType& l = s.GrontArk.Linier[static_cast<size_t>(i)];
    std::string v7;
    for (double b : l.Beloeb) v7 += "\t" + PrBeloeb(b);
    char key[32];
    std::snprintf(key, sizeof key, "GrontArk[%03d]", i);
    lines[key] = Tekst(l.Tekst) + v7 + "\t" + Tekst(l.Kommentar);
  }
}

}  // namespace

TSkPrRecord LaesSkPr(const TPRKundeSession& s) {
  const std::unique_ptr<TPrvdSkPrObj> blok = LoadBlockAs<TPrvdSkPrObj>(s.KundeFil, cSkPrBlokNavn);
  if (!blok) throw EKvTool(std::string("kundefilen har ingen blok \"") + cSkPrBlokNavn + "\"");
  TSkPrRecord r;
  blok->SkPr().GetRecord(r);
  return r;
}

bool PrOverfoerTilvalg(const std::string& x, const std::function<const std::string&()>& next, TPrOverfoerValg& v) {
  if (x == "--skrec") v.SkRec = true;
  else if (x == "--overfoer") v.Overfoer = true;
  else if (x == "--aar") v.Aar = static_cast<int>(ParseInt(next(), 1, 2));
  else if (x == "--skpr") v.SkPr.push_back(next());
  else if (x == "--opgoerelse") {
    const std::string& a = next();
    const size_t kolon = a.find(':');
    const std::string art = a.substr(0, kolon);
    if (kolon == std::string::npos || (art != "indkomst" && art != "formue" && art != "kapital"))
      throw EKvTool("--opgoerelse kræver indkomst:PERSON, formue:PERSON eller kapital:PERSON: " + a);
    // The income statement is one person's; the other two also the couple's (person 0).
    v.Opgoerelse = static_cast<int>(ParseInt(a.substr(kolon + 1), art == "indkomst" ? 1 : 0, 2));
    v.OpgoerelseArt = art;
  } else if (x == "--uden-navn") v.UdenNavn = true;
  else if (x == "--groentark") v.Groentark = true;
  else return false;
  return true;
}

void PrOverfoerTjek(const TPrOverfoerValg& v) {
  if (v.Aar && !v.SkRec) throw EKvTool("--aar hører til --skrec");
  for (const std::string& n : v.SkPr) SkPrNavn(n);
  if ((v.UdenNavn || v.Groentark) && !v.Opgoerelse) throw EKvTool("--uden-navn og --groentark hører til --opgoerelse");
}

void PrOverfoer(TPRKundeSession& s, const TPrOverfoerValg& v, std::map<std::string, std::string>& lines,
                TPrvdDataBlockObj* medPr) {
  if (v.SkRec) {
    TSkOverfoerRec rec{};
    if (v.Aar) {
      InitSkOverfoerRec(rec);
      for (uint8_t p = 1; p <= 2; ++p) BeregnSkOverfoerLoen(s, p, *v.Aar, rec);
    } else {
      TBegrAktieGevinst g{};
      BeregnSkOverfoerRec(s, rec, g);
      SkrivGevinst(g, lines);
    }
    SkrivSkRec(rec, lines);
  }
  if (v.Overfoer) {
    TSkOverfoerRec rec{};
    TBegrAktieGevinst g{};
    BeregnSkOverfoerRec(s, rec, g);
    std::vector<TPrvdDataBlockObj*> med;
    if (medPr) med.push_back(medPr);
    OverfoerTilBeregning(s, rec, s.KundeFil, g, med);
    SkrivGevinst(g, lines);
  }
  if (!v.SkPr.empty()) {
    const TSkPrRecord r = LaesSkPr(s);
    for (const std::string& n : v.SkPr) {
      const auto [plads, person] = SkPrNavn(n);
      lines[n] = PrBeloeb(GetSkPrTal(r, person, plads));
    }
  }
  if (v.Opgoerelse) SkrivOpgoerelse(s, v, lines);
}
