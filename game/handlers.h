// What TForm1's game handlers write besides the rules: the wind's caption.
#pragma once

#include <QString>

#include <cstdint>

// "← 3", "無風", "→ 5": the arrow points the way the shell is pushed.
QString windCaption(std::int8_t wind);
