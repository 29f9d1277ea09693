// The comma-file import of tax data: the keywords and field-number lines with their messages in
// both reporting modes, the log, the undo of a failed run, and the business file's customer test.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "data/helaar.h"
#include "data/kommunedata.h"
#include "data/nystamdata.h"
#include "data/stamdata.h"
#include "data/zedinulstil.h"
#include "taxcalc/import/kommaimport.h"
#include "taxcalc/import/kommaimportlaeser.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "common/locales.h"
#include "common/tempenv.h"

namespace {

constexpr const char* cFil = "4711.9D1";
uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

class KommaImport : public ::testing::Test {
public:
  KommaImport() {
    if (!KommuneDataLoaded()) LoadKommuneData(std::string(KV_RESOURCES) + "/", 2009);
    PrepareKundeSession(S);
    InitZediData(S, 0, 0, false, "Test", "");
    S.SetStamData(std::make_unique<TPrvdStamdataObj>());
    InitStamdataDefaults(Stam(), 0, 0, "2009", 0, "TST", "");
    Stam().CivilSt = 1;
    TKundeBeregning(S).InitBeregningFraStamdata();
    Shell.OperatorInitialer = "TST";
    Shell.AutoKoersel = true;
    EXPECT_TRUE(SaveCurrentKunde(S, Folder(), cFil, Shell, true));
  }

  std::string Folder() const { return Dir.Path.string() + "/"; }
  TStamdataRec& Stam() { return S.StamData().Rec; }
  TFeltCelle& Felt(const char* nr) { return S.Kunde().RecInd.Belob(nr); }

  // Imports Text (UTF-8, written as Windows-1252); logged unless told.
  bool Koer(const std::string& tekst, bool interaktiv = false, bool nulstil = false) {
    WriteFileBytes(Dir.File("import.txt"), Utf8ToCp1252(tekst));
    TKommaImportValg v;
    v.Interaktiv = interaktiv;
    v.Stille = Stille;
    v.DataFolder = Folder();
    v.KundeFilNavn = cFil;
    v.NulstilData = nulstil;
    v.VPapirLaas = VPapirLaas;
    v.LogFil = interaktiv ? "" : Dir.File("Import.log");
    v.KommaFil = Dir.File("import.txt");
    v.LogTitel = "Kvskat09 Version 1.00 build 1";
    v.Shell = Shell;
    v.ShowImportFejl = [this](const std::string& log, const std::string& komma) {
      ++FejlVinduer;
      EXPECT_EQ(log, Dir.File("Import.log"));
      EXPECT_EQ(komma, Dir.File("import.txt"));
    };
    bool imported = false;
    TPromptOverride o(P);
    const bool ok = RunKommaImport(S, v, imported, AfhVirk);
    EXPECT_EQ(ok, imported);
    return ok;
  }
  std::string Log() { return Cp1252ToUtf8(ReadFileBytes(Dir.File("Import.log"))); }
  // The error messages of the log, one per error, without the prefix's line number.
  std::vector<std::string> LogFejl() {
    std::vector<std::string> ud;
    const std::string l = Log();
    std::size_t p = 0;
    while ((p = l.find("Importfejl i linje ", p)) != std::string::npos) {
      const std::size_t e = l.find("\r\n-------> ", p);
      ud.push_back(l.substr(p, e - p));
      p = e;
    }
    return ud;
  }
  std::string Tilstand() {
    std::ostringstream o;
    S.ZediKunde().WriteToText(o, 0);
    S.StamData().WriteToText(o, 0);
    o.write(reinterpret_cast<const char*>(&S.Kunde()), sizeof(TKundeRec));
    o.write(reinterpret_cast<const char*>(&Stam()), sizeof(TStamdataRec));
    return o.str();
  }
  TUdlandKompRec& Udland() {
    if (!U) U = std::make_unique<TUdlandKompRec>();
    std::memset(U.get(), 0, sizeof *U);
    LoadVirkBeregningRecord(*U, 1, S.ZediKunde(), S.Kunde());
    return *U;
  }

