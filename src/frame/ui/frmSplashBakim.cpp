/*
 * Gives the upkeep splash its object name; its look comes entirely from SplashLook.
 */
#include "frame/ui/frmSplashBakim.h"

namespace pdks {

frmSplashBakim::frmSplashBakim(QWidget *parent)
    : SplashLook(parent)
{
    setObjectName(QStringLiteral("frmSplashBakim"));
}

} // namespace pdks
