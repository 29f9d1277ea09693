// The amount sections of the preliminary-income schedule: one line per box of the form.
#include "base/numdate.h"
#include "data/kunderec.h"
#include "taxmodule/printouts/computation/printforskudsskema.h"
#include "taxmodule/printouts/resultatadapter.h"

namespace {

constexpr uint8_t r0 = 0, r2 = 2;

}  // namespace

void TPrintForskudsSkema::AddAfsnit101(bool kontrol, bool& indhold) {
  TIndRec& rec = S.Kunde().RecInd;
  const uint16_t d = rec.Dato("0366").Value[Person - 1];
  const std::string dato = d != 0 && d != NoDateNum ? DateNumToStr(d, std::string(1, Formats.DateSeparator), true) : "";
  std::vector<TBoks> b = {{"366", 366, dato, r0, true},
                          {"343", 343, GetJaNej(rec.Bytes("0343").Value[Person - 1] != 0), r0, true}};
  for (const char* nr : {"360", "353", "361", "342", "341", "364", "365"}) b.push_back(Boks(nr, r0));
  b.push_back(Boks("   ", 2003, rec.Belob("2003"), r0));
  Afsnit(kontrol, indhold, 101, b);
}

void TPrintForskudsSkema::AddAfsnit112(bool kontrol, bool& indhold) {
  std::vector<TBoks> b = {Boks("201", 201, S.Kunde().RecInd.Belob("7201"), r0)};
  for (const char* nr : {"311", "207", "210"}) b.push_back(Boks(nr, r0));
  for (const char* nr : {"243", "568", "569", "260", "258", "259"}) b.push_back(Boks(nr, r2));
  Afsnit(kontrol, indhold, 112, b);
}

void TPrintForskudsSkema::AddAfsnit113(bool kontrol, bool& indhold) {
  TIndRec& rec = S.Kunde().RecInd;
  std::vector<TBoks> b = {Boks("302", r2)};
  for (const char* nr : {"303"}) b.push_back(Boks(nr, r0));
  b.push_back(Boks("304", 304, rec.Belob("2304"), r0));
  for (const char* nr : {"305", "306", "309", "212", "315", "216", "317", "228", "229", "250"}) b.push_back(Boks(nr, r0));
  b.push_back(Boks("256", r2));
  b.push_back(Boks("204", 6204, rec.Belob("6204"), r2));
  b.push_back(Boks("204", 7204, rec.Belob("7204"), r2));
  b.push_back(Boks("   ", 1025, rec.Belob("1025"), r2));
  Afsnit(kontrol, indhold, 113, b);
}

void TPrintForskudsSkema::AddAfsnit114(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 114, {Boks("416", r0), Boks("433", r0), Boks("477", r2), Boks("425", r0)});
}

void TPrintForskudsSkema::AddAfsnit115(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 115,
         {Boks("233", r0), Boks("239", r0), Boks("218", r0), Boks("247", 247, S.Kunde().RecInd.Belob("1247"), r0),
          Boks("249", r0), Boks("217", r0), Boks("214", r0)});
}

void TPrintForskudsSkema::AddAfsnit116(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 116, {Boks("481", r0), Boks("483", r0), Boks("485", r0), Boks("489", r0)});
}

void TPrintForskudsSkema::AddAfsnit117(bool kontrol, bool& indhold) {
  std::vector<TBoks> b = {Boks("417", r0), Boks("439", r0), Boks("419", 419, VirkBeloebBlok(S, 169), r0),
                          Boks("449", r0), Boks("411", r0)};
  if (Stamdata().FBegrSkpl) {
    b.push_back(Boks("412", 2412, S.Kunde().RecInd.Belob("0412"), r0));
    b.push_back(Boks("427", r0));
  } else {
    b.push_back(Boks("412", r0));
    // Field 0427 prints no line here but still gives the section content.
    TBoks b427 = Boks("427", r0);
    b427.KunIndhold = true;
    b.push_back(b427);
  }
  b.push_back(Boks("472", r2));
  Afsnit(kontrol, indhold, 117, b);
}

void TPrintForskudsSkema::AddAfsnit118(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 118,
         {Boks("344", 344, S.Kunde().RecInd.Belob("0344"), r0), Boks("490", 490, VirkBeloebBlok(S, 145), r0)});
}

void TPrintForskudsSkema::AddAfsnit143(bool kontrol, bool& indhold) {
  const uint8_t land = S.Kunde().RecInd.Bytes("2902").Value[Person - 1];
  Afsnit(kontrol, indhold, 143, {Boks("   ", 754, S.Kunde().RecInd.Belob("0754"), r0), Boks("559", r0)}, [&] {
    HiPrint->AddSection(sk_Body, "LineBopael", {GetSkemaTekst(151) + ":", GetLandeTekst(land)});
  });
}

void TPrintForskudsSkema::AddAfsnit121(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 121,
         {{"221", 221, Post(83), r0}, Boks("331", r0), {"435", 435, Post(84), r0}, Boks("874", r2), Boks("473", r0),
          Boks("237", r0), Boks("213", r0), Boks("488", r0), Boks("438", r0)});
}

void TPrintForskudsSkema::AddAfsnit122(bool kontrol, bool& indhold) {
  std::vector<TBoks> b = {{"184", 20215, GetJaNej(S.Kunde().RecInd.Bytes("0184").Value[Person - 1] == 2), r0, true}};
  for (const char* nr : {"205", "226", "227", "241", "230", "440", "445"}) b.push_back(Boks(nr, r0));
  Afsnit(kontrol, indhold, 122, b);
}

