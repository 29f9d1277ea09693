// The field-level derived amounts of a person.
#include "taxcalc/sums/personfelter.h"

#include <algorithm>

#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/sums/sum1blokke.h"

namespace {

double R1(double x) { return RoundByRule(1, x); }

// The fifteen fields of the contribution base.
constexpr TBelobFelt kGrundlagFelter[] = {"0278", "0277", "0276", "0269", "0236", "0257", "0270", "0205",
                                          "0226", "0227", "0241", "0230", "0209", "0211", "0220"};
// Single fields the computation reads from blocks 146 to 165.
constexpr TBelobFelt kKopiFelter[] = {"0424", "0422", "0278", "0277", "0276", "0270", "0269",
                                      "0257", "0236", "0230", "0241", "0227", "0226", "0205",
                                      "0220", "0211", "0209", "0208", "0206", "0203"};

double Sum(const TSlot& x, std::initializer_list<TBelobFelt> felter) {
  double s = 0;
  for (const TBelobFelt& f : felter) s += x.F(f);
  return s;
}

double Grundlag(const TSlot& x) {
  double s = 0;
  for (const TBelobFelt& f : kGrundlagFelter) s += x.F(f);
  return s;
}

class TPersonFelter {
public:
  TPersonFelter(TZediBeregning& b, int person, int kolonne)
      : B(b), K(b.Kontekst()), X(b.Kunde.Kunde().RecInd, b.Kunde.Sum1(), person, kolonne),
        Anden(X.Felter, X.Sum1, 3 - person, kolonne), Bb(*b.Tjenester),
        Aar(b.IndkomstAar()), Ordning(X.Byte("0184")) {
    CA = (K.Doedsfald && K.UskiftetBo && K.AfdoedPerson == person) ? 1 : kolonne;
  }

  void Run() {
    X.SetB(43, X.F("0454") - X.B(107));                                               // 1
    X.SetB(44, X.F("0455") - X.B(108));
    X.SetB(42, X.F("0576") - X.B(110));
    X.SetB(cBlokRstGldSanSk, X.F("0464") - X.B(107) - X.B(109));
    X.SetB(cBlokRstGldSanPi, X.F("0464") - X.B(108));
    X.SetB(cBlokAMGrundlag, Grundlag(X));
    for (int pass = 1; pass <= 2; ++pass) Pass(pass);                                 // 2
    PersonligIndkomst();                                                              // 3, 4
    const double sum0121b = Sum(X, {"0233", "0239", "0214", "0247", "0217", "0218", "0249", "0254"}) -
                            Sum(X, {"0483", "0481", "0489", "0485"}) + X.F("0298") + X.F("0285") +
                            B.Grundlag.KapIndkTillaeg[X.P - 1];                       // 5
    X.Felter.Belob(cOfsEfter0121).SetBel(X.P, X.K, sum0121b);
    const int kol280 = ErAfdoed() ? 1 : X.K;                                          // 6
    X.SetB(5, sum0121b + X.F("0835") + X.B(3) - X.B(4) - X.F("0280", kol280) - X.F("0292", kol280));
    X.SetB(34, X.B(5) - X.F("0285"));
    X.SetB(6, 0);
    X.SetB(7, Sum(X, {"0417", "0439", "0419", "0595", "0449", "0411", "0412", "0472", "0438", "0427", "0450",
                      "0453"}));                                                      // 7
    X.SetB(35, X.B(7) + Sum(X, {"0414", "0493", "0495", "0496"}));
    X.SetB(7, X.B(35) + X.F("0413"));
    X.SetB(8, X.B(2) + X.B(5) - X.B(7));                                              // 8
    X.SetB(9, X.B(8) - X.B(43));
    X.SetB(36, X.B(33) + X.B(34) - X.B(35));
    X.SetB(37, X.B(36) - X.B(43));
    for (int i = 0; i < 20; ++i) X.SetB(146 + i, X.F(kKopiFelter[i]));
    X.SetB(32, X.F("0291"));
    // The saved surplus and the cyclical equalisation are taxed only under the schemes that take
    // them out of the business income above (1 and 2); under none or PSL they would be taxed on
    // top of the income they stayed in, so they are left out here as there.
    const bool ordningsbeloeb = OrdningTagerOrdningsbeloeb(Ordning);
    X.SetB(100, (ordningsbeloeb ? X.F("0434") : 0.0) + X.F("0291"));
    X.SetB(101, (ordningsbeloeb ? X.F("0445") : 0.0) + X.F("0289"));
    X.SetB(102, X.F("0289"));
    X.SetB(26, X.F("0570"));
    X.SetB(27, X.F("5202") + X.F("5304"));
  }

private:
  bool ErAfdoed() const { return K.Doedsfald && K.UskiftetBo && K.AfdoedPerson == X.P; }
  // Both the labour-market part and the supplement part (kind 2).
  double C(double v) const { return Bb.CalcSatsBeloeb(X.P, Aar, true, v, true, 2, 3); }

