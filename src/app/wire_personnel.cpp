#include "app/wiring.h"

#include "common/ui/listfill.h"
#include "frame/ui/anaform.h"
#include "personnel/personlistfilter.h"
#include "personnel/ui/FrmYILLIKizinisleme.h"
#include "personnel/ui/frmDepartman.h"
#include "personnel/ui/frmF2arama.h"
#include "personnel/ui/frmMCtanimlama.h"
#include "personnel/ui/frmYillikIzinTanimi.h"
#include "personnel/ui/frmpersonelbilgileri.h"

#include <QAction>
#include <QComboBox>

namespace pdks {

namespace {
void enable(anaform &w, const QString &entry, const std::function<void()> &open)
{
    QAction *a = w.action(entry);
    a->setEnabled(true);
    QObject::connect(a, &QAction::triggered, &w, open);
}
} // namespace

void wirePersonnelWindows(anaform &w)
{
    enable(w, QStringLiteral("mnuPersonelDosyasi"), [&w] {
        if (frmpersonelbilgileri *p = frmpersonelbilgileri::showView())
            p->setProgress(w.progress());
    });
    enable(w, QStringLiteral("mnuDepartmanTanimlama"), [] { frmDepartman::showView(); });

    // The personnel window lists by the main window's filter.
    PersonListFilter::instance().setFilter(w.personFilter());
    QObject::connect(&w, &anaform::personFilterChanged, &w,
                     [](PersonFilter f) { PersonListFilter::instance().setFilter(f); });
    enable(w, QStringLiteral("mnuMazeretTanimlama"), [] { frmMCtanimlama::showView(); });
    // Annual leave: the entries stay hidden in the menus but open their windows.
    enable(w, QStringLiteral("mnuYillikIzinIsleme"), [] { FrmYILLIKizinisleme::showView(); });
    enable(w, QStringLiteral("mnuYillikIzinAyarlari"), [] { frmYillikIzinTanimi::showView(); });

    // F2 in the person selector or its filter: the search lists by the main
    // window's filter and chooses through the selector.
    frmF2arama::setFilterSource([] {
        anaform *m = anaform::instance();
        return m ? m->personFilter() : PersonFilter::Working;
    });
    frmF2arama::setSelector([](const ChosenPerson &p) {
        anaform *m = anaform::instance();
        if (!m)
            return false;
        return selectKey(m->cmbAdlist, p.dosyaNo);
    });
    QObject::connect(&w, &anaform::personSearchRequested, &w, [&w] { frmF2arama::search(&w); });
}

} // namespace pdks
