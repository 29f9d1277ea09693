#include "data/udlandbeloeb.h"

void BeregnDagsatsBeloeb(double& beloeb, double dage, double beloebPrDag) { beloeb = dage * beloebPrDag; }

void BeregnKostLogiBeloeb(double& produkt1, double& produkt2, double& sum, double& fradrag, double& dkBeloeb,
                          double godtgoerelse, double kurs, double sats2, double sats1, double dage2, double dage1) {
  produkt1 = dage1 * sats1;
  produkt2 = dage2 * sats2;
  sum = produkt1 + produkt2;
  dkBeloeb = sum * kurs / 100;
  fradrag = dkBeloeb - godtgoerelse;
}
