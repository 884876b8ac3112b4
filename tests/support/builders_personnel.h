#pragma once

// Builders for persons, departments and excuse types, and typing of Turkish
// text into a control (QTest::keyClicks takes ASCII only).

#include "platform/database.h"

#include <QString>

class QWidget;

namespace pdks::test {

// Types each character as a key press and release carrying that text.
void typeText(QWidget *w, const QString &text);

struct PersonRow
{
    QString adSoyad;
    qint64 sicilNo = 0;
    qint64 kartNo = 0;
    QString istenCikis; // ISO date, empty for a working person
    bool deleted = false;
    qint64 departman = 0;
};
// Appends a person with the next key and returns the key.
qint64 addPerson(Database &db, const PersonRow &p);
qint64 addDepartment(Database &db, const QString &name, bool deleted = false);

} // namespace pdks::test
