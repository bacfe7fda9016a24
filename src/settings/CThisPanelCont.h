// This module's settings: the material with its own level, the first-word aid and pool compaction,
// on top of the common groups.
#pragma once

#include "settings/CBasePanelCont.h"
#include "settings/Cwezel.h"

// Exactly one of two level modes is active: an adaptive level over both materials (CkPoziom), or
// a level within the chosen material (CkPoziomMaterial).
class CThisPanelCont : public CBasePanelCont {
public:
    CThisPanelCont();

    TRadioButton* RBRozsypankaWyrazowa = nullptr;
    TRadioButton* RBRozsypankaWyrazowoObrazkowa = nullptr;
    TLabel* LObrazkowa = nullptr;  // continues the caption of the second material
    TCheckBox* CkPierwszyElement = nullptr;
    TCheckBox* CkPoziomMaterial = nullptr;
    TCheckBox* CkPorzadkujSekcje = nullptr;
    TEdit* EPoziomMaterial = nullptr;
    TUpDown* UDPoziomMaterial = nullptr;

protected:
    void BuildPanel(TPanel& container, TComponent& owner, TForm& form, bool keepColor,
                    TColor groupColor);

private:
    void CreateMaterialGroup(TPanel& container, TComponent& owner, TColor color);
    void CreateAidsGroup(TPanel& container, TComponent& owner, TColor color);
    void CreateOptionsGroup(TPanel& container, TComponent& owner, TColor color);

    int GetLevelLimit(bool adaptive);
    void UpdateLevelLimits();
    int& MaterialLevel();
    void StoreMaterialLevel(int level) { MaterialLevel() = level; }
    void RestoreMaterialLevel() { EPoziomMaterial->SetText(IntToStr(MaterialLevel())); }
    void SetLevelMode(bool adaptive);

    void PMaterialCwiczeniowyClick(TComponent* sender);
    void CkPierwszyElementClick(TComponent*) {}
    void CkPoziomClick(TComponent* sender) { SetLevelMode(sender == CkPoziom); }
    void EPoziomMaterialExit(TComponent* sender);
    void EPoziomMaterialEnter(TComponent*) { SavedMaterialText = Trim(EPoziomMaterial->Text()); }
    void UDPoziomMaterialMouseDown(TComponent* sender, const TMouseState&) {
        UDPoziomMaterialClick(sender);
    }
    void UDPoziomMaterialClick(TComponent*) { StoreMaterialLevel(UDPoziomMaterial->Position()); }

    CWezel<int> LevelMaxima;  // a child for each material, and one for the adaptive mode
    AnsiString SavedMaterialText;
    // The level last chosen for each material.
    int MaterialLevelWords = 1;
    int MaterialLevelPictures = 1;
};
