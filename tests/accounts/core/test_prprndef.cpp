// The store of the statement line layouts: the catalogue the default settings give, what the
// print settings switch, and how a printout takes its layouts.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "accounts/core/statements/prprndef.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/settings/settings.h"
#include "common/hiprintlisting.h"
#include "common/tempenv.h"
#include "print/hiprntnt.h"
#include "print/printtestutil.h"

namespace {

class PrPrnDef : public ::testing::Test {
public:
  PrPrnDef() {
    CreatePRSettings(Session);
    Context.Settings = &Session.Settings;
  }
  template <class S, class V>
  void Set(const std::string& name, const V& value) {
    SettingAs<S>(*Session.Settings.FindSetting(name)).SetValue(value);
  }
  const TSectionDef& Def(const std::string& name) {
    const TSectionDef* d = Store.FindSectionDef(name);
    EXPECT_TRUE(d) << name;
    return *d;
  }

  TSettingsSandbox Box;
  TPRKundeSession Session;
  TPRPrintContext Context;
  TfPRPrnDf Store{&Context};
};

// Every attribute of the stored layouts, the leaders and double lines included.
std::string CatalogueListing(const TfPRPrnDf& store) {
  THiPrintNT all;
  std::ostringstream extra;
  for (const std::string& base : store.SectionDefNames())
    for (const char* suffix : {"_YES", "_NO"}) {
      const TSectionDef& d = *store.FindSectionDef(base + suffix);
      all.SectionDefs.Add(d.CreateCopy());
      extra << d.Name << " fill=";
      for (int32_t k = 0; k < d.CellCount; ++k)
        extra << (k < static_cast<int32_t>(d.FillOn.size()) && d.FillOn[k] ? d.FillChars[k] : '-');
      extra << " double=";
      for (int32_t k = 0; k < d.CellCount; ++k) extra << (k ? "," : "") << HiPrintNumber(d.BotLine2Dist(k));
      extra << "\n";
    }
  return HiPrintDefListing(all) + extra.str();
}

TEST_F(PrPrnDef, TheDefaultCatalogue) {
  Store.BuildSectionDefs();
  const std::vector<std::string> names = Store.SectionDefNames();
  ASSERT_EQ(names.size(), 31u);
  EXPECT_EQ(names[0], "PAGEHEADER");
  EXPECT_EQ(names[1], "UDSKRIFTOVER1VENSTRE");
  EXPECT_EQ(names[6], "BLANKLINIE");
  EXPECT_EQ(names[20], "SUMTYPE-FED TEKST");
  EXPECT_EQ(names[30], "TOTALTYPE2-FED");
  ExpectGolden("../accounts/prprndef_default.txt", CatalogueListing(Store));

  // A statement line is half a centimetre high in the written document.
  THiPrintNT hi;
  ASSERT_TRUE(Store.UseSectionDef("NormType", hi, true));
  hi.AddSectionTo(ot_Both, sk_Body, "NORMTYPE_YES", {"Løn", "", "", "1.000", "900"});
  hi.InitRTF(false, 29.7, 21, 2, 2, 2, 2, 1, 1);
  EXPECT_NE(hi.GetRTF().find("\\trrh283"), std::string::npos);
}

// Rebuilding replaces the catalogue; it does not append to it.
TEST_F(PrPrnDef, ARebuildFollowsTheSettings) {
  Store.BuildSectionDefs();
  Set<TBooleanSetting>("Grafik", false);
  Store.BuildSectionDefs();
  EXPECT_EQ(Store.SectionDefNames().size(), 31u);
  EXPECT_EQ(Def("NORMTYPE_YES").LeftLines[0], 0);
  EXPECT_FALSE(Context.GrafikOn);
}

TEST_F(PrPrnDef, TheSwitches) {
  struct Case {
    const char* What;
    std::function<void(PrPrnDef&)> Setup;
    std::function<void(PrPrnDef&)> Check;
  };
  const auto fills = [](const TSectionDef& d) {
    std::string s;
    for (int32_t k = 0; k < d.CellCount; ++k) s += d.FillOn[k] ? d.FillChars[k] : '-';
    return s + "/" + std::to_string(d.FillSpaces[0]);
  };
  const Case cases[] = {
      {"frames on every side, no leaders, grey headings", [](PrPrnDef&) {},
       [&](PrPrnDef& t) {
         for (const char* name : {"NORMTYPE_YES", "SUMTYPE_NO", "OVERSKRIFTTYPE6_YES"}) {
           const TSectionDef& d = t.Def(name);
           for (int32_t k = 0; k < d.CellCount; ++k) {
             EXPECT_EQ(d.TopLines[k], 1) << name;
             EXPECT_EQ(d.BotLines[k], 1) << name;
             EXPECT_EQ(d.LeftLines[k], 1) << name;
             EXPECT_EQ(d.RightLines[k], 1) << name;
           }
           EXPECT_EQ(fills(d).substr(0, 1), "-") << name;
         }
         for (const char* name : {"OVERSKRIFTTYPE1_NO", "OVERSKRIFTTYPE3_NO", "OVERSKRIFTTYPE4_YES", "OVERSKRIFTTYPE7_YES"})
           EXPECT_EQ(t.Def(name).Shades[0], 0xC8C8C8) << name;
         EXPECT_EQ(t.Def("OVERSKRIFTTYPE2_YES").Shades[0], 0xFFFFFF);
       }},
      {"without frames the dots follow the setting",
       [](PrPrnDef& t) {
         t.Set<TBooleanSetting>("Grafik", false);
         t.Set<TBooleanSetting>("Udpunkt", true);
       },
       [&](PrPrnDef& t) {
         EXPECT_EQ(fills(t.Def("NORMTYPE_YES")), ".----/0");
         EXPECT_EQ(fills(t.Def("SUMTYPE1-FT-DU_NO")), ".---/0");
         EXPECT_EQ(fills(t.Def("OVERSKRIFTTYPE6_YES")), "-----/0");
         EXPECT_EQ(fills(t.Def("OVERSKRIFTTYPE1_YES")), "-----/0");
         // Frames off, but "1" lines stay.
         EXPECT_EQ(t.Def("NORMTYPE_YES").TopLines[0], 0);
         EXPECT_EQ(t.Def("OVERSKRIFTTYPE6_YES").BotLines[0], 1);
         EXPECT_EQ(t.Def("SUMTYPE_YES").BotLines, (std::vector<int32_t>{0, 0, 0, 1, 1}));
         EXPECT_EQ(t.Def("OVERSKRIFTTYPE1_YES").Shades[0], 0xFFFFFF);
       }},
      {"an unshaded last year: heading colour on headings, white on lines", [](PrPrnDef&) {},
       [](PrPrnDef& t) {
         EXPECT_EQ(t.Def("OVERSKRIFTTYPE1_YES").Shades[4], 0xC8C8C8);
         EXPECT_EQ(t.Def("NORMTYPE_YES").Shades[4], 0xFFFFFF);
       }},
      {"a shaded last year of half grey",
       [](PrPrnDef& t) {
         t.Set<TBooleanSetting>("RasterExAar", true);
         t.Set<TIntegerSetting>("BaggrundExAar", 5);
       },
       [](PrPrnDef& t) {
         EXPECT_EQ(t.Def("OVERSKRIFTTYPE1_YES").Shades[4], 0x808080);
         EXPECT_EQ(t.Def("NORMTYPE_YES").Shades[4], 0x808080);
         EXPECT_EQ(t.Def("NORMTYPE_YES").Shades[3], 0xFFFFFF);
         EXPECT_EQ(t.Def("NORMTYPE_NO").Shades[3], 0xFFFFFF);
       }},
      {"a font size that is no number is 10 points",
       [](PrPrnDef& t) {
         t.Set<TStringSetting>("GenerelStr", std::string("abc"));
         t.Set<TStringSetting>("UdskOverStr", std::string("12"));
       },
       [](PrPrnDef& t) {
         EXPECT_EQ(t.Def("NORMTYPE_YES").Fonts[0].GetSize(), 10);
         EXPECT_EQ(t.Def("OVERSKRIFTTYPE4_YES").Fonts[0].GetSize(), 16);
         EXPECT_EQ(t.Def("UDSKRIFTOVER2CENTER_NO").Fonts[0].GetSize(), 12);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Set<TBooleanSetting>("Grafik", true);
    Set<TBooleanSetting>("Udpunkt", false);
    Set<TBooleanSetting>("RasterExAar", false);
    Set<TIntegerSetting>("BaggrundExAar", 0);
    Set<TStringSetting>("GenerelStr", std::string("10"));
    Set<TStringSetting>("UdskOverStr", std::string("10"));
    c.Setup(*this);
    Store.BuildSectionDefs();
    c.Check(*this);
  }
}

TEST_F(PrPrnDef, TheHeadingLayoutOfTheTypography) {
  const std::pair<const char*, const char*> cases[] = {
      {"Type-1", "UDSKRIFTOVER1VENSTRE"}, {"Type-2", "UDSKRIFTOVER1CENTER"}, {"Type-3", "UDSKRIFTOVER2VENSTRE"},
      {"Type-4", "UDSKRIFTOVER2CENTER"},  {"Type-5", "UDSKRIFTOVER3VENSTRE"}, {"Type-6", "KALDERENS"},
      {"type-1", "KALDERENS"},
  };
  for (const auto& [typo, expected] : cases) {
    Set<TStringSetting>("UdskOverTypo", std::string(typo));
    std::string name = "KALDERENS";
    TfPRPrnDf::GetHeadingSectionName(&Context, name);
    EXPECT_EQ(name, expected) << typo;
  }
  EXPECT_EQ(Store.GetHeadingSectionName(), "") << "the store's own caller starts empty";
}

TEST_F(PrPrnDef, APrintoutTakesEachLayoutOnce) {
  Store.BuildSectionDefs();
  const auto names = [](const THiPrintNT& hi) {
    std::vector<std::string> n;
    for (int32_t i = 0; i < hi.SectionDefs.GetCount(); ++i)
      n.push_back(static_cast<const TSectionDef*>(hi.SectionDefs.GetItem(i))->Name);
    return n;
  };
  THiPrintNT hi;
  EXPECT_TRUE(Store.UseSectionDef("NormType", hi, true));
  EXPECT_EQ(names(hi), (std::vector<std::string>{"BLANKLINIE_YES", "NormType_YES"}));
  EXPECT_TRUE(Store.UseSectionDef("NORMTYPE", hi, true));
  EXPECT_EQ(hi.SectionDefs.GetCount(), 2);
  EXPECT_FALSE(Store.UseSectionDef("UKENDT", hi, false));
  EXPECT_EQ(names(hi), (std::vector<std::string>{"BLANKLINIE_YES", "NormType_YES", "BLANKLINIE_NO"}));

  // A layout the printout has keeps its old look after a rebuild.
  Set<TBooleanSetting>("Grafik", false);
  Store.BuildSectionDefs();
  EXPECT_TRUE(Store.UseSectionDef("NormType", hi, true));
  EXPECT_EQ(hi.FindSectionDef("NORMTYPE_YES")->LeftLines[0], 1);
  // The copies are the printout's own.
  Store.ClearSectionDefs();
  EXPECT_EQ(hi.FindSectionDef("NORMTYPE_YES")->CellCount, 5);
  EXPECT_FALSE(Store.UseSectionDef("NormType", hi, true));
}

}  // namespace
