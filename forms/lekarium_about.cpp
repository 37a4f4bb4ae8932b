// The About tab.
#include "lekarium.h"
#include "ui_about.h"

void TForm1::connectAboutTab() {}

void TForm1::StaticText2Click() {}
