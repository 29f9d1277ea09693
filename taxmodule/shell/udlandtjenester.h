// The foreign-income services of the master-data window.
#pragma once

#include "data/kundesession.h"

// The person's estate one-off amounts (both columns) cleared in every § 33 A and country block
// of the customer's foreign-income record, and the customer marked changed. A customer without
// the record is left alone.
void ClearUdlandPerson(TKundeSession& s, int person);
