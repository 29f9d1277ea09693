// The result summary.
#include "taxcalc/results/resultatbeloeb.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/aarsatser.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/results/restskat.h"
#include "taxcalc/sums/personfelter.h"

double& TSummerPar::operator[](int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  return V[person - 1];
}

double TSummerPar::operator[](int person) const { return const_cast<TSummerPar&>(*this)[person]; }

TSummerPar& Summer::operator[](int nr) {
  if (nr < 0 || nr >= cSummerAntal) throw ERangeError("Resultatsum uden for 0..121: " + std::to_string(nr));
  return M[nr];
}

const TSummerPar& Summer::operator[](int nr) const { return const_cast<Summer&>(*this)[nr]; }

void ResultatVirkMedlemmer(TZediBeregning& b, const TResultatPar& par, int p, uint8_t kolonne,
                           double (&m)[cSummerAntal]) {
  CheckPersonKolonne(p, kolonne);
  const BeregningsKontekst& k = b.Kontekst();
  const TIndRec& f = b.Kunde.Kunde().RecInd;
  const bool u = k.Doedsfald && k.UskiftetBo;
  const int i = p - 1;
  const TArbmRec& arbm = b.Arbm[i];
  const double modrKapIndk = b.Modregning.ModrKapIndk[i];
  const uint8_t ordning = f.Bytes(TByteFelt("0184").Ofs).Value[i];
  const bool d = u && k.AfdoedPerson == p;
  const bool efterlevende = u && k.EfterlevendePerson == p;
  const int celle = i * 2 + (kolonne - 1);
  auto F = [&](TBelobFelt nr) { return f.Belob(nr.Ofs).Celle[celle].Bel; };
  auto sum = [&](int fra, int til) {
    double x = 0;
    for (int n = fra; n <= til; ++n) x += m[n];
    return x;
  };

  // The deceased of an undivided estate pays the contribution on the business income up to the
  // death like anyone else; the merged result holds it with the survivor, so the deceased's own
  // figures are those from before the merge.
  const PersonResultat& egen = d ? b.ResultatFoerBo[p] : par[p];
  m[0] = F("2001");
  if (!u || d) m[1] = egen.AMVirkDel + egen.AMVirkDel46 + egen.AMVirkDel236;
  else if (efterlevende) m[1] = arbm.AMVirk + arbm.AMVirk46 + arbm.AMVirk236;
  m[2] = F("0874");
  if (!u || d) m[3] = egen.SaerVirkDel + egen.SaerVirkDel46 + egen.SaerVirkDel236;
  else if (efterlevende) m[3] = arbm.PensVirk + arbm.PensVirk46 + arbm.PensVirk236;
  m[4] = F("0221");
  m[5] = -F("0435");
  m[6] = -F("0473");
  // The amounts that belong to the first business scheme; under any other they move to 43..47.
  m[7] = F("0237");
  m[8] = F("0246");
  m[9] = F("0213");
  m[10] = -F("0488");
  m[11] = F("0296");
  m[12] = F("0297");
  if (ordning == 1) {
    m[120] = F("0232");
  } else {
    m[43] = m[7];
    m[44] = m[8];
    m[45] = m[9];
    m[46] = m[10];
    m[47] = m[12];
    m[7] = m[8] = m[9] = m[10] = m[12] = 0;
  }
  m[13] = m[0] + sum(6, 12) - m[1] - m[3];
  // Capital return and the amounts moved into the scheme count only under the business tax
  // scheme and the capital return scheme, as the computation takes them; under none (or PSL)
  // it leaves them out, and so does the statement, whose total is the computation's.
  const bool kapitalafkast = OrdningTagerOrdningsbeloeb(ordning);
  m[14] = kapitalafkast ? -F("0432") : 0.0;
  m[15] = kapitalafkast ? -F("0440") : 0.0;
  m[16] = kapitalafkast ? -F("0434") : 0.0;
  m[17] = kapitalafkast ? -F("0445") : 0.0;
  m[18] = -F("0424");
  m[20] = F("0280");
  m[21] = F("0236");
  m[22] = F("0257");
  m[23] = F("0269");
  m[24] = F("0270");
  m[25] = F("0276");
  m[26] = F("0277");
  m[27] = F("0278");
  m[28] = F("0292");
  m[29] = -F("0415");
  m[30] = -F("0418");
  m[31] = -F("0291");
  m[32] = -F("0289");
  m[33] = F("0230");
  m[34] = F("0241");
  m[35] = F("0227");
  m[36] = F("0226");
  m[37] = F("0205");
  m[38] = modrKapIndk;
  m[39] = F("0220");
  m[40] = F("0211");
  m[41] = F("0209");
  m[42] = sum(13, 18) + sum(20, 41) + m[120];
}

