// The divided estate's foreign-income lines and their relief.
#include "taxcalc/estates/udlandlinjer.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/cp1252.h"
#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/estates/skiftetboperiode.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/validation/udlandkontrol.h"
#include "taxcalc/validation/udlandland.h"

namespace {

// Every amount of a line, for the total line.
constexpr double TUdlandLinje::*cLinjeBeloeb[] = {
    &TUdlandLinje::AMIndkomst, &TUdlandLinje::AMBidrag, &TUdlandLinje::Royalty, &TUdlandLinje::IkkeAMIndkomst,
    &TUdlandLinje::LinjePersonligIndkomst, &TUdlandLinje::Aktieindkomst, &TUdlandLinje::UdbytteNoteret,
    &TUdlandLinje::GevinstNoterede, &TUdlandLinje::UdbytteUnoteret, &TUdlandLinje::GevinstUnoterede,
    &TUdlandLinje::BeregnetUdbytteskat, &TUdlandLinje::BetaltUdbytteskat, &TUdlandLinje::UdbytteskatLempelse,
    &TUdlandLinje::Udbytte, &TUdlandLinje::Renter, &TUdlandLinje::OevrigKapitalindkomst,
    &TUdlandLinje::LinjeKapitalindkomst, &TUdlandLinje::FagligtKontingent, &TUdlandLinje::Befordringsfradrag,
    &TUdlandLinje::OevrigeFradrag, &TUdlandLinje::LinjeFradrag, &TUdlandLinje::VirkOverskud,
    &TUdlandLinje::VirkNettorente, &TUdlandLinje::VirkKontingent, &TUdlandLinje::VirkResultat,
    &TUdlandLinje::LinjeSkattepligtigIndkomst, &TUdlandLinje::Engangsindtaegter, &TUdlandLinje::Engangsudgifter,
    &TUdlandLinje::PeriodeIndkomst, &TUdlandLinje::BetaltZediUdbytter, &TUdlandLinje::BetaltZediRenter,
    &TUdlandLinje::BetaltZediRoyalty, &TUdlandLinje::BetaltZediVirk, &TUdlandLinje::BetaltZediAndet,
    &TUdlandLinje::BetaltZediIAlt, &TUdlandLinje::LempUdbytteZedi, &TUdlandLinje::LempUdbytte,
    &TUdlandLinje::LempRenterZedi, &TUdlandLinje::LempRenter, &TUdlandLinje::LempRoyaltyZedi,
    &TUdlandLinje::LempRoyalty, &TUdlandLinje::LempOevrigZedi, &TUdlandLinje::LempOevrig,
    &TUdlandLinje::LempAktieindkomst, &TUdlandLinje::LempelseIAlt, &TUdlandLinje::CFCIndkomst,
    &TUdlandLinje::UnderliggendeSelskabsskat};
static_assert(std::size(cLinjeBeloeb) == 47);

// The text of a line: prefix and section text joined and cut to Samlet bytes, then to 40.
void SaetTekst(TUdlandLinje& l, std::string_view forstykke, std::string_view sektionTekst, std::size_t samlet) {
  std::string t = Utf8ToCp1252(forstykke);
  t += sektionTekst;
  if (t.size() > samlet) t.resize(samlet);
  l.LinjeTekst.SetBytes(std::string_view(t).substr(0, std::min<std::size_t>(t.size(), 40)));
}

void Check(int person, int kolonne) { CheckPersonKolonne(person, kolonne); }

// The creditable dividend tax of a country line by the person's credit choice.
double UdbytteskatLempelse(int sektion, int p, int c, const TLandBlok& b) {
  const double pct = b.Sats(0);
  const double noteret = b.Bel(land::UdbytteNoteretUdenDepot, p, c);
  const double unoteret = b.Bel(land::UdbytteUnoteret, p, c);
  const double dansk = b.Bel(land::UdbytteDanskDepot, p, c);
  const double udenDepotSkat = b.Bel(land::UdbytteskatUdenDepot, p, c);
  const double beregnet[3] = {pct * dansk / 100, pct * noteret / 100, pct * unoteret / 100};
  // The paid tax outside a Danish deposit is split by the two dividends. A sum of 0 or below
  // (a negative amount, which the entry checks refuse) gives no share rather than a division.
  const double n = noteret + unoteret;
  const auto andel = [&](double udbytte) { return udbytte > 0 && n > 0 ? udenDepotSkat * udbytte / n : 0.0; };
  const double betalt[3] = {b.Bel(land::UdbytteskatDanskDepot, p, c), andel(noteret), andel(unoteret)};
  const uint8_t valg = sektion == cForsteLandSektion ? 3 : b.Byte(land::UdbytteLempValg, p);
  double sum = 0;
  for (int k = 0; k < 3; ++k) {
    switch (valg) {
      case 2: sum += beregnet[k]; break;
      case 3: sum += betalt[k]; break;
      // 0 and 1; any other choice also takes the smaller, so no more is credited than either.
      default: sum += std::min(betalt[k], beregnet[k]); break;
    }
  }
  return std::max(sum, 0.0);
}

// The Danish tax on an income and the relief of it by the method.
void Lempelse(double indkomst, double betalt, uint8_t metode, const double* pct, const TBoZediGrundlag& g,
              double& danskZedi, double& lempelse) {
  danskZedi = RoundByRule(1, ForholdsmaessigZedi(g.Zedi, indkomst, g.SkattepligtigIndkomst));
  double loft = betalt;
  if (pct != nullptr) {
    loft = std::max(RoundByRule(1, static_cast<double>(static_cast<long double>(*pct) * indkomst / 100)), 0.0);
    if (betalt > 0) loft = std::max(std::min(betalt, loft), 0.0);
  }
  switch (metode) {
    case cLempExemptionNy:
    case cLempExemptionGl: lempelse = danskZedi; break;
    case cLempCredit: lempelse = std::min(loft, danskZedi); break;
    default: lempelse = 0; break;
  }
}

}  // namespace

