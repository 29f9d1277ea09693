// "Specifikation af skatteberegning": the taxes of the last computation tax by tax, also for
// the whole year, the contribution bases and contributions, and the property value tax.
#include "taxcalc/driver/zediberegning.h"
#include "taxmodule/kundeservice.h"
#include "taxmodule/printouts/resultatadapter.h"
#include "taxmodule/results/resvisninger.h"

namespace {

constexpr TResLinje cLinjerSpecifikation[] = {
    SummerLinje(18921, Summer::Felt921Nr),
    ResLinje(13191, KV_RES(EjenZedi)),
    SummerLinje(18929, Summer::Felt929Nr, cResSum),
};
constexpr TResLinje cSpecBidrag[] = {
    ResLinje(13119, KV_RES(AMBidragIAlt)),
    ResLinje(13208, KV_RES(SaerBidragIAlt)),
    SummerLinje(18930, Summer::Felt930Nr, cResSum),
};

// The income taxes; the rows marked for page 1 only are left out of the whole-year page. Text
// 13019 is the share-income tax at the low rate, 13457 and 13458 the health allowance's values
// (between the bottom and the municipal ones), 13263 the tax value of the spouse's deficit; 13234
// and 13130 the late additions to the income tax of the negative share tax the debt-relief pool
// took and of the credits set against the spouse's taxes.
constexpr uint8_t H = cResSkjul, N = cResNeg, E = cResKunSide1;
constexpr TResLinje cLinjerIndkomstskat[] = {
    ResLinje(13267, KV_RES(BundZediFoerPF)),
    ResLinje(13268, KV_RES(MellZediFoerPF)),
    ResLinje(13269, KV_RES(TopZediFoerPF)),
    ResLinje(13439, KV_RES(SundZediFoerPF)),
    ResLinje(13270, KV_RES(KomZediFoerPF)),
    ResLinje(13272, KV_RES(KirkeZediFoerPF)),
    ResLinje(13274, KV_RES(UdbZediHighFoerPF), H),
    ResLinje(13019, KV_RES(UdbZediLowIAlt), H),
    ResLinje(13145, KV_RES(UdbZediModrUdl), H | E),
    ResLinje(13160, KV_RES(CFCZedi), H | E),
    ResLinje(13424, KV_RES(VsoZedi), H | E),
    ResLinje(13425, KV_RES(KAOZedi), H | E),
    ResLinje(13426, KV_RES(IndkUdlZediE), H | E),
    ResLinje(13427, KV_RES(IndkUdlZediH), H | E),
    FeltLinje(576, "0576", H | N | E),
    Sum1Linje(10096, 110, H | E),
    ResLinje(13234, KV_RES(SenTillaeg4), H | E),
    ResLinje(13130, KV_RES(SenTillaeg2), H | E),
    SummerLinje(18967, Summer::Felt967Nr, H | E),
    ResLinje(13015, KV_RES(UdlLempInd), H | N | E),
    ResLinje(13017, KV_RES(EndeligZediUdbytte), H | E),
    ResLinje(13016, KV_RES(EndeligZediRente), H | E),
    ResLinje(13470, KV_RES(Forskerskat1), H),
    ResLinje(13471, KV_RES(Forskerskat2), H),
    ResLinje(13273, KV_RES(SkraaNedslagFoerPF), H),
    ResLinje(13275, KV_RES(ZediVrdStatBundEgetR), H | N),
    ResLinje(13457, KV_RES(ZediVrdSundEgetR), H | N),
    ResLinje(13276, KV_RES(ZediVrdKommEgetR), H | N),
    ResLinje(13277, KV_RES(ZediVrdStatBundAegteR), H | N),
    ResLinje(13458, KV_RES(ZediVrdSundAegteR), H | N),
    ResLinje(13278, KV_RES(ZediVrdKommAegteR), H | N),
    ResLinje(13263, KV_RES(UnderskudVaerdiFraAegtefaelle), H | N),
};

// The contribution bases and contributions of the contribution record. The business parts of
// the block-236 share have no text of their own; the sum lines include them.
constexpr TResLinje cLinjerAMGrundlag[] = {
    ArbmLinje(15001, KV_ARBM(GrlLoen)),      ArbmLinje(15002, KV_ARBM(GrlForsker)),
    ArbmLinje(15047, KV_ARBM(GrlHonorar)),   ArbmLinje(15048, KV_ARBM(GrlForsker2)),
    ArbmLinje(15008, KV_ARBM(GrlAndre)),     ArbmLinje(15023, KV_ARBM(Grl1311)),
    ArbmLinje(15024, KV_ARBM(Grl1207Sm)),    ArbmLinje(15005, KV_ARBM(GrlVirk)),
    ArbmLinje(15006, KV_ARBM(GrlVirk129)),   ArbmLinje(15009, KV_ARBM(GrlVirk46)),
    ArbmLinje(15015, KV_ARBM(FGrlSm), cResSum),
};
constexpr TResLinje cLinjerAMBidrag[] = {
    ArbmLinje(15022, KV_ARBM(AMFoerAar)),  ArbmLinje(15016, KV_ARBM(AMAar)),
    ArbmLinje(13127, KV_ARBM(AM1207)),     ArbmLinje(15010, KV_ARBM(AMVirk)),
    ArbmLinje(15012, KV_ARBM(AMVirk129)),  ArbmLinje(15035, KV_ARBM(AMVirk46)),
    ArbmLinje(15020, KV_ARBM(FAMSm), cResSum),
    ResLinje(13118, KV_RES(AMBidragLempelse), cResNeg),
    ResLinje(13119, KV_RES(AMBidragIAlt), cResSum),
};
constexpr TResLinje cSPBidrag[] = {
    ArbmLinje(15013, KV_ARBM(PensFoerAar)), ArbmLinje(15017, KV_ARBM(PensAar)),
    ArbmLinje(15018, KV_ARBM(Pens1207)),    ArbmLinje(15041, KV_ARBM(PensVirk)),
    ArbmLinje(15028, KV_ARBM(PensVirk129)), ArbmLinje(15031, KV_ARBM(PensVirk46)),
    ArbmLinje(15029, KV_ARBM(FSPSm), cResSum),
};

// The property value tax: before the reductions, the reductions, the pensioner's cut-back of
// its reduction and the prorations, in the record's order.
constexpr TResLinje cEjendom[] = {
    ResLinje(13187, KV_RES(EjdZediFoerNedslag)),
    ResLinje(13188, KV_RES(EjdNedslagFoer1998), N),
    ResLinje(13189, KV_RES(EjdNedslagEkstra), N),
    ResLinje(13190, KV_RES(EjdNedslagPension), N),
    ResLinje(13266, KV_RES(EjdPensionAftrapning)),
    ResLinje(13235, KV_RES(EjdBegraensning), N),
    ResLinje(13255, KV_RES(EjdFastFrossetNedslag), N),
    ResLinje(13280, KV_RES(EjdUdlLempelse), N),
    ResLinje(13238, KV_RES(EjdUdlejetDel), N),
    ResLinje(13239, KV_RES(EjdUdlejetHel), N),
    ResLinje(13249, KV_RES(EjdErhvervsDel), N),
    ResLinje(13240, KV_RES(EjdUbeboelig), N),
    ResLinje(13279, KV_RES(EjdDelAar), N),
    ResLinje(13236, KV_RES(EjdErhvUdlejning), N),
    ResLinje(13191, KV_RES(EjenZedi), cResSum),
};

}  // namespace

