// The header and footer definition reader over any bytes: loading, the cells' texts through
// the line builder, and saving again. Only the reader's own refusal may come out, and a saved
// definition always has its full length.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "print/dynhiprint.h"
#include "print/hiprntnt.h"
#include "print/prtglo.h"
#include "print/prthefo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TPrintHeaderDlg dlg;
  try {
    dlg.LoadFromBytes(bytes);
  } catch (const EPrtError&) {
    return 0;
  }
  for (int32_t kind = 0; kind <= 1; ++kind) {
    TPrtCellList& cells = kind == 0 ? dlg.PrtCellsPageOne : dlg.PrtCellsRemainPages;
    for (int32_t i = 0; i < 9; ++i) {
      TCellDef def;
      CellDefFromPrtCell(*cells.GetCell(i), def);
    }
  }
  if (dlg.SaveToBytes().size() != cDefFileSize) std::abort();
  TPrintHeaderDlg again;
  again.LoadFromBytes(dlg.SaveToBytes());
  if (again.SaveToBytes() != dlg.SaveToBytes()) std::abort();
  return 0;
}
