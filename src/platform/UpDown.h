// Two arrows that step a number by one. It never takes the focus.
#pragma once

#include <algorithm>

#include "platform/WinControl.h"

class TEdit;

enum TUDBtnType { btNext, btPrev };

// The position follows the associated edit's text whenever that changes to a number. The edit is
// written only by a click.
class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* owner);
    ~TUpDown() override;

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    void SetMax(int max) { SetRange(min_, max); }

    int Position() const { return position_; }
    void SetPosition(int position) { position_ = std::clamp(position, min_, max_); }

    void SetAssociate(TEdit* edit);

    // Takes the position from the edit, steps it, writes it back and runs OnClick.
    void Click(TUDBtnType button);

private:
    friend class TEdit;

    void FollowAssociate();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    TEdit* associate_ = nullptr;
};
