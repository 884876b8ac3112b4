/*
 * Enables the payroll entries of the main window: the salary-profile window, one ledger window for
 * each pair of a fixed name-to-ledger list, and the bulk-advance window, which is handed the main
 * window's progress display and a callback that resets it.
 */
#include "app/wiring.h"

#include "frame/ui/anaform.h"
#include "payroll/ui/frmMaasTanimlari.h"
#include "payroll/ui/frmTopluAvans.h"
#include "payroll/ui/ledgerwindow.h"

#include <QAction>

namespace pdks {

void wirePayrollWindows(anaform &w)
{
    QAction *profiles = w.action(QStringLiteral("mnuMaasVePuantajTanimlari"));
    profiles->setEnabled(true);
    QObject::connect(profiles, &QAction::triggered, &w, [] { frmMaasTanimlari::showView(); });

    // The entries of the six other ledgers stay hidden; their windows work all the same.
    const QList<QPair<const char *, Ledger>> ledgers{
        {"mnuAvansIsleme", Ledger::Avans},           {"mnuEkOdeme", Ledger::EkOdeme},
        {"mnuDigerEkOdeme1", Ledger::DigerEkOdeme1}, {"mnuDigerEkOdeme2", Ledger::DigerEkOdeme2},
        {"mnuDigerEkOdeme3", Ledger::DigerEkOdeme3}, {"mnuDigerKesinti1", Ledger::DigerKesinti1},
        {"mnuDigerKesinti2", Ledger::DigerKesinti2}, {"mnuDigerKesinti3", Ledger::DigerKesinti3},
    };
    for (const auto &[name, ledger] : ledgers) {
        QAction *a = w.action(QString::fromLatin1(name));
        a->setEnabled(true);
        // The ledger is copied to a plain local because a lambda cannot capture a structured
        // binding before C++20; the capture is by value, so each entry keeps its own ledger after
        // the loop ends.
        const Ledger l = ledger;
        QObject::connect(a, &QAction::triggered, &w, [l] { LedgerWindow::showView(l); });
    }

    QAction *bulk = w.action(QStringLiteral("mnuTopluAvansIsleme"));
    bulk->setEnabled(true);
    QObject::connect(bulk, &QAction::triggered, &w,
                     [&w] { frmTopluAvans::showView(w.progress(), [&w] { w.resetProgress(); }); });
}

} // namespace pdks
