#include "anasayfa/TForm1.h"

namespace tavren {

void TForm1::BitBtn3Click() {}

void TForm1::BitBtn4Click() {}

void TForm1::BitBtn5Click() {}

void TForm1::BitBtn7Click() {}

void TForm1::fillAnnouncementList() {}

} // namespace tavren
