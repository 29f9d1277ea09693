// The day-rate amounts of the foreign-income specifications (no rounding).
#pragma once

// The export worker's standard deduction: days times the amount per day.
void BeregnDagsatsBeloeb(double& beloeb, double dage, double beloebPrDag);
// Board or lodging abroad: the two day-rate products, their sum, the sum in kroner at the rate
// per 100 units, and that less the employer's allowance.
void BeregnKostLogiBeloeb(double& produkt1, double& produkt2, double& sum, double& fradrag, double& dkBeloeb,
                          double godtgoerelse, double kurs, double sats2, double sats1, double dage2, double dage1);
