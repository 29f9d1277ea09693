// The income-base, part-year, foreign-income and business sections of the detailed computation.
#include "taxmodule/printouts/printdetaljeret.h"

void TPrintDetaljeretSkatteberegning::AddUnderskudPI() {}
void TPrintDetaljeretSkatteberegning::AddUnderskudPIFaelles() {}
void TPrintDetaljeretSkatteberegning::AddPersonligIndkomst() {}
void TPrintDetaljeretSkatteberegning::AddKapitalindkomst() {}
void TPrintDetaljeretSkatteberegning::AddAfsnit110() {}
void TPrintDetaljeretSkatteberegning::AddAfsnit111() {}
void TPrintDetaljeretSkatteberegning::AddAfsnit112() {}
void TPrintDetaljeretSkatteberegning::AddAfsnit103() {}
void TPrintDetaljeretSkatteberegning::AddAfsnit114() {}
void TPrintDetaljeretSkatteberegning::AddAfsnit121() {}
void TPrintDetaljeretSkatteberegning::AddEndeligZediPerson() {}
void TPrintDetaljeretSkatteberegning::AddEndeligZediAegtefaelle() {}
void TPrintDetaljeretSkatteberegning::PrintVirksomheder() {}
