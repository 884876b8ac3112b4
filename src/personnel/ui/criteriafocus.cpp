#include "personnel/ui/criteriafocus.h"

#include <QWidget>

namespace pdks {

void focusRefused(CriteriaField field, QWidget *startDate, QWidget *sicilStart, QWidget *kartStart)
{
    switch (field) {
    case CriteriaField::StartDate:
        startDate->setFocus();
        break;
    case CriteriaField::SicilStart:
        sicilStart->setFocus();
        break;
    case CriteriaField::KartStart:
        kartStart->setFocus();
        break;
    }
}

} // namespace pdks
