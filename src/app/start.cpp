#include "app/start.h"

#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/ui/widgets.h"

#include <QDir>
#include <QMainWindow>

namespace pdks {

bool startProgram()
{
    QDir().mkpath(dataDir());
    try {
        createMissingDatabases();
    } catch (const DbError &e) {
        showMessage(nullptr, {QStringLiteral("Veritabanı açılamadı.Hata kodu: %1\n%2")
                                  .arg(e.number())
                                  .arg(e.description()),
                              QStringLiteral("Hata"), UserMessage::Critical});
        return false;
    }
    auto *w = new QMainWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("PDKS"));
    w->resize(800, 600);
    w->show();
    return true;
}

} // namespace pdks