  void Pass(int pass) {
    const bool p1 = pass == 1;
    if (p1) {
      X.Set("0221", std::max(0.0, X.F("2001")));                                    // 2.1
      X.Set("0435", Neg(X.F("2001")));
      double b97 = 0;                                                                // 2.2
      if (Ordning == 1) b97 = X.B(50) + X.B(51) - X.B(52) - X.B(49) + std::min(0.0, X.B(56) + X.B(57) - X.B(58) - X.B(55));
      else if (Ordning == 2) b97 = X.B(50) - X.B(53) - X.B(48);
      else if (Ordning == 3) b97 = X.B(50);
      X.SetB(97, b97);
    }
    if (X.K == 1 && !(K.SkiftetBo && K.EfterlevendePerson == X.P))                   // 2.3
      X.Set("7473", 1, Anden.F("0473", 1));
    Virksomhed(p1);                                                                  // 2.4
    if (X.K == 1) {                                                                  // 2.5
      X.SetB(45, CA, Anden.F("0431", CA));
    } else {
      B.Tjenester->CalcHelaarsBeloebPair("0431", X.Sum1.Blok(45), X.P);
    }
    X.SetB(3, X.B(3) - X.F("0431", CA) + X.B(45, CA));
    if (p1) Bidrag();                                                                // 2.6
    if (X.K == 2) {                                                                  // 2.7
      B.Tjenester->CalcHelaarsBeloebPair("5473", X.Celle("5473"), X.P);
      X.Set("6473", 2, X.F("6473", 1));
      X.Set("7473", 2, X.F("5473", 2) + X.F("6473", 2));
    }
  }

