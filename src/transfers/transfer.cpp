/*
 * Writes figures with the payroll packages' format strings and ends a transfer with its files and
 * message. formatFigure does all rounding and layout; formatFigureBytes and zeroPadded only narrow
 * its result or fix its pattern. FieldNotes collects one person's unfit fields, UnfitFields turns
 * them into "name (number): field" items for note(), and finishExport writes every file in one
 * call before choosing the run's message.
 */
#include "transfers/transfer.h"

#include "common/paths.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace pdks {

QString formatFigure(double value, QStringView pattern)
{
    // Split at the first point: the whole part's '0's give the least number of whole digits, and
    // each character after the point is one decimal.
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? pattern : pattern.left(point);
    const QStringView fraction = point < 0 ? QStringView() : pattern.mid(point + 1);
    const int minWhole = int(whole.count(QLatin1Char('0')));
    const int decimals = int(fraction.size());
    // Decimals up to the last '0' are always shown; trailing '#' only when not zero.
    const int minDecimals = int(fraction.lastIndexOf(QLatin1Char('0')) + 1);

    // Scaled to whole units of the last decimal; a figure that is a half in
    // decimal (9 minutes are 0.15 hours) rounds up even when its binary
    // value lies a hair below. The hair stays far below a half for large
    // whole numbers (a ten-digit registration number).
    const double scaled = std::fabs(value) * std::pow(10.0, decimals);
    // For 0.15 with "###.#0": scaled is 15 or a hair under, the hair is 1.5e-8 and units come to
    // 15. For a scaled value of 1e10 the hair is capped at 1e-6.
    const double hair = std::min(1e-6, 1e-9 * std::max(1.0, scaled));
    const double units = std::floor(scaled + 0.5 + hair);
    QString digits = QString::number(units, 'f', 0);
    // Padded so that one whole digit is left: units 15 with two decimals become "015", giving
    // whole part "0" and fraction "15".
    if (digits.size() <= decimals)
        digits = digits.rightJustified(decimals + 1, QLatin1Char('0'));
    QString intPart = digits.left(digits.size() - decimals);
    QString fracPart = digits.right(decimals);
    // Zeros are dropped only after the last '0' of the pattern: 12.50 keeps "50" with "###.#0" but
    // gives "5" with "###.##".
    while (fracPart.size() > minDecimals && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);
    // Without a '0' before the point a zero whole part is dropped, so 0.15 gives ",15"; otherwise
    // it is padded, and "##00" turns 5 into "05".
    if (intPart == QLatin1String("0") && minWhole == 0)
        intPart.clear();
    else
        intPart = intPart.rightJustified(minWhole, QLatin1Char('0'));

    QString text = intPart;
    if (!fracPart.isEmpty())
        text += QLatin1Char(',') + fracPart;
    // The sign follows the rounded units: -0.04 with "####.0" rounds to zero and prints ",0"
    // without a minus.
    if (value < 0 && units != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QByteArray formatFigureBytes(double value, QStringView pattern)
{
    return formatFigure(value, pattern).toLatin1();
}

QByteArray zeroPadded(double value, int digits)
{
    // zeroPadded(7, 3) gives "007", and 12345 with 3 digits still prints all five digits.
    return formatFigureBytes(value, QString(digits, QLatin1Char('0')));
}

qint64 netOvertimeMinutes(const PeriodTotals &t)
{
    // Each total is rounded before the subtraction: 90.4 and 30.6 give 90 - 31 = 59, and more
    // missing time than overtime gives 0.
    return std::max<qint64>(0, std::llround(t[DONEMFM1]) - std::llround(t[DONEMBORC]));
}

QByteArray FieldNotes::cut(const QByteArray &text, qsizetype width, const QString &field, Keep keep)
{
    if (text.size() <= width)
        return text;
    shortened << field;
    // Keep::End keeps the right end of the text: "123456" cut to 4 gives "3456".
    return keep == Keep::Start ? text.left(width) : text.right(width);
}

const QByteArray &FieldNotes::fit(const QByteArray &text, qsizetype width, const QString &field)
{
    // The result is the argument itself, not a copy, so the caller's text must outlive any use of
    // the result.
    if (text.size() > width)
        wider << field;
    return text;
}

QString leftOutItem(const SelectedPerson &p, const QString &field)
{
    // Through qint64 the registration number prints as whole digits, never with a fraction or an
    // exponent.
    return QStringLiteral("%1 (%2): %3").arg(p.ADSOYAD, QString::number(qint64(p.SICILNO)), field);
}

QString leftOutNote(const QString &heading, const QStringList &items)
{
    // An empty list gives no text at all, not even the heading, so a message grows only when
    // something did not fit.
    if (items.isEmpty())
        return {};
    return QStringLiteral("\n\n") + heading + QLatin1Char('\n') + items.join(QLatin1Char('\n'));
}

void UnfitFields::clear()
{
    m_wider.clear();
    m_shortened.clear();
}

void UnfitFields::add(const SelectedPerson &p, const FieldNotes &n, const QString &file)
{
    // A file "A.LTX" and a field "F" give the item field "A.LTX F".
    const QString where = file.isEmpty() ? QString() : file + QLatin1Char(' ');
    for (const QString &f : n.wider)
        m_wider << leftOutItem(p, where + f);
    for (const QString &f : n.shortened)
        m_shortened << leftOutItem(p, where + f);
}

QString UnfitFields::note() const
{
    return leftOutNote(QStringLiteral("Alanına sığmadığı için alanından geniş yazılan değerler:"),
                       m_wider) +
           leftOutNote(QStringLiteral("Alanına sığmadığı için kısaltılarak yazılan değerler:"),
                       m_shortened);
}

QString exportFileNames(const QList<ExportFile> &files)
{
    QStringList names;
    for (const ExportFile &f : files)
        names << QFileInfo(f.path).fileName();
    // At least one file is needed, because takeLast takes an element; with one file only its name
    // is returned.
    const QString last = names.takeLast();
    return names.isEmpty() ? last
                           : names.join(QStringLiteral(", ")) + QStringLiteral(" ve ") + last;
}

QStringList exportSummary(int persons, const QList<ExportFile> &files)
{
    const QString folder =
        files.isEmpty() ? QString() : QFileInfo(files.first().path).absolutePath();
    return {QStringLiteral("Aktarılan personel sayısı: %1").arg(persons),
            QStringLiteral("Yazılan dosyalar: ") + exportFileNames(files),
            QStringLiteral("Klasör: ") + QDir::toNativeSeparators(folder)};
}

void finishExport(ReportRun &run, const QString &package, const QList<ExportFile> &files,
                  bool cancelled, const QString &notes, ExportEnd end)
{
    // All files of the package or none: a package of new and old files mixed
    // would pass for a whole one.
    QList<std::pair<QString, QByteArray>> staged;
    for (const ExportFile &f : files)
        staged.append({f.path, f.bytes});
    QString error;
    // A failed write aborts the run with the error; the line saying no file was changed is added
    // only when there is more than one file.
    if (!writeFilesAtomic(staged, &error))
        run.abort({package + QStringLiteral(" aktarım dosyası yazılamadı:\n") + error +
                       (files.size() > 1 ? QStringLiteral("\nDosyaların hiçbiri değiştirilmedi.")
                                         : QString()),
                   QStringLiteral("Aktarım"), UserMessage::Critical});
    const bool several = files.size() > 1;
    // A cancel always ends with a warning, whatever `end` says. OnReport shows a message only when
    // there are notes. Otherwise the message is an information, or a warning once notes are added.
    if (cancelled)
        run.setMessage(
            {package + QStringLiteral(" aktarımı iptal edildi. ") + exportFileNames(files) +
                 (several ? QStringLiteral(" dosyalarında") : QStringLiteral(" dosyasında")) +
                 QStringLiteral(" yalnız iptalden önce tamamlanan personeller var.") + notes,
             QStringLiteral("Aktarım İptal Edildi"), UserMessage::Warning});
    else if (end == ExportEnd::OnReport) {
        if (!notes.isEmpty())
            run.setMessage({package + QStringLiteral(" aktarımı tamamlandı.") + notes,
                            QStringLiteral("Aktarım"), UserMessage::Warning});
    } else
        run.setMessage({package +
                            (several ? QStringLiteral(" aktarım dosyaları ")
                                     : QStringLiteral(" aktarım dosyası ")) +
                            exportFileNames(files) +
                            (several ? QStringLiteral(" adlarıyla oluşturuldu.")
                                     : QStringLiteral(" adıyla oluşturuldu.")) +
                            notes,
                        QStringLiteral("Aktarım Tamamlandı."),
                        notes.isEmpty() ? UserMessage::Information : UserMessage::Warning});
}

void finishExportFile(ReportRun &run, const QString &package, const QString &fileName,
                      const QByteArray &bytes, bool cancelled, const QString &notes, ExportEnd end)
{
    // The one file goes into the data folder through dataPath.
    finishExport(run, package, {{dataPath(fileName), bytes}}, cancelled, notes, end);
}

} // namespace pdks
