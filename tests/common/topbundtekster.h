// The four page header and footer definition files with their defaults, as the program writes
// them where they are missing.
#pragma once

#include "common/tempenv.h"
#include "print/prthefo.h"

inline void SkrivStandardTopBundTekster(const TTempDir& dir) {
  for (const char* name : {"HeadDK09.dat", "HeadUK09.dat"}) {
    TPrintHeaderDlg h;
    h.FileName = dir.File(name);
    name[4] == 'D' ? h.InitDanishHeader() : h.InitEnglishHeader();
  }
  TPrintFooterDlg f;
  f.FileName = dir.File("FootDK09.dat");
  f.InitDanishFooter();
  f.FileName = dir.File("FootUK09.dat");
  f.InitEnglishFooter();
}
