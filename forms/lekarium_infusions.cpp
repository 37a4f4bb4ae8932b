// The infusions tab: dopamine, burn infusion, child dose.
#include "lekarium.h"
#include "ui_infusions.h"

void TForm1::connectInfusionsTab() {}

void TForm1::Button30Click() {}
void TForm1::Button31Click() {}
void TForm1::Button32Click() {}
void TForm1::Button33Click() {}
void TForm1::Button36Click() {}
void TForm1::Button37Click() {}
