#include "anasayfa/TForm1.h"

namespace tavren {

void TForm1::BitBtn9Click() {}

void TForm1::BitBtn1Click() {}

} // namespace tavren
