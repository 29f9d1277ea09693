// The foreign-income record kept in step with the tax record: the amounts of the tax record that
// the record's joint section and reverse-credit section carry, and whether the customer has any
// foreign-income data at all.
#pragma once

#include "data/kundesession.h"
#include "taxcalc/foreign/virkbeloeb.h"

// Places of the joint section's amounts (section 3) and of the reverse-credit section (section
// 20) in their blocks.
namespace sektion3 {
inline constexpr std::size_t Dis = 0, DisFradrag = 32, DisDage = 64, Felt16121 = 96;
}
namespace sektion20 {
inline constexpr std::size_t Felt1025 = 0, Felt1026 = 32;
}

// Copies fields 0274, 0453 + 0595, 0720 and 0519 into section 3 and fields 1025 and 1026 into
// section 20, marks the persons with positive amounts there, and then either transfers the
// results of the record into the tax record (computed from Beregnet, the last computation's
// figures) and stores the record, or, when no section of person 1 (or of person 2 in a couple)
// holds data, clears the transferred amounts, the components marker and the stored record.
void UpdateVirkBeregning(TKundeSession& s, const TVirkBeregnet& beregnet);
