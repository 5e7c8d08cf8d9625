#pragma once

#include <QtGlobal>
#include <array>

namespace tavren {

// One entry of the colour-name table: a name the colour files may hold and the colour value it
// stands for.
struct ColourName {
    const char* name;
    quint32 value;
};

// The 52 colour names: the 20 plain colours (0x00BBGGRR), the 30 theme colours (0xFF000000 plus
// the theme colour's index) and the two special values "clNone" and "clDefault".
const std::array<ColourName, 52>& colourNames();

} // namespace tavren
