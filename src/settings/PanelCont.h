// The settings form. A host shows it, or takes its panel into a window of its own.
#pragma once

#include "settings/CThisPanelCont.h"

class TVerboTilePanelForm : public CThisPanelCont {
public:
    // `owner` gets the controls on the panel. The form itself has no owner.
    explicit TVerboTilePanelForm(TComponent* owner);

    TPanel* Panel_VerboTile;
};

// NOLINTNEXTLINE(readability-redundant-declaration): hosts have it from verbotile/Module.h
extern "C" TVerboTilePanelForm* _VerboTilePanelForm;