TfSpecRes::TfSpecRes(QWidget* owner, TKundeSession& session)
    : TfResultatVisning(owner, session, "fSpecRes", "Specifikation af skatteberegning",
                        {{"&Specifikation"}, {"&Indkomstskat"}, {"Indk. skat - &helår"}, {"AM/SP-&grundlag"},
                         {"AM/SP-&bidrag"}, {"&Ejendomsværdiskat"}},
                        25, 2700, false) {}

bool TfSpecRes::SideMulig(int side) {
  return side != cIndkomstskatHelaar || HasDelaarsPerson(Session.BerParam(), Session.StamData().Rec);
}

void TfSpecRes::FillAllPages(TResultatSider& s, TZediBeregning& b) {
  {
    const TResFyld f(b, b.BResult, 1);
    s.StartSide(cSpecifikation);
    s.ResetSums();
    AddLinjer(s, cSpecifikation, f, cLinjerSpecifikation);
    s.SetSums(f.S.Felt929()[1], f.S.Felt929()[2]);
    AddLinjer(s, cSpecifikation, f, cSpecBidrag);
  }
  for (int side : {int(cIndkomstskat), int(cIndkomstskatHelaar)}) {
    if (!SideAktiv(side)) continue;
    const bool side1 = side == cIndkomstskat;
    // Page 1 shows the taxes before the allowance, the allowance values (an undivided estate's
    // survivor's with the deceased's own on rows of their own) and the reduction to the period as
    // the printouts print them.
    TResultatPar vist = side1 ? b.BResult : b.ResultatFoerPeriode;
    TSkatterFoerPF v[3];
    for (int p = 1; side1 && p <= 2; ++p) {
      v[p] = SkatterFoerPF(b, p);
      SaetSkatterFoerPF(vist[p], v[p]);
    }
    const TResFyld f(b, vist, side1 ? 1 : 2);
    s.StartSide(side);
    s.ResetSums();
    AddLinjer(s, side, f, cLinjerIndkomstskat, side1);
    if (side1) {
      for (int g = 0; g < 3; ++g)
        s.AddAmountRow(side, cAfdoedesPFTekst[g], Kilde(v[1].Afdoed[g]), Kilde(v[2].Afdoed[g]), true, StyleNormal, true);
      s.NextRowText = "Forholdsmæssig nedsættelse";
      s.AddAmountRow(side, 0, Kilde(v[1].Nedsaettelse), Kilde(v[2].Nedsaettelse), true, StyleNormal, true);
    }
    // The whole year's total is the rows above it as shown.
    if (side1) AddLinje(s, side, f, SummerLinje(18921, Summer::Felt921Nr, cResSum));
    else s.AddAmountRow(side, 18921, Kilde(s.GetSum(1)), Kilde(s.GetSum(2)), false, StyleSum);
  }
  const TResFyld f(b, b.BResult, 1);
  s.StartSide(cAMGrundlag);
  s.ResetSums();
  AddLinjer(s, cAMGrundlag, f, cLinjerAMGrundlag);
  s.AddBlankRow(cAMGrundlag);
  s.ResetSums();
  AddLinje(s, cAMGrundlag, f, ArbmLinje(15021, KV_ARBM(GrlFoerAarSm)));
  s.StartSide(cAMBidrag);
  s.ResetSums();
  AddLinjer(s, cAMBidrag, f, cLinjerAMBidrag);
  s.AddBlankRow(cAMBidrag);
  s.ResetSums();
  AddLinjer(s, cAMBidrag, f, cSPBidrag);
  s.StartSide(cEjendomsvaerdiskat);
  s.ResetSums();
  AddLinjer(s, cEjendomsvaerdiskat, f, cEjendom);
}
