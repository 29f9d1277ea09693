// Settings files on a full disk: every writer of an INI file or of the registry store replaces the
// file whole, so a write that fails at any of its file calls leaves the file byte for byte as it
// was, and the refusal is Danish, names the file and says that the disk is full.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unistd.h>

#include "base/inifiles.h"
#include "base/registry.h"
#include "base/sysregi.h"
#include "common/tempenv.h"
#include "data/dataind.h"
#include "filfejl.h"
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
  };
  for (const TSkriver& w : skrivere) {
    SCOPED_TRACE(w.Navn);
    TSettingsSandbox box;
    WriteFileBytes(KvIni(box), "[Kundeliste]\r\nBrugKundeliste=1\r\n[ImportSettings]\r\nSeparatortegn=,\r\n");
    {
      TRegistry reg;
      reg.OpenKey("Software\\Zazereru Dudidazedu\\Test", true);
      reg.WriteString("Sti", "/gammel/sti");
    }
    const std::string fil = w.Fil(box), foer = ReadFileBytes(fil);
    ASSERT_FALSE(foer.empty());
    const int antal = TaelFilKald([&] { w.Skriv(box); }).Antal;
    const std::string efter = ReadFileBytes(fil);
    ASSERT_NE(efter, foer);
    int fejlede = 0;
    for (int at = 1; at <= antal; ++at) {
      SCOPED_TRACE(at);
      WriteFileBytes(fil, foer);
      // 0: written; 1: refused with the file's name and the full disk; 2: refused otherwise.
      const int kode = KoerMedFilFejl(TFilFejl::Fejl, at, [&] {
        try {
          w.Skriv(box);
          _exit(0);
        } catch (const std::exception& e) {
          const std::string m = e.what();
          _exit(m.find(fil) != std::string::npos && m.find("disken er fuld") != std::string::npos ? 1 : 2);
        }
      });
      ASSERT_NE(kode, 2);
      if (kode == 0) {
        EXPECT_EQ(ReadFileBytes(fil), efter);
        continue;
      }
      ++fejlede;
      EXPECT_EQ(ReadFileBytes(fil), foer);
    }
    EXPECT_GT(fejlede, 0);
  }
}

}  // namespace

#endif
