// Any sequence of building calls gives a document that paginates, draws, prints and dumps
// without touching freed memory or leaking, also when a build is abandoned and started again.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "print/prtdocu.h"
#include "print/prtfixed.h"

namespace {

class TFuzzDocu : public TDocuObj {
public:
  using TDocuObj::TDocuObj;
  void GetHeader(bool isForm) override {
    AddText(isForm ? "Forside" : "Side");
    AddUserCode(false, "nr");
    NewLine();
  }
  void GetFooter(bool) override { AddUserCode(false, "fod"); }
  void GetUserCode2(uint8_t, uint16_t page, uint16_t total, std::string& s) override {
    s = "#B" + std::to_string(page) + "#b/" + std::to_string(total);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 300) return 0;
  TPrtEngineState state;
  TFixedMetricPrinter printer;
  TTransObj trans(printer, nullptr, state);
  TFuzzDocu docu(state);
  TTableObj table;
  table.GetCell(0)->SetWidth(1.5f);
  table.GetCell(1)->SetWidth(2);
  table.GetCell(1)->Rec.CellTyp = RightCell;
  table.GetCell(2)->SetWidth(3);
  table.GetCell(2)->Rec.FillOn = true;
  table.GetCell(2)->Rec.CellWrapOn = false;
  table.CalcPositions();
  TCodeTabObj tabs;
  tabs.AddTab(tab_Right, 10);
  tabs.AddTab(tab_Decimal, 14);
  docu.StartDocument(&trans);
  docu.SetTable(&table);
  int depth = 0;
  for (size_t i = 0; i < size; ++i) {
    const uint8_t b = data[i];
    const uint8_t arg = i + 1 < size ? data[i + 1] : 0;
    switch (b % 16) {
      case 0: docu.AddText("tekst " + std::to_string(arg)); break;
      case 1: docu.AddText("a#Bfed#b og #Ttab 1.234,5"); break;
      case 2: docu.NewLine(); break;
      case 3: docu.AddPageBreak(); break;
      case 4:
      case 5:
        docu.BeginBlock("b" + std::to_string(depth), b % 16 == 4 ? bt_PageProtect : bt_None);
        ++depth;
        break;
      case 6:
        if (depth > 0) {
          docu.EndBlock(arg % 4);
          --depth;
        }
        break;
      case 7: docu.SetTableOn(!docu.TableOn); break;
      case 8: docu.BeginTableHeadDef(); break;
      case 9: docu.EndTableHeadDef(); break;
      case 10:
        docu.SetTable(&table);
        docu.BeginCell(static_cast<int16_t>(arg % 4));
        docu.AddText(arg % 2 ? "et langt ord der skal brydes_og mere" : "123.456.789");
        docu.EndCell();
        break;
      case 11: docu.SetFontSize(6 + arg % 30); break;
      case 12: docu.SetTabulator(&tabs); break;
      case 13: docu.NoPageBreak = !docu.NoPageBreak; break;
      case 14:
        // An abandoned build: the next one starts over.
        docu.StartDocument(&trans);
        docu.SetTable(&table);
        depth = 0;
        break;
      default:
        for (int k = 0; k < 10; ++k) {
          docu.AddText("linje");
          docu.NewLine();
        }
        break;
    }
  }
  while (depth-- > 0) docu.EndBlock(bac_None);
  docu.FinishDocument();
  for (uint16_t p = 0; p < docu.GetPageCount(); ++p) docu.PaintPage(p);
  docu.Copies = 2;
  docu.PrintPages(true);
  std::ostringstream dump;
  docu.WriteDebug(dump);
  if (dump.str().find("PAGE 0 - section") == std::string::npos) std::abort();
  return 0;
}
