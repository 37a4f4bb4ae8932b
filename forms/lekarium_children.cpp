// The children sheet: mass by age, body surface, mass lost, airway devices.
#include "lekarium.h"
#include "ui_children.h"

void TForm1::connectChildrenSheet() {}

void TForm1::Button20Click() {}
void TForm1::Button21Click() {}
void TForm1::Button22Click() {}
void TForm1::Button23Click() {}
void TForm1::Button24Click() {}
void TForm1::Button25Click() {}
void TForm1::Button26Click() {}
void TForm1::Button27Click() {}
void TForm1::Button28Click() {}
void TForm1::Button29Click() {}
void TForm1::ComboBox2Change() {}
void TForm1::GroupBox20Click() {}
void TForm1::ComboBox3Change() {}
void TForm1::GroupBox21Click() {}
