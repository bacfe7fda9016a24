// The settings of one training in this module.
#pragma once

#include "engine/BaseProperties.h"

enum Material { kWordsOnly = 0, kWordsAndPictures = 1 };

struct CThisProperties : CBaseProperties {
    void Clear() { Kategoria = kWordsOnly; }

    bool Analiza = false;   // each wrong word is marked
    bool Detekcja = false;  // the whole sentence is framed
    Material Kategoria = kWordsOnly;
    bool PierwszyElem = false;  // the first word is given
    bool Porzadkuj = false;     // the pool closes up
};