  TKundeSession S;
  TTempDir Dir;
  TShellKontekst Shell;
  std::shared_ptr<TScriptedPrompt> P = std::make_shared<TScriptedPrompt>();
  bool AfhVirk = false;
  bool VPapirLaas = false;
  bool Stille = true;
  int FejlVinduer = 0;
  std::unique_ptr<TUdlandKompRec> U;
};

std::string Pre(int linje) { return "Importfejl i linje " + std::to_string(linje) + ": "; }
const std::string cKanIkke = "Kan ikke læse ledeord, reg.nr. eller beløb i linjen.";
const std::string cSepFejl =
    "Linjen overholder ikke et korrekt format. Det\r\nangivne seperatortegn (,) findes ikke i linjen!";

struct TTilfaelde {
  const char* Navn;
  const char* Fil;
  std::vector<std::string> Fejl;  // the log's messages
  std::function<void(KommaImport&)> Efter = nullptr;  // checked after a successful run
};

class KommaImportTabel : public KommaImport {
public:
  void TestBody() override {}
};

// Logged runs: each case's messages, and for a clean run the customer it leaves.
TEST_F(KommaImport, LoggedCases) {
  const std::vector<TTilfaelde> tilfaelde = {
      {"comments and empty lines", "REM hej\r\n\r\nREM x\n", {},
       [](KommaImport& t) {
         EXPECT_EQ(t.Stam().SkplStart[0], D(1, 1, 2009));
         EXPECT_EQ(t.Stam().SkplSlut[1], D(31, 12, 2009));
         EXPECT_EQ(t.S.Kunde().RecInd.Bytes("2901").Value[1], 1);
       }},
      {"lower-case comment marker", "rem x\n", {Pre(1) + cSepFejl}},
      {"TAB-only line", "PERSON,1\n\t\t\n", {Pre(2) + cSepFejl}},
      {"missing separator before a person stops", "hej\nNAVN,x\n", {Pre(1) + cSepFejl}},
      {"missing separator after a person goes on", "PERSON,1\nhej\nNAVN\n", {Pre(2) + cSepFejl, Pre(3) + cSepFejl}},
      {"person 3", "PERSON,3\nNAVN,x\n", {Pre(1) + "Person skal være 1 eller 2."}},
      {"person with blanks", "PERSON, 1 \nNAVN,  Jens Hansen \n", {},
       [](KommaImport& t) { EXPECT_EQ(t.Stam().Navn1.Get(), "Jens Hansen"); }},
      {"civil status before a person", "CIVILSTAND, gift\n", {}, [](KommaImport& t) { EXPECT_EQ(t.Stam().CivilSt, 1); }},
      {"civil status wrong", "CIVILSTAND,enke\n", {Pre(1) + "Angiv kun Gift, Ugift eller Samboende i feltet."}},
      {"name before a person", "NAVN,x\n", {Pre(1) + "Vælg person før angivelse af navn."}},
      {"value holds the separator", "PERSON,2\nNAVN,Hansen, Jens\n", {},
       [](KommaImport& t) { EXPECT_EQ(t.Stam().Navn2.Get(), "Hansen, Jens"); }},
      {"whole year without a period", "PERSON,1\nPERIODE,HEL\n",
       {Pre(2) + "Der er valgt Helårsberegning, men der\r\ner ikke valgt nogen afgrænset periode!"}},
      {"whole year after a period", "PERSON,1\nSTART,01.07.2009\nSLUT,31.12.09\nPERIODE,HEL\n0201,5000\n", {},
       [](KommaImport& t) {
         EXPECT_EQ(t.Stam().SkplStart[0], D(1, 7, 2009));
         EXPECT_EQ(t.Felt("1201").GetBel(1, 2), 5000);
         EXPECT_EQ(t.Felt("1201").GetBel(1, 1), 0);
         EXPECT_EQ(t.S.Kunde().RecInd.Bytes("T201").Value[0], 1);
       }},
      {"part year converts", "PERSON,1\nSTART,01.07.2009\n201,1840\n", {},
       [](KommaImport& t) {
         EXPECT_EQ(t.Felt("1201").GetBel(1, 1), 1840);
         EXPECT_GT(t.Felt("1201").GetBel(1, 2), 1840);
         EXPECT_EQ(t.S.Kunde().RecInd.Bytes("T201").Value[0], 0);
       }},
      // 211 is converted by no part-year rule: with the whole-year flag it is a one-off amount.
      {"211 with the whole-year flag", "PERSON,1\nSTART,01.07.2009\nPERIODE,HEL\n0211,5\n",
       {Pre(4) + "Feltnummer indeholder et engangsbeløb,\r\nog der må således ikke være valgt Helårsberegning."}},
      {"211 without the flag", "PERSON,1\nSTART,01.07.2009\n0211,5\n", {},
       [](KommaImport& t) {
         EXPECT_EQ(t.Felt("0211").GetBel(1, 1), 5);
         EXPECT_EQ(t.Felt("0211").GetBel(1, 2), 5);
       }},
      {"end equal to start", "PERSON,1\nSTART,01.07.2009\nSLUT,01.07.2009\n", {},
       [](KommaImport& t) { EXPECT_EQ(t.Stam().SkplSlut[0], D(1, 7, 2009)); }},
      {"end a day before start", "PERSON,1\nSTART,01.07.2009\nSLUT,30.06.2009\n",
       {Pre(3) + "Delperiodes slutdato ligger før startdato."}},
      {"start after end", "PERSON,1\nSLUT,30.06.2009\nSTART,01.07.2009\n",
       {Pre(3) + "Delperiodes slutdato ligger før startdato."}},
      {"unreadable start", "START,32.01.2009\n", {Pre(1) + "Startdato eller dato-format er forkert."}},
      {"instalment without date", "PERSON,1\nAFDRAG,100\n",
       {Pre(2) + "Inden der angives et afdrag skal der angives dato for frivillig indbetaling"}},
      {"payment outside the window", "PERSON,1\nFRIVILLIGINDBETALING,01.08.2010\n",
       {Pre(2) + "Frivilligindbetaling skal angives som en gyldig dato.\n\r\n\rDatoformatet skal være dd.mm.åå "
                 "eller dd.mm.åååå\n\r\n\rDatoen skal ligge mellem 01.01.2010 og 01.07.2010"}},
      {"payments", "PERSON,2\nFRIVILLIGINDBETALING,01.02.2010\nINDBETALING,1000.4\nAFDRAG,500\n", {},
       [](KommaImport& t) {
         EXPECT_EQ(t.S.ZediKunde().KundeObj->IndObj->Frivillige->GetIndbetalinger(2).Count(), 2);
         EXPECT_EQ(t.S.ZediKunde().KundeObj->IndObj->Frivillige->GetIndbetalinger(1).Count(), 0);
       }},
      {"unreadable payment", "PERSON,1\nFRIVILLIGINDBETALING,01.02.2010\nINDBETALING,10x\n", {Pre(3) + cKanIkke}},
      {"country line 0", "LANDLINJE,0\n", {Pre(1) + "Landlinje skal være 1..19"}},
      {"country line 20", "LANDLINIE,20\n", {Pre(1) + "Landlinje skal være 1..19"}},
      {"country line unreadable", "LANDLINJE,5a\n", {Pre(1) + cKanIkke}},
      {"business block unreadable", "REGNSKABSOPL,x\n", {Pre(1) + cKanIkke}},
      {"business block 1000", "REGNSKABSOPL,1000\n", {Pre(1) + "Regnskabsopl skal være mellem 1 og 999"}},
      {"keys 201, 202 and 0201", "PERSON,1\n201,100\n", {},
       [](KommaImport& t) { EXPECT_EQ(t.Felt("1201").GetBel(1, 1), 100); }},
      {"key 202", "PERSON,1\n202,7\n", {}, [](KommaImport& t) { EXPECT_EQ(t.Felt("1201").GetBel(1, 1), 7); }},
      {"key 0201", "PERSON,2\n0201,8\n", {}, [](KommaImport& t) { EXPECT_EQ(t.Felt("1201").GetBel(2, 1), 8); }},
      {"key 204", "PERSON,1\n204,9\n", {}, [](KommaImport& t) { EXPECT_EQ(t.Felt("0304").GetBel(1, 1), 9); }},
      {"key 0439", "PERSON,1\n0439,10\n", {}, [](KommaImport& t) { EXPECT_EQ(t.Felt("3439").GetBel(1, 1), 10); }},
      {"key 0020", "PERSON,1\n0020,1\n", {Pre(2) + "Feltnummer 020 eksisterer ikke."}},
      {"field in another's block", "PERSON,1\n469,11\n", {},
       [](KommaImport& t) { EXPECT_EQ(t.Felt("0467").GetBel(1, 1), 11); }},
      {"field before a person", "0211,1\n", {Pre(1) + "Der er ikke valgt en person."}},
      {"field value unreadable", "PERSON,1\n0211,1.000,50\n", {Pre(2) + cKanIkke}},
      {"refused field", "PERSON,1\n221,5\n", {Pre(2) + "Der kan ikke importeres til felt 221."}},
      {"one-off field with whole-year flag", "PERSON,1\nSTART,01.07.2009\nPERIODE,HEL\n530,5\n",
       {Pre(4) + "Feltnummer indeholder et engangsbeløb,\r\nog der må således ikke være valgt Helårsberegning."}},
      {"one-off field without the flag", "PERSON,1\nSTART,01.07.2009\n530,5\n", {},
       [](KommaImport& t) { EXPECT_EQ(t.Felt("0530").GetBel(1, 2), 5); }},
      {"business-accounts answer in block 3", "PERSON,1\nREGNSKABSOPL,3\n603, ja\n641,250\n", {},
       [](KommaImport& t) {
         bool har = false;
         EXPECT_EQ(GetVirkRegnskOplCount(t.S, har), 3);
         TVirkRegnskOplRec r{};
         GetVirkRegnskOplRecord(t.S, 3, r);
         EXPECT_EQ(r.ByteFelter[0].Value[0], 1);
         EXPECT_EQ(r.BelobFelter[0].GetBel(1, 1), 250);
         GetVirkRegnskOplRecord(t.S, 2, r);
         EXPECT_EQ(r.ByteFelter[0].Value[0], 0);
       }},
      {"yes/no before a person", "603,JA\n", {Pre(1) + "Der er ikke valgt en person."}},
      {"yes/no wrong", "PERSON,1\n142,jo\n", {Pre(2) + "Angiv kun JA eller NEJ i feltet."}},
      {"empty letter", "PERSON,1\n607, \n", {Pre(2) + cKanIkke}},
      {"scheme choice", "PERSON,1\n184,kao\n142,JA\n", {},
       [](KommaImport& t) {
         EXPECT_EQ(t.S.Kunde().RecInd.Bytes("0184").Value[0], 2);
         EXPECT_EQ(t.S.Kunde().RecInd.Bytes("0142").Value[0], 1);
       }},
      {"scheme choice wrong", "PERSON,1\n184,ABC\n", {Pre(2) + "Angiv kun VSO, KAO eller PSL i feltet."}},
      {"CPR without a dash", "PERSON,1\nCPR,1203751008\n", {},
       [](KommaImport& t) { EXPECT_EQ(CprToStr(t.Stam().CprNr1), "1203751008"); }},
      {"CPR as the master data show it", "PERSON,2\nCPR,120375-1008\n", {},
       [](KommaImport& t) { EXPECT_EQ(CprToStr(t.Stam().CprNr2), "1203751008"); }},
      {"DBO outside country lines", "LANDLINJE,4\nDBO,Belgien\n", {Pre(2) + "DBO kan kun angives hvis Landlinje er 5..19"}},
      {"DBO not found changes nothing", "PERSON,1\nLANDLINJE,5\nDBO,Xanadu\n16012,C\n16093,1\n", {},
       [](KommaImport& t) {
         EXPECT_EQ(t.Udland().Land(5).LandKode(), 1);
         EXPECT_EQ(t.Udland().Land(5).LempelsesArt(), cLempelseCredit);
       }},
      {"relief then DBO", "PERSON,1\nLANDLINJE,6\n16014,7\nDBO,belgien\n16093,1000\n", {},
       [](KommaImport& t) {
         TLandBlok& b = t.Udland().Land(6);
         EXPECT_EQ(b.LandKode(), 6);
         EXPECT_EQ(b.LandNavn().Get(), "Belgien");
         EXPECT_EQ(b.Sats(0), 15);
         EXPECT_EQ(b.Bel(1182, 1, 1), 150);  // 16085 recomputed from 16093
       }},
      {"DBO then relief", "PERSON,1\nLANDLINJE,6\nDBO,Belgien\n16015,7\n",
       {Pre(4) + "Lempelses-oplysninger kan ikke angives hvis der er valgt en DBO"}},
      {"empty DBO then relief", "PERSON,1\nLANDLINJE,7\nDBO,\n16014,3\n16093,100\n", {},
       [](KommaImport& t) {
         EXPECT_EQ(t.Udland().Land(7).LandKode(), 1);
         EXPECT_EQ(t.Udland().Land(7).Sats(0), 3);
         EXPECT_EQ(t.Udland().Land(7).Bel(1182, 1, 1), 3);
       }},
      {"relief outside country lines", "LANDLINJE,2\n16012,C\n",
       {Pre(2) + "Lempelses-oplysninger kan kun angives hvis Landlinje er 5..19"}},
      {"16085 refused", "PERSON,1\nLANDLINJE,5\n16085,5\n", {Pre(3) + "Der kan ikke importeres til felt 16085."}},
      {"country line date unreadable", "PERSON,1\nLANDLINJE,5\n16082,1.13.2009\n", {Pre(3) + "eller dato-format er forkert."}},
  };
  for (const TTilfaelde& c : tilfaelde) {
    SCOPED_TRACE(c.Navn);
    KommaImportTabel t;
    const bool ok = t.Koer(c.Fil);
    EXPECT_EQ(ok, c.Fejl.empty());
    EXPECT_EQ(t.LogFejl(), c.Fejl);
    EXPECT_EQ(t.FejlVinduer, c.Fejl.empty() ? 0 : 1);
    if (ok && c.Efter) c.Efter(t);
  }
}

// An amount with a decimal point reads the same on a Danish desktop as under C, and a decimal
// comma is no amount of a comma file.
TEST_F(KommaImport, ADecimalAmountReadsAlikeUnderEachLocale) {
  UnderEachLocale([this] {
    ASSERT_TRUE(Koer("PERSON,1\n0211,5.04\n")) << Log();
    EXPECT_DOUBLE_EQ(Felt("0211").GetBel(1, 1), 5.04);
    double v = 0;
    EXPECT_TRUE(ImportTalFraTekst("5.04", v));
    EXPECT_EQ(v, 5.04);
    EXPECT_TRUE(ImportTalFraTekst("-1.5E2", v));
    EXPECT_EQ(v, -150);
    v = 77;
    for (const char* bad : {"5,04", "1e16", "+-5", "inf"}) EXPECT_FALSE(ImportTalFraTekst(bad, v)) << bad;
    EXPECT_EQ(v, 77);
  });
}

// "." is the decimal mark of these files: "300.000" stays 300, and every amount with three digits
// after its point is logged as read and counted in the closing box; other amounts are not.
TEST_F(KommaImport, AnAmountWithThreeDigitsAfterItsPointIsLoggedAsReadAndCounted) {
  Stille = false;
  ASSERT_TRUE(Koer("PERSON,1\n0201,300.000\n0211,5.04\n0213,1.234\n0216,12.5\n0217,7\n")) << Log();
  EXPECT_EQ(Felt("0201").GetBel(1, 1), 300);
  EXPECT_DOUBLE_EQ(Felt("0213").GetBel(1, 1), 1.234);
  const std::string log = Log();
  EXPECT_NE(log.find("\r\nLinje 2: \"300.000\" er læst som 300,00; punktum er decimaltegn i kommafiler\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\r\nLinje 4: \"1.234\" er læst som 1,234; punktum er decimaltegn i kommafiler\r\n"), std::string::npos) << log;
  for (const char* ikke : {"5.04", "12.5", "Linje 6"}) EXPECT_EQ(log.find(ikke), std::string::npos) << ikke;
  ASSERT_EQ(P->Messages.size(), 1u);
  EXPECT_EQ(P->Messages[0], "Indlæsningen af data fra den kommaseparerede fil er foretaget.\r\n\r\n2 beløb med punktum og tre "
                            "cifre efter er læst med punktum som decimaltegn (fx \"300.000\" som 300,00); se " +
                                Dir.File("Import.log") + ".");
  // Without such amounts the box is as it was.
  P->Messages.clear();
  ASSERT_TRUE(Koer("PERSON,1\n0201,300\n"));
  EXPECT_EQ(P->Messages, std::vector<std::string>{"Indlæsningen af data fra den kommaseparerede fil er foretaget."});
}

TEST_F(KommaImport, ATreatyCountryNamesItsLineAndSetsThePersonsMatchingCredit) {
  struct TLand {
    const char* Dbo;
    int Person;
    const char* Navn;
    uint8_t Valg;  // the person's matching-credit choice on the line
  };
  // The countries' dividend modes: Belgien ordinary, Kina always, Tyrkiet ask, Grønland never.
  const TLand lande[] = {
      {"Belgien", 1, "Belgien", 1}, {"kina", 2, "Kina", 2}, {"Tyrkiet", 1, "Tyrkiet (Credit)", 2}, {"grønland", 2, "Grønland", 3}};
  int linje = 5;
  for (const TLand& l : lande) {
    SCOPED_TRACE(l.Dbo);
    const std::string fil = "PERSON," + std::to_string(l.Person) + "\nLANDLINJE," + std::to_string(linje) + "\nDBO," +
                            l.Dbo + "\n16093,1000\n";
    ASSERT_TRUE(Koer(fil)) << Log();
    EXPECT_EQ(Udland().HovedNavn(linje).Get(), l.Navn);
    const TLandBlok& b = Udland().Land(linje);
    EXPECT_EQ(b.Byte(TLandBlok::OfsPersonByte1246, l.Person), l.Valg);
    EXPECT_EQ(b.Byte(TLandBlok::OfsPersonByte1246, 3 - l.Person), 0);
    ++linje;
  }
  // A name no country begins with leaves the head's name empty.
  ASSERT_TRUE(Koer("PERSON,1\nLANDLINJE,12\nDBO,Xanadu\n16093,1\n")) << Log();
  EXPECT_EQ(Udland().HovedNavn(12).Get(), "");
  EXPECT_THROW(Udland().HovedNavn(4), ERangeError);
}

// A file of foreign income: the wage sections' and the country sections' answers and amounts,
// each on the line and for the person it names, and none of them refused.
TEST_F(KommaImport, AForeignIncomeFileLandsOnItsLines) {
  const std::string fil =
      "PERSON,1\nLANDLINJE,1\n16106,JA\n16142,JA\n16144,NEJ\n16145,JA\n16108,100\n16117,200\n16118,300\n"
      "16123,400\n"
      "PERSON,2\nLANDLINJE,2\n16106,NEJ\n16142,NEJ\n16144,JA\n16145,NEJ\n16108,110\n16117,210\n"
      // The answers of the other kind of line have no place here and are dropped.
      "16107,JA\n16146,JA\n"
      "PERSON,1\nLANDLINJE,6\nDBO,Belgien\n16107,JA\n16146,NEJ\n16148,JA\n16149,JA\n16117,500\n16118,600\n"
      "16142,JA\n";
  ASSERT_TRUE(Koer(fil)) << Log();
  EXPECT_EQ(LogFejl(), std::vector<std::string>{});
  TUdlandKompRec& u = Udland();
  const T33ABlok &l1 = u.Blok33AFor(1), &l2 = u.Blok33AFor(2);
  // Person 1 on line 1: the EU question, insured, the byte between and the Danish employer.
  EXPECT_EQ(l1.Byte(49, 1), 1);
  EXPECT_EQ(l1.Byte(481, 1), 1);
  EXPECT_EQ(l1.Byte(483, 1), 1);
  EXPECT_EQ(l1.Byte(485, 1), 0);
  EXPECT_EQ(l1.Bel(507, 1, 1), 100);
  EXPECT_EQ(l1.Bel(T33ABlok::OfsEngangsIndtaegt, 1, 1), 200);
  EXPECT_EQ(l1.Bel(T33ABlok::OfsEngangsUdgift, 1, 1), 300);
  // 16123, the contributions on the wage of 16122, is accepted; the store computes them anew.
  // A whole-year customer: the full-year column follows.
  EXPECT_EQ(l1.Bel(507, 1, 2), 100);
  EXPECT_EQ(l1.Byte(49, 2), 0);
  EXPECT_EQ(u.SektionFlag(1, 1), 1);
  // Person 2 on line 2.
  EXPECT_EQ(l2.Byte(49, 2), 0);
  EXPECT_EQ(l2.Byte(481, 2), 0);
  EXPECT_EQ(l2.Byte(485, 2), 1);
  EXPECT_EQ(l2.Bel(507, 2, 1), 110);
  EXPECT_EQ(l2.Bel(T33ABlok::OfsEngangsIndtaegt, 2, 1), 210);
  EXPECT_EQ(u.SektionFlag(2, 2), 1);
  // Person 1 on country line 6.
  const TLandBlok& b = u.Land(6);
  EXPECT_EQ(u.HovedNavn(6).Get(), "Belgien");
  EXPECT_EQ(b.Byte(66, 1), 1);
  EXPECT_EQ(b.Byte(1648, 1), 0);
  EXPECT_EQ(b.Byte(1650, 1), 1);
  EXPECT_EQ(b.Byte(1652, 1), 1);
  EXPECT_EQ(b.Bel(TLandBlok::OfsEngangsIndtaegt, 1, 1), 500);
  EXPECT_EQ(b.Bel(TLandBlok::OfsEngangsUdgift, 1, 1), 600);
  EXPECT_EQ(b.Byte(66, 2), 0);
}

TEST_F(KommaImport, LockedFieldsAndTheBusinessModuleSwitch) {
  AfhVirk = true;
  EXPECT_FALSE(Koer("PERSON,1\n237,100\n"));
  EXPECT_EQ(LogFejl(), std::vector<std::string>{Pre(2) + "Feltnummer 237 er et låst felt, \r\nnår virksomhedsmodul er aktiv."});
  EXPECT_TRUE(AfhVirk);
  EXPECT_TRUE(Koer("9999,JA\nPERSON,1\n237,100\n"));
  EXPECT_FALSE(AfhVirk);
  EXPECT_FALSE(S.ZediKunde().KundeObj->AfhVirksomhedsmodul);
  EXPECT_EQ(Felt("0237").GetBel(1, 1), 100);
  VPapirLaas = true;
  EXPECT_FALSE(Koer("PERSON,1\n310,1\n"));
  EXPECT_EQ(LogFejl(), std::vector<std::string>{Pre(2) + "Feltnummer 310 er et låst felt, \r\nnår Værdipapirmodul er aktiv."});
}

// Interactive: a fatal error box ends the run; a warning may be passed or stop it.
// An unreadable CPR number, municipality or postcode is logged and left out, but the rest of the
// file is imported and saved: the error window shows the log, and the comma file stays for it.
TEST_F(KommaImport, ALoggedRunLeavesOutAnUnreadableMasterDataValueAndImportsTheRest) {
  struct TUdeladt {
    const char* Navn;
    const char* Linje;
  } const tilfaelde[] = {
      {"CPR too short", "CPR,12"},
      {"CPR with a dash in the wrong place", "CPR,12037-51008"},
      {"postcode", "POSTNR,abc"},
      {"municipality", "KOMMUNENR,x1"},
  };
  for (const TUdeladt& c : tilfaelde) {
    SCOPED_TRACE(c.Navn);
    KommaImportTabel t;
    t.Stam().CprNr1 = StrToCpr("0101601234");
    t.Stam().PostNr[0] = 8000;
    t.Stam().KommuneNr[0] = 101;
    const std::string disk = ReadFileBytes(t.Dir.File(cFil));
    EXPECT_TRUE(t.Koer(std::string("PERSON,1\n") + c.Linje + "\nNAVN,Jens Hansen\n0211,300\n"));
    EXPECT_EQ(t.LogFejl(), std::vector<std::string>{Pre(2) + cKanIkke});
    EXPECT_EQ(t.FejlVinduer, 1);
    EXPECT_TRUE(PathExists(t.Dir.File("import.txt")));
    EXPECT_EQ(t.Felt("0211").GetBel(1, 1), 300);
    EXPECT_EQ(t.Stam().Navn1.Get(), "Jens Hansen");
    // The value in hand stays as it was.
    EXPECT_EQ(CprToStr(t.Stam().CprNr1), "0101601234");
    EXPECT_EQ(t.Stam().PostNr[0], 8000);
    EXPECT_EQ(t.Stam().KommuneNr[0], 101);
    EXPECT_NE(ReadFileBytes(t.Dir.File(cFil)), disk) << "the import is saved";
  }
}

TEST_F(KommaImport, InteractiveMessages) {
  EXPECT_FALSE(Koer("PERSON,3\n", true));
  ASSERT_EQ(P->Messages.size(), 1u);
  EXPECT_EQ(P->Messages[0], Pre(1) + "Person skal være 1 eller 2.\r\n\r\nImport af kommasepareretfil afbrydes nu!");

  P->Answers = {TModalResult::mrOk};
  EXPECT_TRUE(Koer("PERSON,1\nhej\nSTART,01.07.2009\nPERIODE,HEL\n0201,4000\n", true));
  ASSERT_EQ(P->Questions.size(), 1u);
  EXPECT_EQ(P->Questions[0],
            Pre(2) + cSepFejl + "\r\nVælg OK for fortsæt import eller Annuller for afbryd import");
  EXPECT_EQ(Felt("1201").GetBel(1, 2), 4000);
  EXPECT_EQ(Felt("1201").GetBel(1, 1), 0);

  P->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(Koer("PERSON,1\nCIVILSTAND,x\nSTART,01.07.2009\nPERIODE,HEL\n0201,1\n", true));
  EXPECT_EQ(Felt("1201").GetBel(1, 2), 4000);
  EXPECT_EQ(FejlVinduer, 0);
}

// The logged run: one error at the end, and the customer as it was in memory and on disk.
TEST_F(KommaImport, FailedLoggedRunChangesNothing) {
  ASSERT_TRUE(Koer("PERSON,1\n0211,300\nFRIVILLIGINDBETALING,01.03.2010\nINDBETALING,10\n"));
  const std::string foer = Tilstand();
  const std::string disk = ReadFileBytes(Dir.File(cFil));
  EXPECT_FALSE(Koer("PERSON,1\n0202,1000\nREM x\nNAVN,Hansen, Jens\nLANDLINJE,20\n", false, true));
  EXPECT_EQ(Log(), "Kvskat09 Version 1.00 build 1\r\n\r\n" + Pre(5) +
                       "Landlinje skal være 1..19\r\n-------> 'LANDLINJE,20'<-------\r\n");
  EXPECT_EQ(Tilstand(), foer);
  EXPECT_EQ(ReadFileBytes(Dir.File(cFil)), disk);
  EXPECT_EQ(FejlVinduer, 1);
  EXPECT_TRUE(PathExists(Dir.File("import.txt")));

  EXPECT_FALSE(Koer("PERSON,1\n0020,1\n"));
  EXPECT_EQ(LogFejl(), std::vector<std::string>{Pre(2) + "Feltnummer 020 eksisterer ikke."});
  EXPECT_TRUE(Koer("PERSON,1\n"));
  EXPECT_FALSE(PathExists(Dir.File("Import.log")));
}

// A foreign field on country line 3, the ship register's, finds no place: the import ends with
// the error and leaves the customer, the line's mark too, as it was.
TEST_F(KommaImport, AForeignFieldOnCountryLine3IsRefusedAndMarksNothing) {
  ASSERT_TRUE(Koer("PERSON,1\nLANDLINJE,5\n16093,100\n")) << Log();
  const std::string foer = Tilstand();
  for (const char* felt : {"16093", "16001"}) {
    SCOPED_TRACE(felt);
    EXPECT_FALSE(Koer(std::string("PERSON,1\nLANDLINJE,3\n") + felt + ",100\n"));
    EXPECT_EQ(LogFejl(), std::vector<std::string>{Pre(3) + "Feltnummer " + felt + " eksisterer ikke."});
    EXPECT_EQ(Tilstand(), foer);
    EXPECT_EQ(Udland().SektionFlag(3, 1), 0);
    EXPECT_EQ(Udland().SektionFlag(5, 1), 1);
  }
}

TEST_F(KommaImport, ResetClearsOnlyWhenAsked) {
  ASSERT_TRUE(Koer("PERSON,1\n0211,300\nFRIVILLIGINDBETALING,01.03.2010\nINDBETALING,10\n"));
  ASSERT_TRUE(Koer("PERSON,2\n0211,5\n"));
  EXPECT_EQ(Felt("0211").GetBel(1, 1), 300);
  EXPECT_EQ(S.ZediKunde().KundeObj->IndObj->Frivillige->GetIndbetalinger(1).Count(), 1);
  ASSERT_TRUE(Koer("PERSON,2\n0211,6\n", false, true));
  EXPECT_EQ(Felt("0211").GetBel(1, 1), 0);
  EXPECT_EQ(Felt("0211").GetBel(2, 1), 6);
  EXPECT_EQ(S.ZediKunde().KundeObj->IndObj->Frivillige->GetIndbetalinger(1).Count(), 0);
}

TEST_F(KommaImport, MissingFileIsToldAndNothingChanges) {
  const std::string foer = Tilstand();
  TKommaImportValg v;
  v.Stille = true;
  v.KommaFil = Dir.File("findes.ikke");
  bool imported = true, afh = false;
  TPromptOverride o(P);
  EXPECT_FALSE(RunKommaImport(S, v, imported, afh));
  EXPECT_FALSE(imported);
  ASSERT_EQ(P->Messages.size(), 1u);
  EXPECT_EQ(P->Messages[0], "Kan ikke finde den kommaseparerede fil " + v.KommaFil + "!");
  EXPECT_EQ(Tilstand(), foer);
}

// A couple, person 2 part-year, written as a comma file with every importable amount field by
// number, imported with reset into a new customer.
TEST_F(KommaImport, RoundTripOfAFixtureCustomer) {
  auto vaerdi = [](int nr, int p) { return static_cast<double>(nr * 10 + p); };
  auto blok = [](int nr) {
    for (const TIntPair& a : kAndenBlok)
      if (a.First == nr) return a.Second;
    return nr;
  };
  std::string fil = "CIVILSTAND,GIFT\r\nSAMMEADRESSE,NEJ\r\n";
  const char* navne[] = {"Jens Hansen", "Åse Ærø"};
  for (int p = 1; p <= 2; ++p) {
    fil += "PERSON," + std::to_string(p) + "\r\nNAVN," + navne[p - 1] + "\r\nCPR," + (p == 1 ? "0101701234" : "0202721236") +
           "\r\nADRESSE_1,Vejen " + std::to_string(p) + "\r\nADRESSE_4,Sted\r\nPOSTNR,800" + std::to_string(p) +
           "\r\nTLF,1234567" + std::to_string(p) + "\r\nBEREGN,FORSKUDSSKAT\r\nKOMMUNENR,101\r\n";
    if (p == 2) fil += "START,01.04.2009\r\n";
    fil += "184,PSL\r\n340,2\r\n727,1\r\n9003,Tekst" + std::to_string(p) + "\r\n142,JA\r\n2116,JA\r\n";
    for (int nr : kBeloebFelter) {
      if (blok(nr) != nr) continue;
      fil += std::to_string(nr) + "," + std::to_string(static_cast<int>(vaerdi(nr, p))) + "\r\n";
    }
    fil += "FRIVILLIGINDBETALING,01.03.2010\r\nINDBETALING,1000\r\nFRIVILLIGINDBETALING,02.05.2010\r\nAFDRAG," +
           std::to_string(200 * p) + "\r\n";
    fil += "REGNSKABSOPL,1\r\n603,JA\r\n607,Nej\r\n641,5000\r\n602,1234567" + std::to_string(p) + "\r\n";
    fil += "LANDLINJE,5\r\nDBO,Belgien\r\n16082,01.04.2009\r\n16093,1000\r\n16090,kode\r\n";
  }
  ASSERT_TRUE(Koer(fil, false, true)) << Log();

  const TStamdataRec& st = Stam();
  EXPECT_EQ(st.CivilSt, 1);
  EXPECT_EQ(st.Navn1.Get(), "Jens Hansen");
  EXPECT_EQ(st.Navn2.Get(), "Åse Ærø");
  EXPECT_EQ(st.CprNr1, StrToCpr("0101701234"));
  EXPECT_EQ(st.Adresse[1][0].Get(), "Vejen 2");
  EXPECT_EQ(st.Adresse[0][3].Get(), "Sted");
  EXPECT_EQ(st.PostNr[1], 8002);
  EXPECT_EQ(st.Telefon[0].Get(), "12345671");
  EXPECT_EQ(st.KommuneNr[1], 101);
  EXPECT_EQ(st.SkplStart[1], D(1, 4, 2009));
  EXPECT_EQ(st.SkplStart[0], D(1, 1, 2009));
  TIndRec& r = S.Kunde().RecInd;
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(S.Kunde().RecInd.Bytes("2901").Value[p - 1], 2);
    EXPECT_EQ(S.Kunde().RecInd.Bytes("0184").Value[p - 1], 3);
    EXPECT_EQ(S.Kunde().RecInd.Bytes("0340").Value[p - 1], 2);
    EXPECT_EQ(S.Kunde().RecInd.Bytes("0727").Value[p - 1], 1);
    EXPECT_EQ(S.Kunde().RecInd.Tekst("9003").Value[p - 1].Get(), "TEKST" + std::to_string(p));
    EXPECT_EQ(S.Kunde().RecInd.Bytes("0142").Value[p - 1], 1);
    EXPECT_EQ(S.Kunde().RecInd.Bytes("2116").Value[p - 1], 1);
    const auto& fri = S.ZediKunde().KundeObj->IndObj->Frivillige->GetIndbetalinger(p);
    EXPECT_EQ(fri.Count(), 2);
    TVirkRegnskOplRec v{};
    GetVirkRegnskOplRecord(S, 1, v);
    EXPECT_EQ(v.ByteFelter[0].Value[p - 1], 1);
    EXPECT_EQ(v.ByteFelter[4].Value[p - 1], 1);
    EXPECT_EQ(v.BelobFelter[0].GetBel(p, 1), 5000);
    // Each person's business number lands in that person's own text.
    EXPECT_EQ((p == 1 ? v.CVR : v.SE).Get(), "1234567" + std::to_string(p));
    TLandBlok& land = Udland().Land(5);
    EXPECT_EQ(land.LandNavn().Get(), "Belgien");
    EXPECT_EQ(land.Bel(894, p, 1), 1000);
    EXPECT_EQ(land.PeriodeStart(p), D(1, 4, 2009));
    EXPECT_EQ(land.Tekst11(p).Get(), "KODE");
    EXPECT_EQ(Udland().SektionFlag(5, p), 1);
  }
  // Every other amount stands as written.
  std::string anderledes;
  for (int nr : kBeloebFelter) {
    if (blok(nr) != nr) continue;
    const TFeltCelle& c = r.Belob(TPrvdZediKundeObj::FormatFeltNr(nr));
    if (c.GetBel(1, 1) != vaerdi(nr, 1) || c.GetBel(2, 1) != vaerdi(nr, 2)) anderledes += " " + std::to_string(nr);
  }
  // PSL rules out the eleven scheme fields, which the run clears; 450 and 453 are totals the
  // follow-up recomputation derives.
  EXPECT_EQ(anderledes, " 205 226 227 230 241 280 431 432 434 440 445 450 453");
  for (const char* nr : {"0205", "0280", "0445"}) EXPECT_EQ(r.Belob(nr).GetBel(2, 1), 0) << nr;
}

