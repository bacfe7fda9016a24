/*
 * Creates the form and its panel, then hands both to BuildPanel to fill.
 */
#include "settings/PanelCont.h"

namespace {

constexpr TColor kGroupColor = 0xF0CAA6;

}  // namespace

TVerboTilePanelForm* _VerboTilePanelForm = nullptr;

TVerboTilePanelForm::TVerboTilePanelForm(TComponent* owner)
    : Panel_VerboTile(CreateControl<TPanel>(*this)) {
    SetName("VerboTilePanelForm");
    SetCaption("VerboTile - Lexidal: Ustawienia");
    SetFont({.Name = "Arial", .Height = Points(10)});
    MoveTo(473, 293);
    Panel_VerboTile->SetName("Panel_VerboTile");
    // Comes before BuildPanel, which places the options group by the panel's height.
    Panel_VerboTile->SetBounds({0, 0, 610, 332});
    BuildPanel(*Panel_VerboTile, owner ? *owner : *this, *this, /*keepColor=*/false, kGroupColor);
}
