// Settings files on a full disk: every writer of an INI file or of the registry store replaces the
// file whole, so a write that fails at any of its file calls leaves the file byte for byte as it
// was, and the refusal is Danish, names the file and says that the disk is full.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unistd.h>

#include "base/checkdatapaths.h"
#include "base/inifiles.h"
#include "base/registry.h"
#include "base/sysregi.h"
#include "common/tempenv.h"
#include "data/dataind.h"
#include "fuldtdrev.h"
#include "platform/folders.h"
#include "platform/regstore.h"

#ifndef KV_NO_FILE_FAULTS

namespace {

struct TSkriver {
  const char* Navn;
  std::string (*Fil)(const TSettingsSandbox&);  // the file the writer replaces
  std::function<void(const TSettingsSandbox&)> Skriv;
};

std::string KvIni(const TSettingsSandbox& box) { return box.Dir.File("KV.INI"); }
std::string Hive(const TSettingsSandbox&) { return RegStoreFile(TRegHive::CurrentUser); }

TEST(IndstillingsfilPaaFuldtDrev, ErSomFoerOgFejlenNaevnerFilenPaaDansk) {
  const TSkriver skrivere[] = {
      {"the business import's settings", KvIni,
       [](const TSettingsSandbox& box) {
         TImportIndstillinger s;
         s.Separatortegn = ";";
         s.TekstIndikator = "'";
         s.Silent = false;
         s.Delete = false;
         s.Extension = "csv";
         SkrivImportIndstillinger(box.Dir.Path.string(), s);
       }},
      {"one key", KvIni, [](const TSettingsSandbox& box) { TIniFile(KvIni(box)).WriteString("Kundeliste", "BrugKundeliste", "0"); }},
      {"a key and its emptied section", KvIni,
       [](const TSettingsSandbox& box) { DeleteIniKey(KvIni(box), "Kundeliste", "BrugKundeliste"); }},
      {"a registry value", Hive,
       [](const TSettingsSandbox&) {
         TRegistry reg;
         reg.OpenKey("Software\\Zazereru Dudidazedu\\Test", true);
         reg.WriteString("Sti", "/ny/sti");
       }},
      {"several registry values of one key", Hive,
       [](const TSettingsSandbox&) {
         ChangeRegDB(0, "Software\\Zazereru Dudidazedu\\Test", [](TRegistry& reg) {
           reg.WriteString("Sti", "/ny/sti");
           reg.WriteInteger("Antal", 2);
           reg.DeleteValue("Gammel");
         });
       }},
  };
  for (const TSkriver& w : skrivere) {
    SCOPED_TRACE(w.Navn);
    TSettingsSandbox box;
    WriteFileBytes(KvIni(box), "[Kundeliste]\r\nBrugKundeliste=1\r\n[ImportSettings]\r\nSeparatortegn=,\r\n");
    {
      TRegistry reg;
      reg.OpenKey("Software\\Zazereru Dudidazedu\\Test", true);
      reg.WriteString("Sti", "/gammel/sti");
      reg.WriteString("Gammel", "x");
    }
    const std::string fil = w.Fil(box), foer = ReadFileBytes(fil);
    ASSERT_FALSE(foer.empty());
    ErSomFoerPaaFuldtDrev(fil, foer, [&] { w.Skriv(box); });
  }
}

// The writability test of TQDATA.INI leaves the file as it was whatever call fails, and a call
// that fails the replacement makes it read-only; a missing file is not made.
TEST(IndstillingsfilPaaFuldtDrev, SkrivbarhedsproevenEfterladerIntet) {
  TSettingsSandbox box;
  const std::string fil = box.WindowsFile(cTqDataIni);
  EXPECT_FALSE(TqDataIniIsReadOnly());
  EXPECT_FALSE(PlatformFileExists(fil));

  const std::string foer = "[TQPath]\r\nTQSti=/gammel/data\r\n\r\n;  ikke normaliseret\n";
  WriteFileBytes(fil, foer);
  const int antal = TaelFilKald([] { EXPECT_FALSE(TqDataIniIsReadOnly()); }).Antal;
  ASSERT_GT(antal, 0);
  EXPECT_EQ(ReadFileBytes(fil), foer);
  int skrivebeskyttet = 0;
  for (int at = 1; at <= antal; ++at) {
    SCOPED_TRACE(at);
    WriteFileBytes(fil, foer);
    skrivebeskyttet += KoerMedFilFejl(TFilFejl::Fejl, at, [] { _exit(TqDataIniIsReadOnly() ? 1 : 0); });
    EXPECT_EQ(ReadFileBytes(fil), foer);
  }
  EXPECT_GT(skrivebeskyttet, 0);
}

}  // namespace

#endif
