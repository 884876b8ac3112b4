#pragma once

// The rules a person must pass before it is written, the save itself (with a
// card change carried into the punches) and the deletion of a person.

#include "common/progress.h"
#include "common/refusal.h"
#include "common/util.h"
#include "personnel/person.h"
#include "platform/database.h"

#include <optional>

namespace pdks {

// The save is started by "Uygula", or by "Tamam" / "Çıkış" (their card
// message is spelt differently).
enum class SaveButton { Uygula, TamamCikis };

// The field a refusal sends the focus to.
enum class PersonField { Name, Card, Group, LeaveDate, BirthDate, HireDate, IssueDate };

// What the personnel window's boxes hold when a save starts. The four dates of
// `person` are not used: they come from the texts of their boxes.
struct PersonEntry
{
    Person person;
    QString hireDate = EMPTY_DATE_BOX;
    QString leaveDate = EMPTY_DATE_BOX;
    QString birthDate = EMPTY_DATE_BOX;
    QString issueDate = EMPTY_DATE_BOX;
    bool groupChosen = false;
};

// The first check the entry fails, in the order name, card, group, leave,
// birth, hire and issue date.
std::optional<Refusal<PersonField>> checkPerson(const PersonEntry &entry, SaveButton button);

inline const QString CARD_CHANGE_TEXT =
    QStringLiteral("Kart numarası değiştiğinden giriş-çıkış bilgileri güncelleniyor...");
Refusal<PersonField> duplicateCardRefusal();
// The message of any other failure of a save: "Bilinmeyen bir hata oluştu
// hata numarası: " and the number, with no title of its own.
UserMessage unexpectedSaveError(int number);
// The same, unless the failure is one of the common ones (in use, read-only,
// disk full, damaged), which gets its own Turkish message.
UserMessage unexpectedSaveError(const DbError &e);

struct PersonSaveResult
{
    // Refused by a check or by the duplicate card; then nothing was written.
    std::optional<Refusal<PersonField>> refusal;
    qint64 dosyaNo = 0;
    int punchesMoved = 0; // punches carried to the new card
};

// Checks and writes one person in one transaction. A new person gets the next
// key; an existing one (entry.person.dosyaNo) is rewritten, and when its card
// differs from `loadedCard` the live punches of the old card move to the new
// one. Answers the refusal when refused; throws DbError on a failure (nothing
// written; a missing row is 3021).
PersonSaveResult savePerson(Database &db, const PersonEntry &entry, bool isNew, qint64 loadedCard,
                            SaveButton button, const Progress &progress = {});

// Marks the person deleted and takes the card off the row, marks the live
// punches of that card deleted without a card, and marks the person's live
// excuse entries deleted; all in one transaction.
void deletePerson(Database &db, qint64 dosyaNo);

// The same two on PDKS.MDB.
PersonSaveResult savePerson(const PersonEntry &entry, bool isNew, qint64 loadedCard,
                            SaveButton button, const Progress &progress = {});
void deletePerson(qint64 dosyaNo);

// Adds CEPTELEFONU to an old PERSONELT that lacks it.
void ensureMobileField(Database &db);

} // namespace pdks
