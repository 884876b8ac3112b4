#pragma once

// The five buttons of an editing window written out, so that a test compares
// them with what the user sees rather than with the code's own table.

#include "common/ui/editscheme.h"

namespace pdks::test {

// "Ekle Sil Uygula Tamam Çıkış" as five digits, 1 enabled: buttons("10011").
inline ButtonStates buttons(const char (&ekleSilUygulaTamamCikis)[6])
{
    const char *b = ekleSilUygulaTamamCikis;
    return {b[0] == '1', b[1] == '1', b[2] == '1', b[3] == '1', b[4] == '1'};
}

} // namespace pdks::test
