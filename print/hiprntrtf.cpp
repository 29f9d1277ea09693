// The RTF table row of a section: the row definition with its cell edges, borders and shading,
// and each cell's paragraph with its text.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "base/cp1252.h"
#include "base/floattekst.h"
#include "base/tpstring.h"
#include "print/hiprntnt.h"
#include "print/prtcanvas.h"

namespace {

constexpr const char* FillerText = "               ";

std::string Hex2(unsigned char b) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02X", b);
  return buf;
}

// The code point of the UTF-8 sequence at Pos, which is moved past it; an invalid sequence
// gives its first byte as a Windows-1252 byte (Cp1252 true).
uint32_t NextCodePoint(const std::string& s, size_t& pos, bool& cp1252) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  cp1252 = false;
  size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  if (len == 0 || pos + len > s.size()) {
    ++pos;
    cp1252 = true;
    return b0;
  }
  uint32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b >> 6) != 2) {
      ++pos;
      cp1252 = true;
      return b0;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += len;
  return cp;
}

std::string UnicodeEscape(uint32_t unit) {
  return "\\u" + std::to_string(unit >= 0x8000 ? static_cast<int32_t>(unit) - 0x10000 : static_cast<int32_t>(unit)) +
         "?";
}

int32_t ShadingOf(int32_t shade) {
  // White gives 0, the light greys up to 10000; darker colours and black are full shading.
  if (shade <= 0) return 10000;
  const long double v = std::truncl((16777215.0L / shade - 1) * 10000);
  return v < 0 || v > 10000 ? 10000 : static_cast<int32_t>(v);
}

std::string Border(const char* side, int32_t width) {
  return std::string("\\clbrdr") + side + "\\brdrs\\brdrw" + std::to_string(width * 10);
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
  return s;
}

// The right edges of the cells in twips from the left margin.
std::vector<int64_t> CellEdges(const TSectionDef& def, const THiPrintNT& hi) {
  const int32_t n = def.CellCount;
  std::vector<int64_t> width(static_cast<size_t>(n), 0);
  std::vector<int32_t> autoCells;
  int64_t fixed = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (def.AutoWidth[i])
      autoCells.push_back(i);
    else if (!def.IsHidden(i))
      fixed += width[i] = CmToTwips(def.Widths[i]);
  }
  if (!autoCells.empty()) {
    const int64_t free = std::max<int64_t>(0, int64_t{hi.PageWidthTw} - hi.LeftMarginTw - hi.RightMarginTw - fixed);
    if (autoCells.size() == 1) {
      width[autoCells[0]] = free;
    } else {
      int64_t weights = 0;
      for (int32_t i : autoCells) weights += CmToTwips(def.Widths[i]);
      for (int32_t i : autoCells) {
        const long double share = weights == 0 ? 1.0L / autoCells.size()
                                               : static_cast<long double>(CmToTwips(def.Widths[i])) / weights;
        width[i] = static_cast<int64_t>(std::truncl(free * share));
      }
    }
  }
  std::vector<int64_t> edges(static_cast<size_t>(n), 0);
  int64_t sum = 0;
  for (int32_t i = 0; i < n; ++i) edges[i] = sum += width[i];
  return edges;
}

}  // namespace

// A paragraph of a tenth of a point, which never fills a page. A word processor ends a document
// that ends in a table with a paragraph of the standard font: on a full page that one alone
// made a page more.
const std::string RtfTinyParagraph = "\\pard\\plain\\fs2\\sl-2\\slmult0";
// A page break that word processors other than Word keep too: LibreOffice drops a "\\page"
// that directly follows a table row, and the next statement then runs on under the last.
const std::string RtfPageBreak = RtfTinyParagraph + "\\par\\page";

