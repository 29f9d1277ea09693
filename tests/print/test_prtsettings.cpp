// Settings, their objects, embedded pages, page parts and document pages: start values,
// copies, records and dumps.
#include <gtest/gtest.h>

#include <memory>

#include "print/prtdocpage.h"
#include "print/prtsettings.h"
#include "printtestutil.h"

namespace {

class TStubProgPrint : public TProgPrint0 {
public:
  double GetLeftMargin() const override { return 2.0; }
  double GetRightMargin() const override { return 1.5; }
  uint8_t GetPrintOrient() const override { return poPortrait; }
  bool GetFormFooterFirst() const override { return false; }
};

TEST(Settings, StartValuesWithAndWithoutAComponent) {
  TSettingsRec r;
  InitSettings(r);
  EXPECT_EQ(r.PrintOrient, poLandscape);
  EXPECT_EQ(r.LeftMargin, 0.0);
  EXPECT_EQ(r.LineSpace, 1.0);
  EXPECT_EQ(r.FontName, "Times New Roman");
  EXPECT_EQ(r.FontSize, 12);
  TStubProgPrint pp;
  InitSettings(r, &pp);
  EXPECT_EQ(r.PrintOrient, poPortrait);
  EXPECT_EQ(r.LeftMargin, 2.0);
  EXPECT_EQ(r.RightMargin, 1.5);
  EXPECT_EQ(r.TopMargin, 0.0);
}

TEST(Settings, FontCodesAlwaysSeven) {
  TSettingsObj s;
  auto codes = s.FontCodes();
  ASSERT_EQ(codes->GetCount(), 7);
  std::string text;
  for (int32_t i = 0; i < 7; ++i) text += codes->GetItem(i)->AsText();
  EXPECT_EQ(text,
            "<FONTNAME:Times New Roman><FONTSIZE:12><BOLD:false><ITALIC:false><UNDERLINE:false>"
            "<STRIKEOUT:false><FONTCOLOR:0>");
}

TEST(Settings, CopiesKeepTheirClass) {
  TSettingsLeadObj lead;
  lead.Settings.FontSize = 9;
  auto c = lead.CreateCopy();
  ASSERT_EQ(typeid(*c), typeid(TSettingsLeadObj));
  EXPECT_EQ(static_cast<TSettingsLeadObj&>(*c).Settings.FontSize, 9);

  TTblHeadObj head;
  head.Page->GetLine(0)->AddCode(new TCodeStrObj(0, "Kolonne"));
  auto hc = head.CreateCopy();
  ASSERT_EQ(typeid(*hc), typeid(TTblHeadObj));
  auto& h2 = static_cast<TTblHeadObj&>(*hc);
  EXPECT_TRUE(head.Page->IsEqual(h2.Page.get()));
  EXPECT_NE(h2.Page->GetLine(0), head.Page->GetLine(0));
  EXPECT_EQ(typeid(*TTblFootObj().CreateCopy()), typeid(TTblFootObj));
}

TEST(Settings, RecordStreamsTheFontNameAsZeros) {
  TSettingsObj s;
  s.Settings.FontBold = true;
  const std::string r = RecordOf(s);
  ASSERT_EQ(r.size(), 2u + 73);
  EXPECT_EQ(r.substr(0, 2), std::string("\x71\x08", 2));  // 2161
  EXPECT_EQ(r.substr(2 + 56, 4), std::string(4, '\0'));
  EXPECT_EQ(r[2 + 64], 1);
  EXPECT_EQ(static_cast<uint8_t>(r[2 + 72]), poLandscape);
}

TEST(Settings, DumpsMatchGoldenFiles) {
  TSettingsObj s;
  s.Settings.LeftMargin = 2.5;
  s.Settings.PrintOrient = poPortrait;
  s.Settings.FontItalic = true;
  const std::string d = DumpOf([&](std::ostream& os) { s.WriteToText(os, 1); });
  EXPECT_NE(d.find("  ORIENT           Portrait\n"), std::string::npos) << d;
  ExpectGolden("settings.txt", d);
}

TEST(PageParts, HeaderCopyHasANewTable) {
  THeaderObj h;
  h.Settings.TopMargin = 1.0;
  h.Page->GetLine(0)->AddCode(new TCodeStrObj(0, "Side"));
  h.Tab->AddTab(tab_Left, 3.0);
  h.Table->GetCell(0)->SetWidth(4.0f);
  auto c = h.CreateCopy();
  ASSERT_EQ(typeid(*c), typeid(THeaderObj));
  auto& hc = static_cast<THeaderObj&>(*c);
  EXPECT_TRUE(hc.Settings == h.Settings);
  EXPECT_TRUE(hc.Page->IsEqual(h.Page.get()));
  EXPECT_EQ(hc.Tab->GetTabCount(), 1);
  EXPECT_EQ(hc.Table->GetCellCount(), 0);
  EXPECT_EQ(typeid(*TFooterObj().CreateCopy()), typeid(TFooterObj));
}

TEST(PageParts, DocumentPageCopyOwnsItsParts) {
  TDocuPageObj p;
  p.Page->GetLine(0)->AddCode(new TCodeStrObj(0, "Krop"));
  p.Header->Page->GetLine(0)->AddCode(new TCodeStrObj(0, "Hoved"));
  auto c = std::unique_ptr<TDocuPageObj>(static_cast<TDocuPageObj*>(p.CreateCopy().release()));
  c->GetLine(0)->AddCode(new TCodeSingObj(csk_CR));
  c->Header->Page->GetLine(0)->ClearCodes(true);
  EXPECT_EQ(p.GetLine(0)->GetCodeCount(), 1);
  EXPECT_EQ(p.Header->Page->GetLine(0)->GetCodeCount(), 1);
  EXPECT_NE(c->Footer.get(), p.Footer.get());
  EXPECT_EQ(c->Flag, 1);
}

TEST(PageParts, MissingTabListIsSavedEmpty) {
  TSingDocuObj a, b;
  b.Tab.reset();
  EXPECT_EQ(RecordOf(a), RecordOf(b));
  const std::string r = RecordOf(TDocuPageObj());
  EXPECT_EQ(r.substr(0, 2), std::string("\xAC\x08", 2));  // 2220
  EXPECT_EQ(r.substr(r.size() - 6), std::string("\xDE\x08\0\0\0\0", 6));  // the horizontal parts, 2270
}

TEST(PageParts, PageDumpShowsHeaderBodyFooter) {
  TDocuPageObj p;
  p.Page->GetLine(0)->AddCode(new TCodeStrObj(0, "Krop"));
  p.Header->Page->GetLine(0)->AddCode(new TCodeStrObj(0, "Hoved"));
  p.Footer->Page->GetLine(0)->AddCode(new TCodeStrObj(0, "Fod"));
  p.Tab->AddTab(tab_Right, 10.0);
  const std::string d = DumpOf([&](std::ostream& os) { p.DumpToText(os, 0); });
  const size_t header = d.find("**** HEADER ****"), begin = d.find("**** BEGIN BODY ****"),
               end = d.find("**** END BODY ****"), footer = d.find("**** FOOTER ****"), count = d.find("Count      =0");
  EXPECT_LT(header, begin);
  EXPECT_LT(begin, d.find("\"Krop\""));
  EXPECT_LT(d.find("\"Krop\""), end);
  EXPECT_LT(end, footer);
  EXPECT_LT(footer, count);
  EXPECT_NE(d.find("HorzPageNr =0"), std::string::npos);
  ExpectGolden("docupage.txt", d);
}

}  // namespace
