#pragma once

#include <QString>

namespace pdks {

// Turkish letter case: i/İ and ı/I are pairs.
QString trUpper(const QString &s);
QString trLower(const QString &s);
bool trEqualsNoCase(const QString &a, const QString &b);
bool trStartsWithNoCase(const QString &s, const QString &prefix);
bool trContainsNoCase(const QString &s, const QString &part);
// Turkish sort order: negative, zero or positive.
int trCompare(const QString &a, const QString &b);
bool trLess(const QString &a, const QString &b);

} // namespace pdks
