// The business module's carry-over of businesses, installed into the conversion library's
// business workers: the same code the business module's main window runs.
#pragma once

class TKonvLibrary;

// Sets VirkModul()'s two transfers; their log lines go to the library's own log.
void InstallVirkTransfers(TKonvLibrary& lib);
