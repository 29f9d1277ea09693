// The loaders a customer file's blocks are read with: the tax data, the securities hand-over
// and the result block for the accounts module.
#pragma once

// Registers the three in the loader list, which the caller has created.
void RegisterKundeLoaders();
