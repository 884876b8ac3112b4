/*
 * Case checks upper-case both strings with one Turkish locale before comparing, and ordering uses
 * a collator on that same locale; the locale and each collator are built on first use.
 */
#include "common/turkish.h"

#include <QCollator>
#include <QLocale>

namespace pdks {

namespace {
const QLocale &tr()
{
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}
} // namespace

QString trUpper(const QString &s)
{
    return tr().toUpper(s);
}

QString trLower(const QString &s)
{
    return tr().toLower(s);
}

bool trEqualsNoCase(const QString &a, const QString &b)
{
    return trUpper(a) == trUpper(b);
}

bool trStartsWithNoCase(const QString &s, const QString &prefix)
{
    return trUpper(s).startsWith(trUpper(prefix));
}

bool trContainsNoCase(const QString &s, const QString &part)
{
    return trUpper(s).contains(trUpper(part));
}

int trCompare(const QString &a, const QString &b)
{
    // thread_local gives every thread its own collator, built once.
    thread_local QCollator c(tr());
    return c.compare(a, b);
}

bool trLess(const QString &a, const QString &b)
{
    return trCompare(a, b) < 0;
}

} // namespace pdks
