// The VSO information summed from the businesses into the person, and the totals of a KAO
// capital-base specification.
#pragma once

#include <cstdint>

#include "business/core/virksession.h"

void SumVSOOplysninger(TVirkSession& s, int person);
void SumAlleVSOOplysninger(TVirkSession& s, uint8_t first, uint8_t last);
bool IsKAOSpecAngivet(const TKAOSpec& spec);
void CalcKAOSpec(TKAOSpec& spec, double& subtotal, double& total, double& finansielle);
void UpdateKAOSpecTotaler(TVirkSession& s);