bool AMBidragspligtig(bool kontrol, bool standard, uint8_t omfattet, uint8_t sikret) {
  if (!kontrol) return true;
  if (omfattet != 0) return sikret != 0;
  return standard;
}

bool HarUdlandData(TKundeSession& kunde) {
  return kunde.Kunde().GetKomponentMark() > 0 || kunde.ZediKunde().UdlandActive;
}

void HentUdlandLinjer(TKundeSession& kunde, int person, uint16_t aar, const TSkiftetBoPeriode& periode,
                      TUdlandLinjer& linjer) {
  linjer.fill(TUdlandLinje{});
  if (!HarUdlandData(kunde)) return;
  auto rec = std::make_unique<TUdlandKompRec>();
  std::memset(rec.get(), 0, sizeof *rec);
  LoadVirkBeregningRecord(*rec, 1, kunde.ZediKunde(), kunde.Kunde());
  const TBerParamRec& k = kunde.BerParam();
  if (HasVirkData(*rec, true, k.Gift != 0 || k.Samboende != 0, true, false))
    BygUdlandLinjer(person, 1, aar, linjer, periode, *rec);
}

void BygUdlandLinjer(int person, int kolonne, uint16_t aar, TUdlandLinjer& linjer,
                     const TSkiftetBoPeriode& periode, const TUdlandKompRec& rec) {
  Check(person, kolonne);
  for (int s = 1; s <= 19; ++s) {
    if (s <= 2) BygLoenLinje(s, person, kolonne, linjer[s], rec.Blok33AFor(s));
    else if (s == 3) BygDISLinje(person, kolonne, linjer[s], rec.Hale3);
    else BygLandLinje(s, person, kolonne, linjer[s], rec.Land(s));
    BeregnLinjeTotaler(aar, linjer[s], periode);
  }
}

void BygLoenLinje(int sektion, int p, int c, TUdlandLinje& l, const T33ABlok& b) {
  Check(p, c);
  if (sektion != 1 && sektion != 2) throw ERangeError("Lønsektion uden for 1..2: " + std::to_string(sektion));
  l = TUdlandLinje{};
  SaetTekst(l, sektion == 1 ? "§ 33 A, Fuld lempelse - " : "§ 33 A, Halv lempelse - ", b.Tekst().Bytes(), 64);
  l.LempMetode = cLempExemptionNy;
  const uint8_t omfattet = b.Byte(loen::OmfattetAfEUForordning, p);
  const uint8_t sikret = b.Byte(loen::SocialtSikretIDanmark, p);
  (AMBidragspligtig(true, true, omfattet, sikret) ? l.AMIndkomst : l.IkkeAMIndkomst) += b.Bel(loen::Loen, p, c);
  (AMBidragspligtig(true, false, omfattet, sikret) ? l.AMIndkomst : l.IkkeAMIndkomst) += b.Bel(loen::Loen2, p, c);
  l.IkkeAMIndkomst -= b.Bel(loen::ObligSocialeBidrag, p, c);
  l.AMBidrag = b.Bel(loen::IndeholdtAMBidrag, p, c);
  l.FagligtKontingent = b.Bel(loen::FagligtKontingent, p, c);
  l.Befordringsfradrag = b.Bel(loen::Befordringsfradrag, p, c);
  l.OevrigeFradrag = b.Bel(loen::Standardfradrag, p, c) + b.Bel(loen::FradragKost, p, c) +
                     b.Bel(loen::FradragLogi, p, c) + b.Bel(loen::AndreFradrag, p, c) - b.Bel(loen::Bundfradrag, p, c);
  l.Engangsindtaegter = b.Bel(loen::Engangsindtaegter, p, c);
  l.Engangsudgifter = b.Bel(loen::Engangsudgifter, p, c);
}

