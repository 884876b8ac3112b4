#pragma once

#include "frame/ui/splashlook.h"

namespace pdks {

// Shown while the scheduled upkeep runs at start.
class frmSplashBakim : public SplashLook
{
    Q_OBJECT
public:
    explicit frmSplashBakim(QWidget *parent = nullptr);
};

} // namespace pdks
