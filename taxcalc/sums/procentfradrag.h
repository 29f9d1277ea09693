// The two percentage allowances kept in the sums record for both columns: 25 % of field 0417
// reduced step by step above an income threshold, and a yearly percentage of the contribution
// base up to a yearly ceiling.
#pragma once

class TZediBeregning;
struct TAarTabeller;

// The reduced allowance of Base at Income, rounded up to whole kroner.
double NedtrapFradrag(const TAarTabeller& t, int aarIndeks, double indkomst, double grundlag);
// The rate-and-ceiling allowance of Base.
double ProcentFradrag(const TAarTabeller& t, int aarIndeks, double grundlag);

// Blocks 127 and 128 of both persons, both columns.
void BeregnNedtrapFradrag(TZediBeregning& b);
// Blocks 143 to 145 of both persons, both columns, from the contribution specification.
void BeregnProcentFradrag(TZediBeregning& b);