void BygDISLinje(int p, int c, TUdlandLinje& l, const THale3Blok& b) {
  Check(p, c);
  l = TUdlandLinje{};
  SaetTekst(l, "§ 33 C (D.I.S.)", "", 40);
  l.LempMetode = cLempExemptionNy;
  l.IkkeAMIndkomst = b.Bel(0, p, c);   // business field 16058
  l.OevrigeFradrag = b.Bel(32, p, c);  // business field 16059
}

void BygLandLinje(int sektion, int p, int c, TUdlandLinje& l, const TLandBlok& b) {
  Check(p, c);
  if (sektion < cForsteLandSektion || sektion > cSidsteLandSektion)
    throw ERangeError("Landesektion uden for 4..19: " + std::to_string(sektion));
  l = TUdlandLinje{};
  if (sektion == cForsteLandSektion) SaetTekst(l, "§ 33 - ", b.LandNavn().Bytes(), 47);
  else SaetTekst(l, "", b.LandNavn().Bytes(), 40);
  l.LandKode = b.LandKode();
  l.LempMetode = SektionLempelsesArt(sektion, b);
  l.MaxLempUdbytte = b.Sats(0);
  l.MaxLempRente = b.Sats(1);
  l.MaxLempRoyalty = b.Sats(2);
  const auto V = [&](std::size_t ofs) { return b.Bel(ofs, p, c); };
  const uint8_t omfattet = b.Byte(land::OmfattetAfEUForordning, p);
  const uint8_t sikret = b.Byte(land::SocialtSikretIDanmark, p);
  (AMBidragspligtig(true, true, omfattet, sikret) ? l.AMIndkomst : l.IkkeAMIndkomst) += V(land::LoenDansk);
  (AMBidragspligtig(true, false, omfattet, sikret) ? l.AMIndkomst : l.IkkeAMIndkomst) +=
      V(land::LoenMedAM) + V(land::LoenUdenAM);
  l.IkkeAMIndkomst = l.IkkeAMIndkomst - V(land::ObligSocialeBidrag) + V(land::AndenIndkomst);
  l.AMBidrag = V(land::IndeholdtAMBidrag);
  l.Royalty = V(land::Royalty);
  l.UdbytteskatLempelse = UdbytteskatLempelse(sektion, p, c, b);
  l.BeregnetUdbytteskat = V(land::BeregnetUdbytteskat);
  l.BetaltUdbytteskat = V(land::UdbytteskatUdenDepot) + V(land::UdbytteskatDanskDepot);
  l.UdbytteNoteret = V(land::UdbytteNoteretUdenDepot) + V(land::UdbytteDanskDepot);
  l.GevinstNoterede = V(land::GevinstNoterede);
  l.UdbytteUnoteret = V(land::UdbytteUnoteret);
  l.GevinstUnoterede = V(land::GevinstUnoterede);
  l.Udbytte = V(land::Udbytte);
  l.Renter = V(land::Renteindtaegter) - V(land::Renteudgifter);
  l.OevrigKapitalindkomst = V(land::AndenKapitalindkomst) - V(land::AndreFradragKapital) + V(land::Kapitalvaerdistigning);
  l.FagligtKontingent = V(land::FagligtKontingent);
  l.Befordringsfradrag = V(land::Befordringsfradrag);
  l.OevrigeFradrag = V(land::Standardfradrag) + V(land::FradragKost) + V(land::FradragLogi) + V(land::AndreFradrag) -
                     V(land::Bundfradrag);
  l.VirkOverskud = V(land::VirkOverskud);
  l.VirkNettorente = V(land::VirkNettorente);
  l.VirkKontingent = V(land::VirkKontingent);
  l.Engangsindtaegter = V(land::Engangsindtaegter);
  l.Engangsudgifter = V(land::Engangsudgifter);
  l.BetaltZediUdbytter = V(land::BetaltZediUdbytter);
  l.BetaltZediRenter = V(land::BetaltZediRenter);
  l.BetaltZediRoyalty = V(land::BetaltZediRoyalty);
  l.BetaltZediVirk = V(land::BetaltZediVirk);
  l.CFCIndkomst = V(land::CFCIndkomst);
  l.UnderliggendeSelskabsskat = V(land::UnderliggendeSelskabsskat);
  l.BetaltZediAndet = V(land::BetaltZediOevrigt) + V(land::BetaltZediKapital);
}

