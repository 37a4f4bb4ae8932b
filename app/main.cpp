// Lekarium: bedside calculators for anaesthesia and intensive care.
#include "application.h"
#include "lekarium.h"
#include "ofp.h"
#include "separator.h"

int main(int argc, char** argv)
{
    lekarium::Application app(argc, argv);
    lekarium::readDecimalSeparator();
    lekarium::applyLook(app);

    TForm1 form1;
    TForm2 form2;   // created hidden, shown by "вычисление ОФП"
    form1.setForm2(&form2);
    form1.show();
    return app.exec();
}