// Backslashes and braces are escaped too, where the old writer passed them on: they are RTF's own
// syntax, and a "{" or "\\" in a customer's name or comment would end a group or start a control
// word, so the document is damaged or the text lost.
std::string EscapeRtf(const std::string& text) {
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    bool raw = false;
    const uint32_t cp = NextCodePoint(text, pos, raw);
    if (raw) {
      out += "\\'" + Hex2(static_cast<unsigned char>(cp));
    } else if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else {
      std::string utf8;
      if (cp < 0x800) {
        utf8 = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
      } else if (cp < 0x10000) {
        utf8 = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                static_cast<char>(0x80 | (cp & 0x3F))};
      }
      const std::string b = utf8.empty() ? std::string() : Utf8ToCp1252(utf8);
      if (b.size() == 1 && b != "?") {
        out += "\\'" + Hex2(static_cast<unsigned char>(b[0]));
      } else if (cp < 0x10000) {
        out += UnicodeEscape(cp);
      } else {
        const uint32_t v = cp - 0x10000;
        out += UnicodeEscape(0xD800 + (v >> 10)) + UnicodeEscape(0xDC00 + (v & 0x3FF));
      }
    }
  }
  return out;
}

std::string CellTextToRtf(const std::string& text, char wrapChar, bool hardLineBreakOn, bool escape) {
  std::string out, run;
  auto control = [&](const char* word) {
    out += escape ? EscapeRtf(run) : run;
    run.clear();
    out += word;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '#' && i + 1 < text.size()) {
      const char* word = nullptr;
      switch (text[i + 1]) {
        case 'B': word = "\\b "; break;
        case 'I': word = "\\i "; break;
        case 'U': word = "\\ul "; break;
        case 'b': word = "\\b0 "; break;
        case 'i': word = "\\i0 "; break;
        case 'u': word = "\\ul0 "; break;
        default: break;
      }
      if (word) {
        control(word);
        ++i;
        continue;
      }
    }
    if (c == wrapChar && hardLineBreakOn) {
      control("\\par\\ ");
      continue;
    }
    run += c;
  }
  out += escape ? EscapeRtf(run) : run;
  return out;
}

int32_t CmToTwips(double cm) {
  const long double v = std::nearbyintl(static_cast<long double>(cm) / 2.54L * 1440);
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()))
    throw ERangeError("Målet passer ikke i RTF: " + FloatToStr(cm) + " cm");
  return static_cast<int32_t>(v);
}

std::string CellParagraphRtf(THiPrintNT& hi, int32_t cell, const TSectionDef& def) {
  std::string r = "\\intbl";
  const uint8_t just = def.CellJusts[cell];
  if (just == 0) r += "\\ql";
  if (just == 1) r += "\\qc";
  if (just == 2) r += "\\qr";
  // The right indent is the cell's right margin, not its left one again: with unequal margins a
  // right-justified figure would otherwise stand off the edge the printer output keeps.
  if (just != 1)
    r += "\\li" + std::to_string(CmToTwips(def.LeftMargins[cell])) + "\\ri" +
         std::to_string(CmToTwips(def.RightMargins[cell]));
  const TFontDesc& f = def.Fonts[cell];
  r += "\\plain\\f" + std::to_string(hi.FontTable ? hi.FontTable->FontNumber(f.Name) : 0);
  r += "\\fs" + std::to_string(2 * f.GetSize());
  hi.ReducedFontSize =
      StartsWith(UpperStr(def.Name), "UDSKRIFTOVER3VENSTRE") ? "\\fs" + std::to_string(2 * f.GetSize() - 4) : "";
  if (f.Style & TFontDesc::fsBold) r += "\\b";
  if (f.Style & TFontDesc::fsItalic) r += "\\i";
  if (f.Style & TFontDesc::fsUnderline) r += "\\ul";
  return r;
}

std::string RowDefinitionRtf(const TSectionDef& def, const THiPrintNT& hi) {
  std::string r = "\\trowd\\trrh" + std::to_string(CmToTwips(def.Height));
  const std::vector<int64_t> edges = CellEdges(def, hi);
  for (int32_t k = 0; k < def.CellCount; ++k) {
    if (def.IsHidden(k)) continue;
    r += "\\clshdng" + std::to_string(ShadingOf(def.Shades[k]));
    r += def.TopLines[k] < 1 ? "\\clbrdrt\\brdrnone" : Border("t", def.TopLines[k]);
    const double dist = def.BotLine2Dist(k);
    if (dist > 0.0001)
      r += dist > 80 ? "\\clbrdrb\\brdrnone" : "\\clbrdrb\\brdrdb\\brdrw" + std::to_string(def.BotLines[k] * 10);
    else
      r += def.BotLines[k] < 1 ? "\\clbrdrb\\brdrnone" : Border("b", def.BotLines[k]);
    if (def.LeftLines[k] > 0) r += Border("l", def.LeftLines[k]);
    if (def.RightLines[k] > 0) r += Border("r", def.RightLines[k]);
    r += "\\clvertalb\\cellx" + std::to_string(edges[k]);
  }
  return r;
}