void BeregnLinjeTotaler(uint16_t aar, TUdlandLinje& l, const TSkiftetBoPeriode& periode) {
  l.LinjePersonligIndkomst = l.AMIndkomst - l.AMBidrag + l.Royalty + l.IkkeAMIndkomst;
  l.Aktieindkomst = l.UdbytteNoteret + l.GevinstNoterede + l.UdbytteUnoteret + l.GevinstUnoterede;
  l.LinjeKapitalindkomst = l.Udbytte + l.Renter + l.OevrigKapitalindkomst;
  l.LinjeFradrag = l.FagligtKontingent + l.Befordringsfradrag + l.OevrigeFradrag;
  l.VirkResultat = l.VirkOverskud + l.VirkNettorente - l.VirkKontingent;
  l.LinjeSkattepligtigIndkomst = l.LinjePersonligIndkomst + l.LinjeKapitalindkomst - l.LinjeFradrag + l.VirkResultat;
  l.PeriodeIndkomst =
      BoPeriodeBeloeb(aar, periode, l.Engangsindtaegter - l.Engangsudgifter, l.LinjeSkattepligtigIndkomst);
  l.BetaltZediIAlt = l.BetaltZediUdbytter + l.BetaltZediRenter + l.BetaltZediRoyalty + l.BetaltZediVirk +
                     l.BetaltZediAndet + l.BetaltUdbytteskat;
}

void LaegLinjeTil(const TUdlandLinje& l, TUdlandLinje& total) {
  total.LinjeTekst.Clear();
  total.LandKode = 0;
  total.LempMetode = 0;
  total.MaxLempUdbytte = total.MaxLempRente = total.MaxLempRoyalty = 0;
  for (double TUdlandLinje::*m : cLinjeBeloeb) total.*m += l.*m;
}

void SummerUdlandLinjer(uint16_t aar, bool medLinje3, const TSkiftetBoPeriode& periode, TUdlandLinjer& linjer) {
  linjer[0] = TUdlandLinje{};
  for (int s = 1; s <= 19; ++s)
    if (s != 3 || medLinje3) LaegLinjeTil(linjer[s], linjer[0]);
  BeregnLinjeTotaler(aar, linjer[0], periode);
}

void BeregnUdlandLempelse(TKundeSession& kunde, uint16_t aar, const TSkiftetBoPeriode& periode,
                          TUdlandLinjer& linjer, const TBoZediGrundlag& grundlag) {
  if (!HarUdlandData(kunde)) return;
  for (int s = 1; s <= 19; ++s) {
    BeregnLinjeTotaler(aar, linjer[s], periode);
    BeregnLinjeLempelse(linjer[s], grundlag);
  }
}

void BeregnLinjeLempelse(TUdlandLinje& l, const TBoZediGrundlag& g) {
  const double udbyttePct = l.MaxLempUdbytte, rentePct = l.MaxLempRente, royaltyPct = l.MaxLempRoyalty;
  Lempelse(l.PeriodeIndkomst - l.Udbytte - l.Renter - l.Royalty, l.BetaltZediVirk + l.BetaltZediAndet, l.LempMetode,
           nullptr, g, l.LempOevrigZedi, l.LempOevrig);
  Lempelse(l.Udbytte, l.BetaltZediUdbytter, cLempCredit, &udbyttePct, g, l.LempUdbytteZedi, l.LempUdbytte);
  Lempelse(l.Renter, l.BetaltZediRenter, cLempCredit, &rentePct, g, l.LempRenterZedi, l.LempRenter);
  Lempelse(l.Royalty, l.BetaltZediRoyalty, cLempCredit, &royaltyPct, g, l.LempRoyaltyZedi, l.LempRoyalty);
  l.LempAktieindkomst =
      g.Aktieindkomst > 0
          ? std::max(std::min(l.UdbytteskatLempelse, g.AktieZedi * l.Aktieindkomst / g.Aktieindkomst), 0.0)
          : 0.0;
  l.LempelseIAlt = l.LempUdbytte + l.LempRenter + l.LempRoyalty + l.LempOevrig + l.LempAktieindkomst;
}
