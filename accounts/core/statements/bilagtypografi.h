// The print layouts of the annex tables: the SK annex, the voucher list and the private
// consumption list print their screen lines under these section definitions, which carry the
// paper's widths, fonts, frames and shading under the names the screen layouts have. Grafik is
// the graphic-print setting: off, no frame lines and white headings.
#pragma once

#include "base/objvalue.h"

class THiPrintNT;

// Times New Roman 10 in place of whatever the font was.
void TypographyBaseFont(TFontDesc& font);

// Each adds one definition; a name the printout holds already raises its duplicate error.
void SKKolonneOverDef(THiPrintNT& hiPrint, bool grafik);
void SKOverskrift1Def(THiPrintNT& hiPrint, bool grafik);
void SKOverskrift2Def(THiPrintNT& hiPrint, bool grafik);
void SKTekstDef(THiPrintNT& hiPrint, bool grafik);
void BilagKolonneOverDef(THiPrintNT& hiPrint, bool grafik);
void BilagTekstDef(THiPrintNT& hiPrint, bool grafik);
void BilagNoteDef(THiPrintNT& hiPrint, bool grafik);
void PrivatforbrugKolonneOverDef(THiPrintNT& hiPrint, bool grafik);
void PrivatforbrugTekstDef(THiPrintNT& hiPrint, bool grafik);