void GetResultatBeloeb(TZediBeregning& b, Summer& s, const TResultatPar& par, uint8_t kolonne) {
  if (kolonne < 1 || kolonne > 2) throw ERangeError("Kolonne uden for 1..2: " + std::to_string(kolonne));
  s = Summer{};
  const BeregningsKontekst& k = b.Kontekst();
  TIndRec& f = b.Kunde.Kunde().RecInd;
  const TSum1Rec& sum1 = b.Kunde.Sum1();
  const uint8_t aarIndeks = GetAarIndex(b.IndkomstAar());
  const bool u = k.Doedsfald && k.UskiftetBo;

  for (int p = 1; p <= 2; ++p) {
    const int i = p - 1;
    const PersonResultat& r = par[p];
    const double modrKapIndk = b.Modregning.ModrKapIndk[i];
    const uint8_t ordning = f.Bytes(TByteFelt("0184").Ofs).Value[i];
    const bool d = u && k.AfdoedPerson == p;
    // The places found when the program is compiled: the summary is taken after every computation.
    // The person's cells, their person and column checked above: some ninety reads a person.
    const int celle = i * 2 + (kolonne - 1), celle1 = i * 2;
    auto F = [&](TBelobFelt nr) { return f.Belob(nr.Ofs).Celle[celle].Bel; };
    auto F1 = [&](TBelobFelt nr) { return f.Belob(nr.Ofs).Celle[celle1].Bel; };
    auto B = [&](int n) { return sum1.Blok(n).GetBel(p, kolonne); };
    double m[cSummerAntal] = {};
    auto sum = [&](int fra, int til) {
      double x = 0;
      for (int n = fra; n <= til; ++n) x += m[n];
      return x;
    };

    ResultatVirkMedlemmer(b, par, p, kolonne, m);  // 0 to 42 and 120
    m[48] = -m[14];
    m[49] = -F("0431");
    m[50] = B(45);
    m[51] = -m[15];
    m[52] = d ? -F1("0280") : -F("0280");
    m[53] = d ? -F1("0292") : -F("0292");
    m[54] = -m[29];
    m[55] = -m[30];
    m[56] = -modrKapIndk;
    m[57] = sum(43, 56);
    const bool ordning1 = ordning == 1, ordning23 = ordning == 2 || ordning == 3;
    if (ordning1 || ordning23) m[58] = m[13] + m[1] + m[3];
    if (ordning1) m[59] = m[42] + m[1] + m[3];
    if (ordning23) {
      m[59] = m[0] + m[6] + m[11] + sum(14, 18) + sum(21, 27) + sum(29, 41);
      m[60] = m[59] - m[1] - m[3];
      m[61] = sum(43, 51) + m[54] + m[55];
    }
    m[62] = m[42];
    m[63] = m[57];
    // The contribution is deducted in the deceased's personal income too, so nothing is added back.
    m[64] = B(2) - B(0) - (F("0280") - B(47)) - (F("0232") - B(237)) - F("0292") + B(1) + m[62];
    m[65] = B(5) - modrKapIndk;
    m[66] = r.PersonligIndkomst + r.Kapitalindkomst - r.LigningsFradrag;
    m[68] = r.ZediIAltFoerTillaeg + r.CFCZedi + r.AktieZediIAltA;
    m[72] = r.Zazi - F("1003") - F("1004") + F("0364");
    m[73] = r.PersonligIndkomst - r.PersIndkFradragResultat + r.PersIndkTillaeg1;
    m[74] = r.Kapitalindkomst;
    m[75] = r.NettoKapIndk - r.KapIndkFradrag1;
    m[76] = r.ZediIAltFoerTillaeg + r.EjenZedi + r.CFCZedi + r.AktieZediIAltA;
    m[77] = m[76] + r.AMBidragIAlt + r.SaerBidragIAlt;
    m[79] = r.SkattepligtigIndkomst + r.NegZediIndkRest;
    m[80] = r.AktieZediIAltA - F("1004");
    m[82] = -std::min(0.0, B(16) + par[3 - p].ModregnetUnderskud);
    m[83] = std::max(0.0, F("1221") - F("0435"));
    m[84] = -std::min(0.0, F("1221") - F("0435"));
    m[85] = F("0481");
    m[88] = F("5304") + F("6204") + F("7204") + F("1025");
    m[89] = B(44) - r.KapIndkFradrag1 - r.PersIndkFradragResultat;
    m[90] = b.Satser.PFBund[i];
    m[91] = b.Satser.PFKomm[i];
    m[92] = r.ZediIndkHelaar + r.UnderskudTilAegtefaelleSI;
    m[93] = r.EndeligZediRente + r.EndeligZediUdbytte;

    // Residual tax; none for a person whose estate is divided.
    if (!(k.SkiftetBo && (k.AfdoedPerson == 3 || k.AfdoedPerson == p))) {
      if (r.Rest < 0) {
        m[69] = std::fabs(r.Rest);
        m[95] = std::fabs(r.Netto);
        m[98] = std::fabs(r.PctTill);
        m[100] = std::fabs(r.Netto);
      } else {
        m[70] = std::fabs(r.Rest);
        const double n = r.NettoEfterModr;
        const double graense = static_cast<double>(static_cast<long double>(RestskatGraense[aarIndeks]) *
                                                   (1 + static_cast<long double>(cProcenttillaegSats[aarIndeks])));
        if (n > 0 && n <= graense) {
          m[97] = n;
        } else if (n > graense) {
          m[96] = n - graense;
          m[97] = graense;
        }
        m[99] = std::fabs(r.PctTill);
        m[101] = std::fabs(r.Netto);
      }
    }

    m[104] = F("5304") - F("0267") - F("0274");
    const TFremfoertUnderskud& fu = b.FremfoertUnderskud;
    for (int a = 0; a < cUnderskudArter; ++a) {
      m[106 + a] = fu.Fremfoert[a].FremfoertFraAar[i] + fu.Fremfoert[a].FremfoertFraTidligere[i];
      m[112 + a] = fu.Fremfoert[a].FremfoertFraAar[i];
    }
    m[118] = F("0202") - F("0311");
    m[119] = b.Satser.PFSund[i];
    m[121] = F("5334") + F("0335") + F("7336");

    // A negated empty field is minus zero; the views show it as 0.
    for (int n = 0; n < cSummerAntal; ++n) s.M[n].V[i] = m[n] + 0.0;
  }
}
