// The laid-out print document read back page by page: where each body line with text lies, the
// body's bottom on its page, and the texts each page's body begins with.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "print/prtdocu.h"

// The non-blank texts of a line, in order (a wrapped cell text as it stands, its parts joined).
inline std::vector<std::string> LineTexts(const TLineObj& l) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < l.GetCodeCount(); ++i) {
    const TObjBase* c = l.CodeAt(i);
    if (typeid(*c) != typeid(TCodeStrObj) && typeid(*c) != typeid(TCodeWrapObj)) continue;
    const std::string& t = static_cast<const TCodeStrObj*>(c)->GetText();
    if (t.find_first_not_of(' ') != std::string::npos) out.push_back(t);
  }
  return out;
}

// The first N texts of a page's body.
inline std::vector<std::string> BodyHead(const TDocuObj& docu, int32_t page, size_t n) {
  std::vector<std::string> out;
  const TPageObj& body = *docu.GetPage(page)->Page;
  for (int32_t l = 0; l < body.GetLineCount() && out.size() < n; ++l)
    for (const std::string& t : LineTexts(*body.LineAt(l)))
      if (out.size() < n) out.push_back(t);
  return out;
}

// Every body line that holds text lies on the paper between the page's header and its footer,
// as the page is drawn: the body below the top margin and the header, the footer above the
// bottom margin (in cm from the paper's top edge).
inline void ExpectLinesInsideBody(const TDocuObj& docu, const std::string& what) {
  ASSERT_GT(docu.GetPageCount(), 0) << what;
  for (int32_t p = 0; p < docu.GetPageCount(); ++p) {
    const TDocuPageObj& page = *docu.GetPage(p);
    const double header = page.Header->Page->Height_Page, footer = page.Footer->Page->Height_Page;
    const double bodyTop = page.Settings.TopMargin + header;
    const double bodyBottom = docu.GetPaperHeight() - page.Footer->Settings.BotMargin - footer;
    const TPageObj& body = *page.Page;
    for (int32_t l = 0; l < body.GetLineCount(); ++l) {
      const TLineObj& line = *body.LineAt(l);
      const std::vector<std::string> texts = LineTexts(line);
      if (texts.empty() || line.Rec.Height_Line <= 0) continue;
      const double top = bodyTop + line.Rec.PosFromTop - line.Rec.LineTop;
      const double end = top + line.Rec.Height_Line;
      EXPECT_GE(top + 1e-6, bodyTop) << what << ": \"" << texts.front() << "\" on page " << p + 1;
      EXPECT_LE(end, bodyBottom + 1e-6) << what << ": \"" << texts.front() << "\" on page " << p + 1 << " ends at "
                                        << end << " cm, the body at " << bodyBottom << " cm";
    }
  }
}

// Every page after the first begins with the texts Heading (the repeated heading).
inline void ExpectContinuationHeadings(const TDocuObj& docu, const std::vector<std::string>& heading,
                                       const std::string& what) {
  for (int32_t p = 1; p < docu.GetPageCount(); ++p)
    EXPECT_EQ(BodyHead(docu, p, heading.size()), heading) << what << ": page " << p + 1;
}