int32_t BlockDepthAfter(int32_t depth, const std::vector<uint8_t>& marks, int32_t* lowest) {
  for (const uint8_t m : marks) {
    depth = m == 1 ? depth + 1 : std::max(0, depth - 1);
    if (lowest) *lowest = std::min(*lowest, depth);
  }
  return depth;
}

// Every open block counts, not only the first mark's: a block opened where the one before it
// closes, or the rest of an outer block after an inner one, is kept as the printout keeps it. The
// block's last row keeps with nothing: a word processor would otherwise move the whole block,
// a row more than the printout, onto the next page.
void TSectionBase::ApplyKeepNext(THiPrintNT& hi) const {
  hi.RTFBlockDepth = BlockDepthAfter(hi.RTFBlockDepth, BlockMarks, nullptr);
  hi.KeepNext = hi.RTFBlockDepth > 0 && !hi.RTFBlockEndsAfterRow;
}

bool TSectionBase::IsRtfRow() const {
  return (OutputTarget == ot_Rtf || OutputTarget == ot_Both) &&
         (dynamic_cast<const TSection*>(this) || dynamic_cast<const TBlankSection*>(this));
}

std::string TSection::GetRtf(THiPrintNT& hi, const TSectionDef* def) const {
  hi.StdSpecLine = StartsWith(UpperStr(SectionDefName), "STDSPECLINE1");
  if (!def) throw ERTFWriter("Ugyldigt sektionsdefinitionsnavn: " + UpperStr(SectionDefName));
  if (!IsRtfRow()) return PageBreakAfter ? RtfPageBreak : "\\pard";
  std::string row = "\\pard" + RowDefinitionRtf(*def, hi);
  if (IsHeading) row += "\\trhdr";
  row += "\\trkeep";
  ApplyKeepNext(hi);
  if (hi.KeepNext) row += "\\keepn";
  const int32_t texts = std::min<int32_t>(CellTexts.GetCount(), def->CellCount);
  for (int32_t i = 0; i < texts; ++i) {
    if (def->IsHidden(i)) continue;
    const std::string t = CellTextToRtf(CellTexts.GetString(i));
    row += CellParagraphRtf(hi, i, *def) + " " + (t != FillerText ? t : std::string()) + "\\cell";
    if (!hi.ReducedFontSize.empty()) {
      row = ReplaceAll(row, "\\par\\ ", "\\par" + hi.ReducedFontSize + "\\ ");
      hi.ReducedFontSize.clear();
    }
  }
  for (int32_t i = texts; i < def->CellCount; ++i)
    if (!def->IsHidden(i)) row += "\\cell";
  row += "\\row";
  if (PageBreakAfter) row += RtfPageBreak;
  return row;
}

std::string TBlankSection::GetRtf(THiPrintNT& hi, const TSectionDef*) const {
  std::string r = "\\pard";
  if (OutputTarget == ot_Rtf || OutputTarget == ot_Both) {
    r += "\\trowd\\trrh" + std::to_string(-CmToTwips(Height)) + "\\cellx" +
         std::to_string(int64_t{hi.PageWidthTw} - hi.LeftMarginTw - hi.RightMarginTw);
    if (IsHeading) r += "\\trhdr";
    r += "\\trkeep";
    ApplyKeepNext(hi);
    if (hi.KeepNext) r += "\\keepn";
    r += "\\pard\\intbl\\cell\\row";
  }
  if (PageBreakAfter) r += RtfPageBreak;
  return r;
}
