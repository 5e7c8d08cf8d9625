#include "anasayfa/TForm1.h"

namespace tavren {

void TForm1::FormActivate() {}

void TForm1::loadDailyTextAtStart() {}

void TForm1::UpDown1Click() {}

void TForm1::SpeedButton1Click() {}

void TForm1::SpeedButton2Click() {}

} // namespace tavren