void TPrintForskudsSkema::AddAfsnit123(bool kontrol, bool& indhold) {
  std::vector<TBoks> b = {{"184", 20214, GetJaNej(S.Kunde().RecInd.Bytes("0184").Value[Person - 1] == 1), r0, true},
                          Boks("432", r0), Boks("431", r2)};
  for (const char* nr : {"434", "280", "236", "257", "269", "270", "276", "277", "278"}) b.push_back(Boks(nr, r0));
  Afsnit(kontrol, indhold, 123, b);
}

void TPrintForskudsSkema::AddAfsnit124(bool kontrol, bool& indhold) {
  std::vector<TBoks> b;
  for (const char* nr : {"424", "209", "211", "220", "422", "203", "206", "208"}) b.push_back(Boks(nr, r2));
  Afsnit(kontrol, indhold, 124, b);
}

void TPrintForskudsSkema::AddAfsnit125(bool kontrol, bool& indhold) { Afsnit(kontrol, indhold, 125, {Boks("835", r2)}); }

void TPrintForskudsSkema::AddAfsnit717(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 0, {Boks("717", r0), Boks("272", r0)}, [&] { AddAfsnitLinie3(-1, 4, 5); });
}

void TPrintForskudsSkema::AddAfsnit741(bool kontrol, bool& indhold) {
  TBoks b743 = Boks("743", r0);
  b743.Skille = true;
  Afsnit(kontrol, indhold, 0, {Boks("741", r0), Boks("506", r0), b743, Boks("508", r0)});
}

void TPrintForskudsSkema::AddAfsnit267(bool kontrol, bool& indhold) { Afsnit(kontrol, indhold, 0, {Boks("267", r0)}); }

void TPrintForskudsSkema::AddAfsnit450(bool kontrol, bool& indhold) {
  TBoks b450 = Boks("450", r0), b453 = Boks("453", r0);
  bool flag = false;
  if (S.Kunde().RecInd.Bytes("2116").Value[Person - 1] == 0) {
    CheckPrintRule(b450.Belob, flag, r0);
    CheckPrintRule(b453.Belob, flag, r0);
  } else if (UdeladNul) {
    flag = true;
    b450.Belob = b453.Belob = "";
  } else {
    // Zero amounts are printed: the two "0" lines give the section its content.
    b450.Belob = b453.Belob = "0";
    CheckPrintRule(b450.Belob, flag, r0);
  }
  const TBoks b519 = Boks("519", r2);
  CheckPrintRule(b519.Belob, flag, r2);
  indhold = indhold || flag;
  if (kontrol || !flag) return;
  AddMiniLuft();
  HiPrint->StartBlockProtect();
  AddLuft();
  for (const TBoks& b : {b450, b453, b519}) AddBelobFeltLinie(Fil, Sprog, b.Tekst, b.Belob, b.Rubrik, b.Regel);
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintForskudsSkema::AddAfsnit131(bool kontrol, bool& indhold) {
  std::vector<TBoks> b;
  for (const char* nr : {"281", "283", "271", "287", "290"}) b.push_back(Boks(nr, r0));
  b.push_back(Boks("223", 223, VirkBeloebBlok(S, 239), r0));
  b.push_back(Boks("225", 225, VirkBeloebBlok(S, 240), r0));
  for (const char* nr : {"282", "294", "293", "286", "299", "295", "288"}) b.push_back(Boks(nr, r0));
  b.push_back(Boks("", 10052, VirkBeloebBlok(S, 95), r2, true));
  b.push_back(Boks("", 10053, VirkBeloebBlok(S, 96), r2, true));
  Afsnit(kontrol, indhold, 131, b);
}

void TPrintForskudsSkema::AddAfsnit115B(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 115, {Boks("298", r0), Boks("285", r0)});
}

void TPrintForskudsSkema::AddAfsnit117B(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 117, {Boks("414", r0), Boks("495", r0), Boks("493", r0), Boks("413", r0)});
}

void TPrintForskudsSkema::AddAfsnit134(bool kontrol, bool& indhold) {
  std::vector<TBoks> b;
  for (const char* nr : {"296", "496", "297", "292", "291", "289", "418", "415"}) b.push_back(Boks(nr, r0));
  Afsnit(kontrol, indhold, 134, b);
}

void TPrintForskudsSkema::AddAfsnit144(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 144,
         {Boks("561", 561, VirkBeloebBlok(S, 84), r2), Boks("591", 591, VirkBeloebBlok(S, 85), r2)});
}

void TPrintForskudsSkema::AddAfsnit137(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 137, {Boks("454", r0), Boks("455", r0), Boks("467", r0)});
}

void TPrintForskudsSkema::AddAfsnit138(bool kontrol, bool& indhold) {
  std::vector<TBoks> b;
  for (const char* nr : {"501", "505", "310", "316", "502", "312"}) b.push_back(Boks(nr, r0));
  for (auto [rubrik, blok] : {std::pair{"509", 92}, std::pair{"503", 90}, std::pair{"313", 93}, std::pair{"504", 91},
                              std::pair{"314", 94}})
    b.push_back(Boks(rubrik, std::stoi(rubrik), VirkBeloebBlok(S, blok), r0));
  for (const char* nr : {"539", "540", "849", "890"}) b.push_back(Boks(nr, r0));
  Afsnit(kontrol, indhold, 138, b);
}

void TPrintForskudsSkema::AddAfsnit139(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 139, {Boks("530", r0), Boks("533", r0), Boks("215", r0)});
}

void TPrintForskudsSkema::AddAfsnit140(bool kontrol, bool& indhold) {
  Afsnit(kontrol, indhold, 140, {Boks("253", r0), Boks("254", r0)});
}
