// The numbered-remark check before another module starts on the customer.
#pragma once

class TKundeBeregning;

// Kind is the check's section (0: all); false when the user answered No to a remark.
bool KontrolBemaerkningerFoerStart(TKundeBeregning& beregning, int kind);
