// A listing of a sectioned printout for golden tests: the definitions, then every section with
// its list, definition name, cell texts joined by "|", block marks, page break and blank height.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>

#include "print/hiprntnt.h"

inline std::string HiPrintNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

inline std::string HiPrintListing(const THiPrintNT& hi) {
  std::ostringstream os;
  for (int32_t i = 0; i < hi.SectionDefs.GetCount(); ++i) {
    const auto& d = *static_cast<const TSectionDef*>(hi.SectionDefs.GetItem(i));
    os << "def " << d.Name << " cells=" << d.CellCount << " height=" << HiPrintNumber(d.Height) << " widths=";
    for (int32_t k = 0; k < d.CellCount; ++k)
      os << (k ? "," : "") << HiPrintNumber(d.Widths[k]) << (d.AutoWidth[k] ? "*" : "") << (d.IsHidden(k) ? "h" : "");
    os << "\n";
  }
  const std::pair<const char*, const TObjList*> lists[] = {
      {"header", &hi.PageHeaderSections}, {"body", &hi.BodySections},        {"footer", &hi.PageFooterSections},
      {"formheader", &hi.FormHeaderSections}, {"formfooter", &hi.FormFooterSections}};
  for (const auto& [name, list] : lists)
    for (int32_t i = 0; i < list->GetCount(); ++i) {
      const auto* s = static_cast<const TSectionBase*>(list->GetItem(i));
      os << name;
      if (const auto* sec = dynamic_cast<const TSection*>(s)) {
        os << " " << sec->SectionDefName << " ";
        for (int32_t c = 0; c < sec->CellTexts.GetCount(); ++c) os << (c ? "|" : "") << sec->CellTexts.GetString(c);
      } else if (const auto* blank = dynamic_cast<const TBlankSection*>(s)) {
        os << " blank " << HiPrintNumber(blank->Height);
      }
      if (!s->BlockMarks.empty()) {
        os << " marks=";
        for (uint8_t m : s->BlockMarks) os << int(m);
      }
      if (s->IsHeading) os << " heading" << int(s->GroupPosition);
      if (s->OutputTarget != ot_Printer) os << " target=" << int(s->OutputTarget);
      if (s->PageBreakAfter) os << " newpage";
      os << "\n";
    }
  return os.str();
}

// Every attribute of every definition, one line each: cells, height, then per cell width,
// justification, font (name size style), auto width, lines top/bottom/left/right, the two
// switches, shade and indents.
inline std::string HiPrintDefListing(const THiPrintNT& hi) {
  std::ostringstream os;
  for (int32_t i = 0; i < hi.SectionDefs.GetCount(); ++i) {
    const auto& d = *static_cast<const TSectionDef*>(hi.SectionDefs.GetItem(i));
    os << d.Name << " cells=" << d.CellCount << " height=" << HiPrintNumber(d.Height) << "\n";
    for (int32_t k = 0; k < d.CellCount; ++k) {
      const TFontDesc& f = d.Fonts[k];
      char shade[16];
      std::snprintf(shade, sizeof shade, "%06X", static_cast<unsigned>(d.Shades[k]));
      os << "  " << k + 1 << " w=" << HiPrintNumber(d.Widths[k]) << " j=" << int(d.CellJusts[k]) << " font=" << f.Name
         << "/" << f.GetSize() << "/" << int(f.Style) << " auto=" << d.AutoWidth[k] << " lines=" << d.TopLines[k]
         << d.BotLines[k] << d.LeftLines[k] << d.RightLines[k] << " sw=" << d.CellWraps[k] << d.CellClips[k]
         << " shade=" << shade << " ind=" << HiPrintNumber(d.LeftMargins[k]) << "/" << HiPrintNumber(d.RightMargins[k])
         << "\n";
    }
  }
  return os.str();
}
