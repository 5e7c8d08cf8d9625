#include "anasayfa/TForm1.h"

namespace tavren {

void TForm1::BitBtn8Click() {
    hide();
}

void TForm1::BitBtn2Click() {
    close();
}

void TForm1::TrayIcon1DblClick() {
    show();
    raise();
}

void TForm1::ProgramA1Click() {
    show();
    raise();
}

void TForm1::k1Click() {
    close();
}

void TForm1::WMUser() {}

void TForm1::Label33Click() {}

} // namespace tavren
