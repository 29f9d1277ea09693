// The business module's import of comma files, installed into the conversion library's worker:
// the same core the business module's dialog runs, with the host's windows for the choices.
#pragma once

class TKonvLibrary;

// Sets VirkModul().CallImport.
void InstallVirkImport(TKonvLibrary& lib);
