// The adults sheet: body mass, Quetelet index, body surface, vital capacity,
// precise body mass.
#include "lekarium.h"
#include "ui_adults.h"

void TForm1::connectAdultsSheet() {}

void TForm1::Button12Click() {}
void TForm1::Button13Click() {}
void TForm1::Button14Click() {}
void TForm1::Button15Click() {}
void TForm1::Button16Click() {}
void TForm1::Button17Click() {}
void TForm1::Button18Click() {}
void TForm1::Button19Click() {}
void TForm1::Button34Click() {}
void TForm1::Button35Click() {}
