#pragma once

// The login check of the start-up road.

#include "common/util.h"
#include "platform/database.h"

#include <QStringList>

namespace pdks {

enum class LoginOutcome {
    UnknownUser,   // no live user of that name; the wrong-password count stays
    Administrator, // reaches only the user window
    User,          // goes on to the splash
    WrongPassword, // the count grew; the window stays
    TooManyWrong,  // the third wrong password of this start: the program ends
};

struct LoginResult
{
    LoginOutcome outcome = LoginOutcome::UnknownUser;
    int sqlKomut = 0;    // the user's daily-view right (User only)
    UserMessage message; // shown for the three failures
};

// Checks one attempt against SISTEM.MDB. The wrong passwords are counted in
// globals().GIRISDENEMESAYISI over every attempt of this start.
LoginResult checkLogin(Database &systemDb, const QString &name, const QString &password);
// The same on SISTEM.MDB.
LoginResult checkLogin(const QString &name, const QString &password);

// What the login window offers: whether SISTEM.MDB asks for a login and, when
// it does, the users of its list.
struct LoginChoices
{
    bool asked = false;
    QStringList users;
};
LoginChoices loginChoices();

} // namespace pdks