TEST(KommaImportFelter, NormaliserFeltNr) {
  const std::pair<const char*, const char*> t[] = {{"201", "1201"}, {"202", "1201"}, {"0201", "1201"},
                                                   {"0202", "1201"}, {"204", "304"},  {"0204", "304"},
                                                   {"0439", "3439"}, {"0020", "020"}, {"0211", "211"},
                                                   {"16085", "16085"}, {"311", "1311"}, {"0000", "000"}};
  for (auto [ind, ud] : t) {
    std::string k = ind;
    NormaliserFeltNr(k);
    EXPECT_EQ(k, ud) << ind;
  }
}

TEST(KommaImportVirkFil, KundeLinje) {
  struct {
    const char* Linje;
    bool Ventet;
  } t[] = {
      {"1010,\"4711\"", true},          {"1010,\"4711\",x", true},  {"1010, \"4711\" ", true},
      {"1010,4711", false},             {"1010,\"4712\"", false},   {"1010", false},
      {"1010,\"", false},               {"1010,x\"k4711\"", false}, {"1010,\"ab\"", false},
  };
  for (auto c : t) EXPECT_EQ(IsKundeLinje(c.Linje, ",", "\"", "4711"), c.Ventet) << c.Linje;
  EXPECT_TRUE(IsKundeLinje("1010;'ab'", ";", "'", "AB"));
}

TEST(KommaImportVirkFil, FindKundeIVirkFil) {
  TTempDir d;
  WriteFileBytes(d.File("a.frr"), "1000,\"4711\"\r\n1010,\"4712\"\r\n");
  WriteFileBytes(d.File("b.frr"), "1000,x\r\n1010,\"4711\"\r\n");
  EXPECT_FALSE(FindKundeIVirkFil("4711", d.File("a.frr"), ",", "\""));
  EXPECT_TRUE(FindKundeIVirkFil("4711", d.File("b.frr"), ",", "\""));
  EXPECT_FALSE(FindKundeIVirkFil("4711", d.File("c.frr"), ",", "\""));
}

}  // namespace