  void Virksomhed(bool p1) {
    if (Ordning == 1) {
      for (int blok = 10; blok <= 14; ++blok) X.SetB(blok, 0);
      double b15 = X.F("0221") - X.F("0435") - X.F("0473") + X.F("0237") + X.F("0246") + X.F("0213") - X.F("0488");
      b15 += p1 ? X.F("7473") : X.F("0296") + X.F("0297");
      X.SetB(15, b15);
      double b16 = b15 - Sum(X, {"0432", "0440", "0434", "0445", "0424"}) + Grundlag(X);
      if (!p1) b16 -= X.F("0415") + X.F("0291");
      X.SetB(16, b16);
      X.SetB(0, b16 > 0 ? b16 : 0);
      X.SetB(1, 0);
      double b3 = X.F("0432", CA) + X.F("0440", CA);
      if (!p1) b3 += X.F("0415", CA);
      X.SetB(3, b3);
      X.SetB(4, 0);
    } else if (Ordning == 2 || Ordning == 3) {
      double b10 = X.F("0221") - X.F("0435") - X.F("0473");
      b10 += p1 ? X.F("7473") : X.F("0296");
      X.SetB(10, b10);
      X.SetB(12, X.F("0237") + X.F("0246") + X.F("0213"));
      if (Ordning == 2) {
        double b11 = b10 - Sum(X, {"0432", "0440", "0434", "0445", "0424"});
        if (!p1) b11 -= X.F("0418") + X.F("0289");
        X.SetB(11, b11);
        double b13 = X.B(12) + X.F("0432", CA) + X.F("0440", CA);
        if (!p1) b13 += X.F("0418", CA);
        X.SetB(13, b13);
      } else {
        X.SetB(11, b10 - X.F("0424"));
        X.SetB(13, X.B(12));
      }
      X.SetB(14, X.F("0488") - (p1 ? 0 : X.F("0297")));
      X.SetB(15, 0);
      X.SetB(16, Grundlag(X));
      const double b11 = X.B(11), b16 = X.B(16);
      if (b11 > 0) {
        X.SetB(1, 0);
        X.SetB(0, b16 < 0 ? b11 : b11 + b16);
      } else {
        X.SetB(0, b16 > 0 ? b16 : 0);
        X.SetB(1, -b11);
      }
      X.SetB(3, X.B(13));
      X.SetB(4, X.B(14));
    }
    // Another scheme value leaves blocks 0 to 16 as they are.
  }

  void Bidrag() {
    double h = std::max(0.0, X.F("0874"));                                           // 2.6.1
    if (Ordning == 2 || Ordning == 3) h += std::max(0.0, X.F("0331"));
    // The offset of a scheme other than 2 and 3 is 0, also for values the schemes do not know.
    const double g = (Ordning == 2 || Ordning == 3) ? B.Modregning.ModrPersIndk[X.P - 1] : 0.0;
    X.SetB(129, std::max(0.0, X.F("7473")));                                         // 2.6.2
    X.SetB(17, X.B(0) - X.B(1) + X.B(97) - h - g);
    const double a = Neg(X.B(16));                                                   // 2.6.3
    const double bb = std::max(0.0, X.F("0280") + X.F("0292"));
    const double e = Ordning == 1 ? std::max(0.0, X.F("0232")) : 0.0;
    double s1 = 0, s2 = 0;
    if (a > 0 && bb + e > 0) {
      s1 = a * bb / (bb + e);
      s2 = a * e / (bb + e);
    }
    X.SetB(46, R1(std::max(0.0, bb - std::max(0.0, s1))));                           // 2.6.4
    X.SetB(236, 0);
    if (Ordning == 1) X.SetB(236, R1(std::max(0.0, e - std::max(0.0, s2))));
    const double f0467 = X.F("0467");                                                // 2.6.5
    const double t1 = std::max(0.0, std::min(f0467, std::max(0.0, X.B(17))));
    const double t2 = std::max(0.0, std::min(f0467 - t1, X.B(46)));
    const double t3 = std::max(0.0, std::min(f0467 - t1 - t2, X.B(236)));
    X.SetB(166, t1 + t2 + t3);
    X.SetB(167, f0467 - X.B(166));
    X.SetB(17, X.B(17) - t1);
    X.SetB(46, X.B(46) - t2);
    X.SetB(236, X.B(236) - t3);
    X.SetB(30, std::max(0.0, X.B(0) - X.B(1) + X.B(97) - t1 - g));                  // 2.6.6
    X.SetB(31, X.B(30) - std::max(0.0, X.B(17)));
    X.SetB(129, std::min(X.B(129), std::max(0.0, X.B(17))));                        // 2.6.7
    X.SetB(17, X.B(17) - X.B(129));
    X.SetB(30, X.B(30) - X.B(129));
    const double b17 = X.B(17, 1), b129 = X.B(129, 1), b46 = X.B(46, 1), b236 = X.B(236, 1);  // 2.6.8
    const double T = b17 + b129 + b46 + b236;
    // The labour-market part and the supplement part (kind 2), their rates asked once.
    const double satsA = Bb.Sats(X.P, Aar, true, 2), satsS = Bb.Sats(X.P, Aar, false, 2);
    const auto A = [&](double v) { return TBidragsBeregner::Af(satsA, v); };
    const auto S = [&](double v) { return TBidragsBeregner::Af(satsS, v); };
    const double k = (A(T) - A(b129) - A(b46) - A(b236)) + (S(T) - S(b129) - S(b46) - S(b236));
    X.SetB(47, A(b46) + S(b46));                                                     // 2.6.9
    X.SetB(237, A(b236) + S(b236));
    X.SetB(cBlokAMBidrag, std::max(0.0, std::min(k, C(X.B(cBlokAMGrundlag, 1)))));   // 2.6.10
    X.SetB(24, R1(k - X.B(cBlokAMBidrag)));
    X.Set("6473", A(X.B(129)) + S(X.B(129)));                                        // 2.6.11
    X.Set("5473", X.F("7473") - X.F("6473"));
    X.SetB(25, std::max(0.0, X.F("2001") - X.B(24)));                               // 2.6.12
    X.SetB(29, Neg(X.F("2001") - X.B(24)));
    X.Set("0221", std::max(0.0, X.F("2001") - k));                                  // 2.6.13
    X.Set("0435", Neg(X.F("2001") - k));
    X.Set("2020", k);
    X.Set("1221", X.F("0221") + X.F("2020"));
  }

