// The deceased's saved business surplus by the rate at which it was saved.
#include "taxmodule/printouts/doedsboplads.h"
#include "taxmodule/printouts/forms/printdoed.h"

void TDoed::Opsparet(int32_t textNo, TCelle a1, TCelle a2) { AddLinie(textNo, a1.Blank, a2.Blank, a1.V, a2.V); }

void TDoed::OpsparetTvungenSum(int32_t textNo, TCelle a1, TCelle a2) {
  Tving = SumLinie = true;
  Opsparet(textNo, a1, a2);
  Tving = SumLinie = false;
}

void TDoed::AddOpsparetOverskud() {
  const TDoedsboArbejde& a = A();
  auto ops = [&](int n) { return B(DoedsboOpsparet(a.Opsparet, n)); };

  HiPrint->StartBlockProtect();
  SetOverskrift("Opsparet overskud");
  AddSpecifikation(25700, a.Data.OpsparetOverskudArt());
  Blank(0.5);
  for (int r = 0; r <= 6; ++r) {
    GruppeAaben = true;
    Opsparet(25711 + r, B(DoedsboRecord(a.Data, 58 + r)), Ingen);
    Opsparet(25721 + r, ops(1 + r), Ingen);
    if (GruppeUdskrevet) OpsparetTvungenSum(25731 + r, Ingen, ops(8 + r));
    NulstilGruppe();
  }
  Blank(0.5);
  SumLinie = true;
  Opsparet(25740, Ingen, ops(15));
  SumLinie = false;
  Opsparet(25741, Ingen, B(Modsat(DoedsboOpsparet(a.Opsparet, 16))));
  Opsparet(25742, Ingen, ops(17));
  OpsparetTvungenSum(25743, Ingen, ops(18));
  HiPrint->StopBlockProtect();
  Blank(0.5);

  HiPrint->StartBlockProtect();
  for (int i = 0; i <= 6; ++i) Opsparet(25751 + i, ops(19 + i), Ingen);
  Blank(0.5);
  for (int i = 0; i <= 6; ++i) Opsparet(25761 + i, ops(26 + i), Ingen);
  Opsparet(25770, ops(33), B(Modsat(DoedsboOpsparet(a.Opsparet, 33))));
  Blank(0.5);
  Opsparet(25771, Ingen, ops(34));
  HiPrint->StopBlockProtect();
}
