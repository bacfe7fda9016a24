// The settings of one training that all modules of the family share.
#pragma once

#include <cstdint>

struct CBaseProperties {
    // The minutes that stand for a time limit switched off.
    static constexpr int kNoTimeLimit = 23 * 60;

    // Leaves SpareValue and GeneralLevel.
    void SetDefaults() { *this = {.SpareValue = SpareValue, .GeneralLevel = GeneralLevel}; }

    // Both answer false, and stay, at the end of the levels.
    bool LevelUp(int levelCount) {
        if (Poziom >= levelCount - 1) return false;
        ++Poziom;
        return true;
    }
    bool LevelDown() {
        if (Poziom <= 0) return false;
        --Poziom;
        return true;
    }

    // The level as people count it.
    int LevelNumber() const { return Poziom + 1; }

    int Poziom = 0;  // the level, from 0
    int SpareValue = 0;
    int CzasTreningu = 30;   // minutes for the training
    int CzasReakcji = 3;     // minutes for one task
    int LiczbaPoprawek = 2;  // corrections allowed in one task
    int MinLiczbaZadan = 3;  // tasks needed for the training to count
    bool SpareFlag1 = false;
    bool SpareFlag2 = true;
    bool InformacjaWzrokowa = false;  // feedback words
    bool InformacjaSluchowa = true;   // sounds
    bool GeneralLevel = false;        // Poziom counts over both materials
    int PoziomNizszy = 60;            // percent right below which the level falls
    int PoziomWyzszy = 80;            // percent right at which it rises
    std::uint8_t Klawiatura = 1;      // the keyboard, plus 1 for the button panel
    bool Panel = false;
    bool Mysz = false;
    bool Ekran = false;                    // a touch screen
    bool InformacjaZmianyPoziomu = false;  // level messages
    int InfoMode = 1;                      // on the bar: 0 nothing, 1 the level, 2 everything
    int Szybkosc = 1;                      // the tempo, 1 to 3
};