  void PersonligIndkomst() {
    double b2 = Sum(X, {"5202", "7243", "7256", "7260", "0253", "0250", "5210", "0212", "5304", "0229", "5207",
                        "6204", "7204", "1025", "0355", "0356", "0533", "0530", "0215", "0235"}) +
                X.B(0) + Sum(X, {"5473", "0280", "0292", "0232"}) -
                Sum(X, {"0416", "0433", "0477", "0426", "0425", "0475", "0835", "0422"}) + X.F("1208") - X.B(1);
    const double b47 = X.B(47, 1), b237 = X.B(237, 1);
    if (X.K == 1) {
      b2 -= b47 + b237;
    } else {
      // Without liable days the amounts stay unconverted, as the full-year conversions do.
      const int32_t d = B.Tjenester->GetLiableDays(X.P);
      if (d > 0) b2 = b2 - b47 / d * 365 - b237 / d * 365;
      else b2 = b2 - b47 - b237;
    }
    X.SetB(2, b2);
    X.SetB(33, X.B(2) + Sum(X, {"5281", "0283", "5271", "5287", "0290"}) + X.B(239) + X.B(240) +
                   Sum(X, {"5282", "5294", "0293", "5286"}) - X.B(96));
    X.SetB(2, X.B(33) + Sum(X, {"5299", "0295", "5288"}) - X.B(95));
  }

  TZediBeregning& B;
  const BeregningsKontekst& K;
  TSlot X;
  TSlot Anden;
  const TBidragsBeregner Bb;
  const int Aar;
  const uint8_t Ordning;
  int CA = 1;
};

}  // namespace

bool OrdningTagerOrdningsbeloeb(uint8_t ordning) { return ordning == 1 || ordning == 2; }

std::vector<std::string> UbrugteOrdningsbeloeb(const TIndRec& rec, int person) {
  std::vector<std::string> felter;
  if (person < 1 || person > 2 || OrdningTagerOrdningsbeloeb(rec.Bytes(TByteFelt("0184").Ofs).Value[person - 1]))
    return felter;
  for (const char* f : kOrdningsbeloebFelter) {
    const TFeltCelle& c = rec.Belob(TIndRec::Sted(f, TFeltArt::Belob));
    if (c.GetBel(person, 1) != 0 || c.GetBel(person, 2) != 0) felter.emplace_back(f);
  }
  return felter;
}

void RecalcPersonFelter(TZediBeregning& b, int person, int kolonne) {
  TPersonFelter(b, person, kolonne).Run();
}
