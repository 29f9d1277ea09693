// The windows the tax module lends the conversion library for its import of business figures.
#pragma once

// Installs "Importér virksomhedsdata" and the import's error list for the library's host table.
void RegisterKonvHostVinduer();
