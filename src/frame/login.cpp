/*
 * Decides the result of one login attempt against the system database: unknown user,
 * administrator, ordinary user, wrong password or too many wrong passwords, and each failure
 * carries its own message. The wrong-password count lives in globals, so it carries over between
 * calls for the life of the program. loginChoices reports whether the system database asks for a
 * login and, only then, the users to offer.
 */
#include "frame/login.h"

#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "frame/users.h"

namespace pdks {

LoginResult checkLogin(Database &systemDb, const QString &name, const QString &password)
{
    LoginResult r;
    const std::optional<UserRow> user = findUser(systemDb, name);
    if (!user) {
        r.outcome = LoginOutcome::UnknownUser;
        r.message = {name +
                         QStringLiteral(" adlı kullanıcı kayıtlı değil,geçerli bir kullanıcı adı "
                                        "girip tekrar deneyiniz."),
                     QStringLiteral("Kullanıcı tanımlı değil"), UserMessage::Critical};
        return r;
    }
    if (passwordMatches(*user, password)) {
        // A user without a password goes the ordinary road, administrator or not.
        if (user->master && !user->storedPassword.isEmpty()) {
            r.outcome = LoginOutcome::Administrator;
        } else {
            r.outcome = LoginOutcome::User;
            // The stored right is converted with readNumber and narrowed to int; only the
            // ordinary-user outcome sets it.
            r.sqlKomut = int(readNumber(user->sqlKomut));
        }
        return r;
    }
    Globals &g = globals();
    // Starting from a count of 0, the first two wrong passwords raise it to 1 and then 2 and
    // return WrongPassword; the third finds 2, is refused and leaves the count at 2.
    if (g.GIRISDENEMESAYISI >= 2) {
        r.outcome = LoginOutcome::TooManyWrong;
        r.message = {QStringLiteral("Şifreyi 3 kez hatalı girdiniz, programa girme yetkiniz yok."),
                     QStringLiteral("Yetki yok"), UserMessage::Critical};
        return r;
    }
    ++g.GIRISDENEMESAYISI;
    r.outcome = LoginOutcome::WrongPassword;
    r.message = {QStringLiteral("Girdiğiniz şifre hatalı,lütfen tekrar deneyiniz..."),
                 QStringLiteral("Şifre Yanlış"), UserMessage::Critical};
    return r;
}

LoginResult checkLogin(const QString &name, const QString &password)
{
    Database sys = openDb(SISTEM_MDB);
    return checkLogin(sys, name, password);
}

LoginChoices loginChoices()
{
    Database sys = openDb(SISTEM_MDB);
    LoginChoices c;
    c.asked = loginAsked(sys);
    if (c.asked)
        c.users = listedUsers(sys);
    return c;
}

} // namespace pdks
